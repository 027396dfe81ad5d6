#include "Form4.h"

#include "Form4Layout.h"

#include "app/Guarded.h"
#include "app/MessageBoxes.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/NumberText.h"

#include <QGroupBox>
#include <QLabel>

#include <type_traits>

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
// that holds no number ends it with the handler's own message; every other
// failure goes on to the error box.
template <class Body>
void ConvertFields(const char* notANumberMessage, Body body)
{
    try {
        body();
    } catch (const EConvertError&) {
        ShowInfoMessage(notANumberMessage);
    }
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
    : TForm({.name = "Form4", .caption = "Prevod jednotiek", .clientWidth = 594, .clientHeight = 298, .borderStyle = bsSingle, .windowIcon = true})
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
    const auto bind = [this](auto*& member, const char* name) {
        member = Control<std::remove_pointer_t<std::remove_reference_t<decltype(member)>>>(name);
    };
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label9, "Label9");
    bind(Label10, "Label10");
    bind(Label22, "Label22");
    bind(Label25, "Label25");
    bind(GroupBox1, "GroupBox1");
    bind(Label3, "Label3");
    bind(Edit1, "Edit1");
    bind(Label4, "Label4");
    bind(Button1, "Button1");
    bind(Label6, "Label6");
    bind(Edit2, "Edit2");
    bind(Label5, "Label5");
    bind(Button2, "Button2");
    bind(Label7, "Label7");
    bind(Edit3, "Edit3");
    bind(Label8, "Label8");
    bind(Button3, "Button3");
    bind(GroupBox2, "GroupBox2");
    bind(Label11, "Label11");
    bind(Edit4, "Edit4");
    bind(Label12, "Label12");
    bind(Label13, "Label13");
    bind(Edit5, "Edit5");
    bind(Label14, "Label14");
    bind(Label15, "Label15");
    bind(Button4, "Button4");
    bind(Label16, "Label16");
    bind(Edit8, "Edit8");
    bind(Label18, "Label18");
    bind(Edit10, "Edit10");
    bind(Label20, "Label20");
    bind(Label17, "Label17");
    bind(Edit9, "Edit9");
    bind(Label19, "Label19");
    bind(Edit11, "Edit11");
    bind(Label21, "Label21");
    bind(GroupBox3, "GroupBox3");
    bind(Label26, "Label26");
    bind(Edit6, "Edit6");
    bind(Label24, "Label24");
    bind(Button5, "Button5");
    bind(Label27, "Label27");
    bind(Edit7, "Edit7");
    bind(Label23, "Label23");
    bind(Button6, "Button6");
    bind(BitBtn1, "BitBtn1");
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
