/*
 * Wires the main window together: it creates the controls from the layout table, looks them up by
 * name and connects each click, selection or menu command to a handler. The radio buttons decide
 * which quantity OK solves for, and choosing one also empties the field that will receive the
 * answer. OK passes the kept link state, the chosen mode and the field adapter to the solver,
 * which reads and writes the edit fields itself. The remaining menu commands close this window or
 * show another one.
 */
#include "Form1.h"

#include "Form1Layout.h"
#include "MainWindowFields.h"

#include "app/Guarded.h"
#include "app/MessageBoxes.h"
#include "app/Pictures.h"

#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

TForm1* Form1 = nullptr;

namespace {

void ShowIfCreated(TForm* form)
{
    if (form)
        form->ShowWindow();
}

}  // namespace

TForm1::TForm1()
    : TForm({.name = "Form1", .caption = ApplicationTitle, .clientWidth = 618, .clientHeight = 305, .mainWindow = true}),
      fields_(std::make_unique<TMainWindowFields>(*this))
{
    // The order matters: binding looks up controls that the layout has just created, and the
    // connections below read the bound pointers, which have no initial value.
    BuildControls(Form1Layout());
    BindControls();
    BuildMainMenu();

    OnClick(BitBtn1, this, &TForm1::BitBtn1Click);
    OnSelected(RadioButton1, this, &TForm1::RadioButton1Click);
    OnSelected(RadioButton2, this, &TForm1::RadioButton2Click);
    OnSelected(RadioButton3, this, &TForm1::RadioButton3Click);
    OnSelected(RadioButton4, this, &TForm1::RadioButton4Click);
}

TForm1::~TForm1() = default;

void TForm1::BindControls()
{
    Bind(Edit1, "Edit1");
    Bind(Edit4, "Edit4");
    Bind(Edit6, "Edit6");
    Bind(Edit8, "Edit8");
    Bind(RadioButton1, "RadioButton1");
    Bind(RadioButton2, "RadioButton2");
    Bind(RadioButton3, "RadioButton3");
    Bind(RadioButton4, "RadioButton4");
    Bind(BitBtn1, "BitBtn1");
}

// A menu bar of the window itself, above the client area; no caption has an access key.
void TForm1::BuildMainMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the bar inside the window on platforms where Qt would otherwise move it to the
    // system's own menu bar.
    MainMenu1->setNativeMenuBar(false);

    Exit1 = MainMenu1->addMenu(QStringLiteral(" Súbor "));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Exit2 = Exit1->addAction(QStringLiteral("Koniec !"));
    Exit2->setObjectName(QStringLiteral("Exit2"));
    const auto command = [this](const char* name, const char* caption) {
        QAction* action = MainMenu1->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromUtf8(name));
        return action;
    };
    Prevodjednotiek1 = command("Prevodjednotiek1", " Prevod jednotiek ");
    VpoetFZ1 = command("VpoetFZ1", " Výpočet FZ ");
    Pomoc1 = command("Pomoc1", " Pomoc ");
    Oprogame1 = command("Oprogame1", " O progame ");
    setMenuBar(MainMenu1);

    OnTriggered(Exit2, this, &TForm1::Exit2Click);
    OnTriggered(Prevodjednotiek1, this, &TForm1::Prevodjednotiek1Click);
    OnTriggered(VpoetFZ1, this, &TForm1::VpoetFZ1Click);
    OnTriggered(Pomoc1, this, &TForm1::Pomoc1Click);
    OnTriggered(Oprogame1, this, &TForm1::Oprogame1Click);
}

TSolveMode TForm1::SelectedMode() const
{
    if (RadioButton1->isChecked())
        return TSolveMode::smZiskVA;
    if (RadioButton3->isChecked())
        return TSolveMode::smZiskPA;
    if (RadioButton4->isChecked())
        return TSolveMode::smPrijimanyVykon;
    // RadioButton2 is not tested: distance is the answer when none of the other three is checked.
    return TSolveMode::smVzdialenost;
}

void TForm1::BitBtn1Click()
{
    SolveLink(linkState_, SelectedMode(), *fields_);
}

// Selecting a mode empties the field that its solve will write.
void TForm1::RadioButton1Click()
{
    Edit1->setText(QString());
}

void TForm1::RadioButton2Click()
{
    // Only the text goes; the stored distance stays in linkState_. The other modes need a number
    // here, so they stop with a message while this field is empty.
    Edit4->setText(QString());
}

void TForm1::RadioButton3Click()
{
    Edit6->setText(QString());
}

void TForm1::RadioButton4Click()
{
    Edit8->setText(QString());
}

void TForm1::Exit2Click()
{
    CloseWindow();
}

void TForm1::Prevodjednotiek1Click()
{
    ShowIfCreated(Form4);
}

void TForm1::VpoetFZ1Click()
{
    ShowIfCreated(Form5);
}

void TForm1::Pomoc1Click()
{
    ShowIfCreated(Pomoc);
}

void TForm1::Oprogame1Click()
{
    ShowIfCreated(Info);
}
