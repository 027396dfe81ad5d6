#include "MainWindowFields.h"

#include "app/Form.h"
#include "app/MessageBoxes.h"

std::string TMainWindowFields::ReadField(const std::string& name)
{
    return form_.Control<TEdit>(name.c_str())->text().toStdString();
}

void TMainWindowFields::WriteField(const std::string& name, const std::string& text)
{
    form_.Control<TEdit>(name.c_str())->setText(QString::fromStdString(text));
}

void TMainWindowFields::SetEirpColor(TColor color)
{
    TEdit* eirp = form_.Control<TEdit>("Edit10");
    eirp->SetFontColor((color == TColor::clRed ? clRed : clBlack).Resolve(eirp->palette()));
}

void TMainWindowFields::Inform(const std::string& message)
{
    ShowInfoMessage(message);
}
