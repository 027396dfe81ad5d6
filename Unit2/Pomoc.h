#pragma once

#include "app/Form.h"

// The help window: a fixed text on what the program computes and what it
// assumes, in one group box, and a Close button that holds the focus.
class TPomoc : public TForm {
    Q_OBJECT

public:
    TPomoc();

protected:
    void BuildWindow() override;
};

extern TPomoc* Pomoc;
