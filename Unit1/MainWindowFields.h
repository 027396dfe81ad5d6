#pragma once

#include "LinkSolver.h"

#include "app/FormFields.h"

// The solver's way into the main window: the edit fields by their names,
// the information box and the font colour of Edit10.
class TMainWindowFields final : public TFormFields<TLinkFields> {
public:
    using TFormFields::TFormFields;

    void SetEirpColor(TColor color) override;
};
