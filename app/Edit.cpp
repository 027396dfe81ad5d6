#include "Edit.h"

#include "Colors.h"

#include <QPainter>

TEdit::TEdit(TEditBorder border, QWidget* parent) : QLineEdit(parent), border_(border)
{
    if (border_ != ebSunken) {
        setFrame(false);
        // The frameless style draws no panel: the field fills its own background.
        setAutoFillBackground(true);
    }
    if (border_ == ebFlat)
        setTextMargins(1, 1, 1, 1);
    if (border_ == ebNone) {
        // Without a border the text starts at the top, level with a label beside it.
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setTextMargins(0, 1, 0, 0);
    }
}

void TEdit::setText(const QString& text)
{
    // A text the program writes is shown from its start, however long it is;
    // a text being typed keeps the caret where the typing is.
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TEdit::SetBackgroundColor(const QColor& color)
{
    SetDesignBackground(this, TColorValue::Rgb(color));
}

void TEdit::SetFontColor(const QColor& color)
{
    SetDesignTextColor(this, TColorValue::Rgb(color));
}

QColor TEdit::FontColor() const
{
    return palette().color(QPalette::Text);
}

void TEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (border_ == ebSunken)
        return;  // the style shows the focus on its frame
    QPainter painter(this);
    if (border_ == ebFlat) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // Without the style's frame the field shows the focus by a frame of its own
    // in the highlight colour, just inside its line if it has one, so that Tab
    // landing on an empty read-only field is seen; unfocused it keeps its look.
    if (hasFocus()) {
        const int inset = border_ == ebFlat ? 1 : 0;
        // The highlight of some palettes hardly shows on a background the
        // design fixes: the frame then takes the colour of the text.
        const QColor highlight = palette().color(QPalette::Highlight);
        const bool seen = ContrastRatio(highlight, palette().color(QPalette::Base)) >= 3.0;
        painter.setPen(seen ? highlight : palette().color(QPalette::Text));
        painter.drawRect(rect().adjusted(inset, inset, -1 - inset, -1 - inset));
    }
}
