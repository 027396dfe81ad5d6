#pragma once

#include "app/Form.h"

class QPushButton;
enum class TConversion;  // UnitConversion.h

// The unit conversion window: power between W, dBW and dBm; ERP and EIRP
// from transmit power and antenna gain; antenna gain between dBd and dBi.
// Its field texts are its whole state: every click starts from them afresh.
class TForm4 : public TForm {
    Q_OBJECT

public:
    TForm4();

    // The controls the handlers use; set when the window is built (BuildWindow).
    TEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    TEdit* Edit2 = nullptr;
    QPushButton* Button2 = nullptr;
    TEdit* Edit3 = nullptr;
    QPushButton* Button3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    QPushButton* Button4 = nullptr;
    TEdit* Edit8 = nullptr;
    TEdit* Edit10 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit11 = nullptr;
    TEdit* Edit6 = nullptr;
    QPushButton* Button5 = nullptr;
    TEdit* Edit7 = nullptr;
    QPushButton* Button6 = nullptr;

    void Button1Click();  // W to dBW and dBm
    void Button2Click();  // dBW to W and dBm
    void Button3Click();  // dBm to W and dBW
    void Button4Click();  // ERP and EIRP in dBW and W
    void Button5Click();  // dBd to dBi
    void Button6Click();  // dBi to dBd

protected:
    void BuildWindow() override;

private:
    void BindControls();
    void Run(TConversion conversion);
};

extern TForm4* Form4;
