#include "Form4.h"

#include "Form4Layout.h"

#include "app/Guarded.h"
#include "app/MessageBoxes.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/NotANumber.h"
#include "numbers/NumberText.h"

#include <QGroupBox>
#include <QLabel>

TForm4* Form4 = nullptr;

namespace {

// Gain of a half-wave dipole over an isotropic radiator, in dB.
constexpr Extended DipoleGain = 2.15264L;
// One milliwatt in watts, the reference of dBm.
constexpr Extended Milliwatt = 0.001L;
constexpr Extended MilliwattsPerWatt = 1000.0L;
constexpr Extended Ten = 10.0L;

Extended Read(const TEdit* field)
{
    return ParseNumber(field->text().toStdString());
}

// Every result of this window is written with four decimals.
void Write(TEdit* field, Extended value)
{
    field->setText(QString::fromStdString(FormatGrouped(value, 4)));
}

// The body of a handler, with every read, computation and write in it. A field
// that holds no number ends it with the handler's own message (NotANumber.h);
// every other failure goes on to the error box.
template <class Body>
void ConvertFields(const char* notANumberMessage, Body body)
{
    SkipRestIfNotANumber(body, [notANumberMessage] { ShowInfoMessage(notANumberMessage); });
}

// 10 × log10(x)
Extended Decibels(Extended x)
{
    return Ten * CommonLog(x);
}

// 10^(x/10)
Extended FromDecibels(Extended x)
{
    return PowerOf(Ten, x / Ten);
}

}  // namespace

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

void TForm4::Button1Click()
{
    ConvertFields("Do políčoka pre výkon vo \"W\" musíte zadať číslo!", [this] {
        const Extended p = Read(Edit1);
        if (!(p > 0.0L))
            RaiseDomainError("Výkon vo \"W\" musí byť kladné reálne číslo!");
        Write(Edit2, Decibels(p));
        Write(Edit3, Decibels(p / Milliwatt));
    });
}

void TForm4::Button2Click()
{
    ConvertFields("Do políčoka pre výkon vo \"dBW\" musíte zadať číslo!", [this] {
        const Extended x = Read(Edit2);
        Write(Edit1, FromDecibels(x));
        Write(Edit3, Decibels(FromDecibels(x) * MilliwattsPerWatt));
    });
}

void TForm4::Button3Click()
{
    ConvertFields("Do políčka pre výkon vo \"dBm\" musíte zadať číslo!", [this] {
        const Extended y = Read(Edit3);
        Write(Edit1, FromDecibels(y) * Milliwatt);
        Write(Edit2, Decibels(FromDecibels(y) * Milliwatt));
    });
}

// The powers in W come from the dBW texts as displayed, rounded to four
// decimals, which is what the user sees next to them.
void TForm4::Button4Click()
{
    ConvertFields("Do políčka pre výkon vo \"dBW\" a zisk antény \"dBi\" musíte zadať čísla!", [this] {
        const Extended t = Read(Edit4);
        const Extended g = Read(Edit5);
        Write(Edit8, (g + t) - DipoleGain);
        Write(Edit9, g + t);
        const Extended erp = Read(Edit8);
        Write(Edit10, FromDecibels(erp));
        const Extended eirp = Read(Edit9);
        Write(Edit11, FromDecibels(eirp));
    });
}

void TForm4::Button5Click()
{
    ConvertFields("Do políčoka pre reletívny zisk \"Gr\" musíte zadať číslo!", [this] {
        const Extended gr = Read(Edit6);
        Write(Edit7, gr + DipoleGain);
    });
}

void TForm4::Button6Click()
{
    ConvertFields("Do políčoka pre absolútny zisk \"Ga\" musíte zadať číslo!", [this] {
        const Extended ga = Read(Edit7);
        Write(Edit6, ga - DipoleGain);
    });
}
