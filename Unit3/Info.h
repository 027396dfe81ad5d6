#pragma once

#include "app/Form.h"

class QLabel;
class TBitBtn;
class TImage;

// The about window: the program icon, the program's name and version, and a
// Close button that holds the focus. A dialog frame: no icon, no minimise or maximise.
class TInfo : public TForm {
public:
    TInfo();

    TImage* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label5;
    TBitBtn* BitBtn1;
};

extern TInfo* Info;
