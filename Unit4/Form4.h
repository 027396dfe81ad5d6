#pragma once

#include "app/Form.h"

class QPushButton;

// The unit conversion window: power between W, dBW and dBm; ERP and EIRP
// from transmit power and antenna gain; antenna gain between dBd and dBi.
// Its field texts are its whole state: every click starts from them afresh.
class TForm4 : public TForm {
    Q_OBJECT

public:
    TForm4();

    TEdit* Edit1;
    QPushButton* Button1;
    TEdit* Edit2;
    QPushButton* Button2;
    TEdit* Edit3;
    QPushButton* Button3;
    TEdit* Edit4;
    TEdit* Edit5;
    QPushButton* Button4;
    TEdit* Edit8;
    TEdit* Edit10;
    TEdit* Edit9;
    TEdit* Edit11;
    TEdit* Edit6;
    QPushButton* Button5;
    TEdit* Edit7;
    QPushButton* Button6;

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
