/*
 * Builds the unit conversion window and ties each of its six numbered buttons to one conversion.
 * The control table makes the controls, binding fills the member pointers by name, and the click
 * handlers are connected last. A click names its TConversion, and Run hands that to Convert
 * together with the window's fields, so no arithmetic is done here.
 */
#include "Form4.h"

#include "Form4Layout.h"

#include "UnitConversion.h"

#include "app/FormFields.h"
#include "app/Guarded.h"

#include <QGroupBox>
#include <QLabel>

TForm4* Form4 = nullptr;

TForm4::TForm4()
    : TForm({.name = "Form4",
             .caption = "Prevod jednotiek",
             .clientWidth = 594,
             .clientHeight = 298,
             .borderStyle = bsSingle,
             .windowIcon = true})
{}

void TForm4::BuildWindow()
{
    BuildControls(Form4Layout());
    // Needs the controls that BuildControls has just made, and must come before the OnClick calls:
    // Button1 to Button6 are null until bound.
    BindControls();

    OnClick(Button1, this, &TForm4::Button1Click);
    OnClick(Button2, this, &TForm4::Button2Click);
    OnClick(Button3, this, &TForm4::Button3Click);
    OnClick(Button4, this, &TForm4::Button4Click);
    OnClick(Button5, this, &TForm4::Button5Click);
    OnClick(Button6, this, &TForm4::Button6Click);
}

void TForm4::BindControls()
{
    Bind(Edit1, "Edit1");
    Bind(Button1, "Button1");
    Bind(Edit2, "Edit2");
    Bind(Button2, "Button2");
    Bind(Edit3, "Edit3");
    Bind(Button3, "Button3");
    Bind(Edit4, "Edit4");
    Bind(Edit5, "Edit5");
    Bind(Button4, "Button4");
    Bind(Edit8, "Edit8");
    Bind(Edit10, "Edit10");
    Bind(Edit9, "Edit9");
    Bind(Edit11, "Edit11");
    Bind(Edit6, "Edit6");
    Bind(Button5, "Button5");
    Bind(Edit7, "Edit7");
    Bind(Button6, "Button6");
}

// Each button runs its conversion on the window's fields (UnitConversion.h).
void TForm4::Run(TConversion conversion)
{
    // Made anew for each click, so the object carries nothing over from one conversion to the
    // next.
    TFormFields fields(*this);
    Convert(conversion, fields);
}

void TForm4::Button1Click()
{
    Run(TConversion::WattsToDecibels);
}

void TForm4::Button2Click()
{
    Run(TConversion::DbwToWattsDbm);
}

void TForm4::Button3Click()
{
    Run(TConversion::DbmToWattsDbw);
}

void TForm4::Button4Click()
{
    Run(TConversion::ErpEirp);
}

void TForm4::Button5Click()
{
    Run(TConversion::DbdToDbi);
}

void TForm4::Button6Click()
{
    Run(TConversion::DbiToDbd);
}
