#pragma once

#include "app/Form.h"

// The Fresnel zone window.
class TForm5 : public TForm {
public:
    TForm5();
};

extern TForm5* Form5;
