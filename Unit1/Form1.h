#pragma once

#include "LinkSolver.h"

#include "app/Form.h"

#include <memory>

class QAction;
class QMenu;
class QMenuBar;
class QRadioButton;
class TBitBtn;
class TMainWindowFields;

// The main window: the link diagram with the link's fields laid onto it, four
// radio buttons choosing the sought quantity, OK to solve, and the menu that
// shows the other windows.
class TForm1 : public TForm {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    TEdit* Edit1;
    TEdit* Edit4;
    TEdit* Edit6;
    TEdit* Edit8;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QMenuBar* MainMenu1;
    QMenu* Exit1;
    QAction* Pomoc1;
    QAction* Oprogame1;
    TBitBtn* BitBtn1;
    QAction* Prevodjednotiek1;
    QAction* Exit2;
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
