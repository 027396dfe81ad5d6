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

    // The controls the handlers use; set when the window is built (BuildWindow).
    QPushButton* Button1 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;

    void Button1Click();

protected:
    void BuildWindow() override;

private:
    void BindControls();
};

extern TForm5* Form5;
