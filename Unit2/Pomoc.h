#pragma once

#include "app/Form.h"

class QGroupBox;
class QLabel;
class TBitBtn;

// The help window: a fixed text on what the program computes and what it
// assumes, in one group box, and a Close button that holds the focus.
class TPomoc : public TForm {
public:
    TPomoc();

    QGroupBox* Info;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label18;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label4;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label17;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label19;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label22;
    QLabel* Label23;
    TBitBtn* BitBtn1;

private:
    void BindControls();
};

extern TPomoc* Pomoc;
