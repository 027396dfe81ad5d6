#include "Form5.h"

#include "Form5Layout.h"

#include "FresnelZone.h"

#include "app/FormFields.h"
#include "app/Guarded.h"
#include "app/Pictures.h"

#include <QGroupBox>
#include <QLabel>

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : TForm({.name = "Form5",
             .caption = "Výpočet Fresnelovej zóny",
             .clientWidth = 466,
             .clientHeight = 441,
             .borderStyle = bsSingle,
             .windowIcon = true})
{}

void TForm5::BuildWindow()
{
    BuildControls(Form5Layout());
    BindControls();

    OnClick(Button1, this, &TForm5::Button1Click);
}

void TForm5::BindControls()
{
    Bind(Button1, "Button1");
    Bind(Edit6, "Edit6");
    Bind(Edit5, "Edit5");
    Bind(Edit1, "Edit1");
    Bind(Edit2, "Edit2");
    Bind(Edit3, "Edit3");
    Bind(Edit4, "Edit4");
}

// The calculation on the window's fields (FresnelZone.h): a field that holds
// no number shows its message in the information box; a number that is not
// positive raises it for the error box. Either way no field changes.
void TForm5::Button1Click()
{
    TFormFields fields(*this);
    ComputeFresnelZone(fields);
}
