#pragma once

#include "app/Form.h"

// The about window: the program icon, the program's name and version, and a
// Close button that holds the focus. A dialog frame: no icon, no minimise or maximise.
class TInfo : public TForm {
    Q_OBJECT

public:
    TInfo();

protected:
    void BuildWindow() override;
};

extern TInfo* Info;
