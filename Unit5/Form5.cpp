#include "Form5.h"

#include "Form5Layout.h"

#include "app/Guarded.h"
#include "app/MessageBoxes.h"
#include "app/Pictures.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/NotANumber.h"
#include "numbers/NumberText.h"

#include <QGroupBox>
#include <QLabel>

TForm5* Form5 = nullptr;

namespace {

constexpr Extended SpeedOfLight = 300000000.0L;  // m/s
constexpr Extended HertzPerMegahertz = 1000000.0L;
constexpr Extended Two = 2.0L;

// Both for a field that holds no number and for a number that is not positive.
constexpr const char* InputsMustBePositive = "Vstpné parametre musia byť kladné čísla!";

// Every result of this window is written with four decimals.
void Write(TEdit* field, Extended value)
{
    field->setText(QString::fromStdString(FormatGrouped(value, 4)));
}

// The number in a field, which must be greater than 0. A field after the
// first one that fails is not read at all.
Extended ReadPositive(const TEdit* field)
{
    const Extended value = ParseNumber(field->text().toStdString());
    if (!(value > 0.0L))
        RaiseDomainError(InputsMustBePositive);
    return value;
}

}  // namespace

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

// A field that holds no number shows the message in the information box; a
// number that is not positive raises it as a domain failure for the error
// box. Either way no field changes.
void TForm5::Button1Click()
{
    SkipRestIfNotANumber(
        [this] {
            const Extended l1 = ReadPositive(Edit1);
            const Extended l2 = ReadPositive(Edit2);
            const Extended f = ReadPositive(Edit3);  // MHz
            const Extended n = ReadPositive(Edit4);  // need not be whole
            const Extended lambda = SpeedOfLight / (f * HertzPerMegahertz);
            Write(Edit6, SquareRoot((lambda * (n * (l2 * l1))) / (l2 + l1)));
            // The first zone at the middle of the path, where it is widest.
            Write(Edit5, SquareRoot(lambda * (l2 + l1)) / Two);
        },
        [] { ShowInfoMessage(InputsMustBePositive); });
}
