#pragma once

#include "app/Form.h"

// The unit conversion window.
class TForm4 : public TForm {
public:
    TForm4();
};

extern TForm4* Form4;
