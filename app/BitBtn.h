#pragma once

#include <QPushButton>

// The stock kinds of a button with a glyph.
//   bkOK:    caption "OK", a green tick; the window's default button; its click
//            runs the handler connected to it and the window stays open.
//   bkClose: caption "&Close" (access key C), an open door under an exit sign;
//            its click closes its window exactly as the title-bar close button does.
enum TBitBtnKind { bkOK, bkClose };

class TBitBtn : public QPushButton {
public:
    // The glyph (18 x 18 at design size) stands left of the caption, 4 pixels
    // from it, and both together are centred in the button.
    TBitBtn(TBitBtnKind kind, double layoutScale, QWidget* parent);
    TBitBtnKind Kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitBtnKind kind_;
    int focusInset_;
};
