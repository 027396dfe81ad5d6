#pragma once

#include "MessageBoxes.h"

#include "numbers/FieldPort.h"

#include <string>

class TForm;

// The text of a window's edit field of that name, and setting it.
std::string FieldText(TForm& form, const std::string& name);
void SetFieldText(TForm& form, const std::string& name, const std::string& text);

// A computation's way into a window (FieldPort.h): its edit fields by their
// names and the information box. Port is TFieldPort or a port that adds to it.
template <class Port = TFieldPort>
class TFormFields : public Port {
public:
    explicit TFormFields(TForm& form) : form_(form) {}

    std::string ReadField(const std::string& name) override { return FieldText(form_, name); }
    void WriteField(const std::string& name, const std::string& text) override { SetFieldText(form_, name, text); }
    void Inform(const std::string& message) override { ShowInfoMessage(message); }

protected:
    TForm& form_;
};
