#pragma once

#include "LinkSolver.h"

#include "app/Form.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QRadioButton;
class TBitBtn;
class TImage;
class TMainWindowFields;

// The main window: the link diagram with the link's fields laid onto it, four
// radio buttons choosing the sought quantity, OK to solve, and the menu that
// shows the other windows.
class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    TEdit* Edit1;
    TEdit* Edit2;
    TImage* Image1;
    TEdit* Edit3;
    TEdit* Edit4;
    TEdit* Edit5;
    TEdit* Edit6;
    TEdit* Edit7;
    TEdit* Edit8;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label6;
    QLabel* Label9;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    TEdit* Edit9;
    QLabel* Label20;
    QLabel* Label21;
    TImage* Image2;
    QLabel* Label22;
    QLabel* Label23;
    QLabel* Label24;
    QLabel* Label25;
    TEdit* Edit10;
    QLabel* Label26;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QLabel* Label10;
    QLabel* Label11;
    QMenuBar* MainMenu1;
    QMenu* Exit1;
    QAction* Pomoc1;
    QAction* Oprogame1;
    TBitBtn* BitBtn1;
    QAction* Prevodjednotiek1;
    QAction* Exit2;
    TEdit* Edit11;
    QLabel* Label12;
    QLabel* Label27;
    QLabel* Label28;
    QLabel* Label29;
    QAction* VpoetFZ1;

    void BitBtn1Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Exit2Click();
    void Prevodjednotiek1Click();
    void VpoetFZ1Click();
    void Pomoc1Click();
    void Oprogame1Click();

    // The mode of the selected radio button.
    TSolveMode SelectedMode() const;
    // The link quantities kept from one solve to the next.
    const TLinkState& LinkState() const { return linkState_; }

private:
    void BindControls();
    void BuildMainMenu();

    TLinkState linkState_;
    std::unique_ptr<TMainWindowFields> fields_;
};

extern TForm1* Form1;
