#pragma once

#include "app/Form.h"

// The help window.
class TPomoc : public TForm {
public:
    TPomoc();
};

extern TPomoc* Pomoc;
