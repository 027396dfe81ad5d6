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

// The colour is all the screen shows of the limit; a screen reader hears it
// from the description (the toolkit announces the change to it).
void TMainWindowFields::SetEirpColor(TColor color)
{
    TEdit* eirp = form_.Control<TEdit>(EirpField);
    const bool aboveLimit = color == TColor::clRed;
    eirp->SetFontColor((aboveLimit ? clRed : clBlack).Resolve(eirp->palette()));
    const QString description =
        aboveLimit ? QStringLiteral("EIRP prekračuje povolený limit 20 dBm") : QStringLiteral("EIRP je v povolenom limite 20 dBm");
    eirp->setAccessibleDescription(description);
}

void TMainWindowFields::Inform(const std::string& message)
{
    ShowInfoMessage(message);
}
