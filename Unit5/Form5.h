#pragma once

#include "app/Form.h"

class QPushButton;

// The Fresnel zone window: for a point of the path at l1 from the transmitting
// and l2 from the receiving antenna, the radius bn of the n-th Fresnel zone
// there and the maximum radius of the first zone, in the middle of the path.
// Its field texts are its whole state.
class TForm5 : public TForm {
    Q_OBJECT

public:
    TForm5();

    QPushButton* Button1;
    TEdit* Edit6;
    TEdit* Edit5;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;

    void Button1Click();

private:
    void BindControls();
};

extern TForm5* Form5;
