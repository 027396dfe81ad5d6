#pragma once

#include "app/Form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TBitBtn;

// The unit conversion window: power between W, dBW and dBm; ERP and EIRP
// from transmit power and antenna gain; antenna gain between dBd and dBi.
// Its field texts are its whole state: every click starts from them afresh.
class TForm4 : public TForm {
public:
    TForm4();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label22;
    QLabel* Label25;
    QGroupBox* GroupBox1;
    QLabel* Label3;
    TEdit* Edit1;
    QLabel* Label4;
    QPushButton* Button1;
    QLabel* Label6;
    TEdit* Edit2;
    QLabel* Label5;
    QPushButton* Button2;
    QLabel* Label7;
    TEdit* Edit3;
    QLabel* Label8;
    QPushButton* Button3;
    QGroupBox* GroupBox2;
    QLabel* Label11;
    TEdit* Edit4;
    QLabel* Label12;
    QLabel* Label13;
    TEdit* Edit5;
    QLabel* Label14;
    QLabel* Label15;
    QPushButton* Button4;
    QLabel* Label16;
    TEdit* Edit8;
    QLabel* Label18;
    TEdit* Edit10;
    QLabel* Label20;
    QLabel* Label17;
    TEdit* Edit9;
    QLabel* Label19;
    TEdit* Edit11;
    QLabel* Label21;
    QGroupBox* GroupBox3;
    QLabel* Label26;
    TEdit* Edit6;
    QLabel* Label24;
    QPushButton* Button5;
    QLabel* Label27;
    TEdit* Edit7;
    QLabel* Label23;
    QPushButton* Button6;
    TBitBtn* BitBtn1;

    void Button1Click();  // W to dBW and dBm
    void Button2Click();  // dBW to W and dBm
    void Button3Click();  // dBm to W and dBW
    void Button4Click();  // ERP and EIRP in dBW and W
    void Button5Click();  // dBd to dBi
    void Button6Click();  // dBi to dBd

private:
    void BindControls();
};

extern TForm4* Form4;
