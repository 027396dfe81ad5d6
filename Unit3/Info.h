#pragma once

#include "app/Form.h"

// The about window.
class TInfo : public TForm {
public:
    TInfo();
};

extern TInfo* Info;
