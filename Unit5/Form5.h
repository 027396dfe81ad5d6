#pragma once

#include "app/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TBitBtn;
class TImage;

// The Fresnel zone window: for a point of the path at l1 from the transmitting
// and l2 from the receiving antenna, the radius bn of the n-th Fresnel zone
// there and the maximum radius of the first zone, in the middle of the path.
// Its field texts are its whole state.
class TForm5 : public TForm {
public:
    TForm5();

    TImage* Image1;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QPushButton* Button1;
    QLabel* Label9;
    TEdit* Edit6;
    QLabel* Label11;
    QLabel* Label10;
    TEdit* Edit5;
    QLabel* Label12;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
    TBitBtn* BitBtn1;

    void Button1Click();

private:
    void BindControls();
};

extern TForm5* Form5;
