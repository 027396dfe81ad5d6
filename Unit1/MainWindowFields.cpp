#include "MainWindowFields.h"

#include "app/Form.h"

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
