#pragma once

#include <QLineEdit>

// The border of an edit field: the toolkit's sunken frame, a plain one-pixel
// line, or none at all.
enum TEditBorder { ebSunken, ebFlat, ebNone };

// A single-line edit field with a background colour of its own and a font
// colour that can change at run time. Without the sunken frame it draws a
// focus frame of its own while it has the focus.
class TEdit : public QLineEdit {
public:
    TEdit(TEditBorder border, QWidget* parent);

    // Writes a text and shows it from its start, the same text again included:
    // the toolkit's own setText puts the caret, and so the view, at the end,
    // and tells nothing when the text is unchanged. Every window writes its
    // fields through this one.
    void setText(const QString& text);

    TEditBorder Border() const { return border_; }
    void SetBackgroundColor(const QColor& color);
    void SetFontColor(const QColor& color);
    QColor FontColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEditBorder border_;
};
