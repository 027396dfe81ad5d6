#pragma once

// The window frame every window of the program is built on.
//
// How a window is declared
// ------------------------
// A window is a class derived from TForm, with one object created at start-up.
// Its constructor hands TForm the window's fixed properties; the window builds
// its controls (in its constructor, or in BuildWindow when it starts hidden)
// from a table of TControlRow (ControlTable.h), one row per
// control, in the order they lie on top of each other (later rows lie above
// earlier rows of the same parent; group boxes come before their children):
//
//     static const TControlRow Rows[] = {
//         {.name = "GroupBox1", .kind = ckGroupBox, .left = 8, .top = 32, .width = 265, .height = 113, .tabOrder = 0},
//         {.name = "Label3", .kind = ckLabel, .parent = "GroupBox1", .left = 16, .top = 16, .text = "P = ",
//          .font = {"MS Sans Serif", 13, true}},
//         {.name = "Edit1", .kind = ckEdit, .parent = "GroupBox1", .left = 48, .top = 16, .width = 73, .height = 21,
//          .tabOrder = 0, .accessibleName = "Výkon P [W]"},
//         {.name = "Button1", .kind = ckButton, .parent = "GroupBox1", .left = 184, .top = 16, .width = 65, .height = 17,
//          .text = "Preveď", .tabOrder = 3},
//         {.name = "BitBtn1", .kind = ckBitBtn, .left = 248, .top = 264, .width = 81, .height = 25,
//          .bitBtnKind = bkClose, .tabOrder = 3},
//     };
//
//     TForm4::TForm4()
//         : TForm({.name = "Form4", .caption = "Prevod jednotiek", .clientWidth = 594, .clientHeight = 298})
//     {
//     }
//
//     void TForm4::BuildWindow()  // hidden at start-up: built when first needed
//     {
//         BuildControls(Rows);
//         Bind(Edit1, "Edit1");  // only the controls the handlers use
//         Bind(Button1, "Button1");
//         OnClick(Button1, this, &TForm4::Button1Click);  // Guarded.h
//     }
//
// Every handler is connected through Guarded.h (OnClick, OnSelected,
// OnTriggered or Guarded), so that a failure it raises ends up in the error box.
// BuildControls scales the layout (Scaling.h), gives each widget its row's name
// as objectName and sets the tab order from the table: the tab stops of one
// parent in the order of their tabOrder, a group box's tab stops at the group
// box's own place. TForm supplies the rest of the window conventions:
//   - fixed client size, caption exactly as given, border style and icon;
//   - ShowWindow(): centred on the desktop at the first showing, at its last
//     place later; raised and activated; focus back to the control that had it,
//     at the first activation to the first control in tab order;
//   - closing: the main window ends the program (exit code 0), any other
//     window is only hidden;
//   - keys: Enter presses the focused button, or else the default button
//     (a bkOK TBitBtn); Escape closes nothing; the arrow keys on a button or
//     radio button move to the next control of the same parent in tab order
//     (selecting a radio button only when coming from its group); a button's access
//     key works with Alt and, while a button has the focus, alone; only the
//     selected radio button of a group is a tab stop.

#include "ControlTable.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>
#include <span>

class QAbstractButton;
class QPushButton;

enum TBorderStyle {
    bsSingle,  // fixed size; title bar with icon, minimise, maximise and close
    bsDialog,  // fixed size; title bar with caption and close button only
};

struct TFormProperties {
    const char* name = "";     // objectName, e.g. "Form4"
    const char* caption = "";  // window title, exactly as shown
    int clientWidth = 0;       // design pixels, menu bar not included
    int clientHeight = 0;
    TBorderStyle borderStyle = bsSingle;
    bool windowIcon = true;   // the shared 16 x 16 window icon in the title bar
    bool mainWindow = false;  // closing it ends the program
    // Announced to assistive technologies as a dialog whose description is the
    // text of its labels, so that a screen reader reads it out when it opens;
    // it stays a window like any other.
    bool announcedAsDialog = false;
};

class TForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm(const TFormProperties& properties);
    ~TForm() override;

    // Show a window: visible (centred on the desktop the first time), raised
    // and activated. Showing resets nothing.
    void ShowWindow();
    // Shows the window for the first time in the state a program was asked
    // to start in: minimised (and not activated), maximised, or both
    // (minimised, and maximised when restored).
    void ShowWindowStarting(Qt::WindowStates state);
    // Close a window: ends the program for the main window, hides any other.
    void CloseWindow() { close(); }

    bool IsMainWindow() const { return mainWindow_; }
    bool AnnouncedAsDialog() const { return announcedAsDialog_; }
    // The widget the controls are placed on; its size is the scaled client area.
    QWidget* ClientArea() const { return client_; }
    // The factor of the scaling rule (Scaling.h) for this window.
    double LayoutScale() const { return layoutScale_; }
    int Scaled(int designPixels) const;

    // Creates the controls of a layout table (see the top of this file).
    void BuildControls(std::span<const TControlRow> rows);

    // Builds the controls now if they are still waiting (BuildWindow).
    void EnsureBuilt();
    void setVisible(bool visible) override;

    // The control of the given name; a missing or mistyped name is a programming error.
    template <class T>
    T* Control(const char* name) const
    {
        // Building is no change a caller can see: the controls were there all along.
        const_cast<TForm*>(this)->EnsureBuilt();
        T* widget = findChild<T*>(QString::fromUtf8(name));
        if (!widget)
            MissingControl(name);
        return widget;
    }

    // Points a member at the control of that name. A window keeps members only
    // for the controls its handlers use; everything else lives in its table row
    // alone (tests find it by objectName).
    template <class T>
    void Bind(T*& member, const char* name) const
    {
        member = Control<T>(name);
    }

    // The button Enter presses when the focus is not on a button (a bkOK TBitBtn
    // of the table becomes it by itself).
    void SetDefaultButton(QPushButton* button);
    QPushButton* DefaultButton() const { return defaultButton_; }
    // The tab stops in tab order, as the table set them.
    const QList<QWidget*>& TabStops() const { return tabStops_; }

protected:
    // A window that is hidden at start-up builds its controls when they are
    // first needed, at its first showing or the first look-up of a control by
    // name: it overrides this with the building (BuildControls, Bind, the
    // handlers) and keeps any state of its own in members its constructor
    // sets. Runs once. A window shown at once builds in its constructor.
    virtual void BuildWindow() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[noreturn]] void MissingControl(const char* name) const;
    QPoint CentredPosition(QSize outerSize) const;
    void PrepareFirstShowing();
    void CentreOnDesktop();
    void CentreByFrame();
    void BackWhereHidden();
    void ActivateNextWindow();
    void FocusFirstControl();
    void WatchButtons();
    void UpdateDefaultFrame();
    bool MoveFocusByArrow(QAbstractButton* from, bool forward);
    bool PressAccessKey(const QString& letter);
    void FitClientArea(bool maximised);
    void TakeOthersAlong(bool minimised);
    void BringBack(TForm* form);
    void KeepDesignSize();

    QWidget* client_;
    QSize designClientSize_;
    double layoutScale_;
    bool mainWindow_;
    bool hasIcon_;
    bool maximisable_;
    bool resizingRefused_ = false;  // the window manager has been told the user may not resize it
    bool announcedAsDialog_;
    bool shownBefore_ = false;
    bool built_ = false;
    bool centringPending_ = false;    // re-centre once the window manager's frame is known
    std::optional<QPoint> hiddenAt_;  // where the window was when it was last hidden
    QPointer<QPushButton> defaultButton_;
    QList<QWidget*> tabStops_;
    QMetaObject::Connection focusWatch_;
    // The main window's: whether it is minimised with the others hidden, and those it hid.
    bool othersTakenAlong_ = false;
    QList<QPointer<TForm>> hiddenWithMainWindow_;
};

// Show a window (see TForm::ShowWindow).
inline void ShowWindow(TForm* form)
{
    form->ShowWindow();
}

// The visible window of the program that was activated last, or nullptr.
TForm* LastActiveForm();
