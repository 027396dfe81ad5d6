#pragma once

#include "LinkSolver.h"

class TForm;

// The solver's way into the main window: the edit fields by their names,
// the font colour of Edit10 and the information box.
class TMainWindowFields final : public TLinkFields {
public:
    explicit TMainWindowFields(TForm& form) : form_(form) {}

    std::string ReadField(const std::string& name) override;
    void WriteField(const std::string& name, const std::string& text) override;
    void SetEirpColor(TColor color) override;
    void Inform(const std::string& message) override;

private:
    TForm& form_;
};
