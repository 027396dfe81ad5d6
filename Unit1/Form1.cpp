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
    const auto bind = [this](auto*& member, const char* name) {
        member = Control<std::remove_pointer_t<std::remove_reference_t<decltype(member)>>>(name);
    };
    bind(Edit1, "Edit1");
    bind(Edit2, "Edit2");
    bind(Image1, "Image1");
    bind(Edit3, "Edit3");
    bind(Edit4, "Edit4");
    bind(Edit5, "Edit5");
    bind(Edit6, "Edit6");
    bind(Edit7, "Edit7");
    bind(Edit8, "Edit8");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Label7, "Label7");
    bind(Label8, "Label8");
    bind(Label6, "Label6");
    bind(Label9, "Label9");
    bind(Label13, "Label13");
    bind(Label14, "Label14");
    bind(Label15, "Label15");
    bind(Label16, "Label16");
    bind(Label17, "Label17");
    bind(Label18, "Label18");
    bind(Label19, "Label19");
    bind(Edit9, "Edit9");
    bind(Label20, "Label20");
    bind(Label21, "Label21");
    bind(Image2, "Image2");
    bind(Label22, "Label22");
    bind(Label23, "Label23");
    bind(Label24, "Label24");
    bind(Label25, "Label25");
    bind(Edit10, "Edit10");
    bind(Label26, "Label26");
    bind(RadioButton1, "RadioButton1");
    bind(RadioButton2, "RadioButton2");
    bind(RadioButton3, "RadioButton3");
    bind(RadioButton4, "RadioButton4");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(BitBtn1, "BitBtn1");
    bind(Edit11, "Edit11");
    bind(Label12, "Label12");
    bind(Label27, "Label27");
    bind(Label28, "Label28");
    bind(Label29, "Label29");
}

// A menu bar of the window itself, above the client area; no caption has an access key.
void TForm1::BuildMainMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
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
