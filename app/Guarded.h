#pragma once

// Every handler of the program runs through RunGuarded: a failure that escapes
// it is shown in the error box (ShowErrorBox) and goes no further, so no
// exception ever unwinds through the toolkit's frames. The event loop then
// goes on and every window keeps its state.
//
//     OnClick(BitBtn1, this, &TForm1::BitBtn1Click);             // button clicked
//     OnSelected(RadioButton1, this, &TForm1::RadioButton1Click); // radio button turned on
//     OnTriggered(Pomoc1, this, &TForm1::Pomoc1Click);            // menu command
//     connect(sender, &Sender::signal, this, Guarded(this, &TForm::Handler));  // anything else

#include <QAbstractButton>
#include <QAction>
#include <QRadioButton>

#include <exception>
#include <utility>

// Shows the failure that is being handled (the current exception) in the error box.
void ShowEscapedFailure(std::exception_ptr failure) noexcept;

template <class Handler>
void RunGuarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ShowEscapedFailure(std::current_exception());
    }
}

// A slot that runs a member handler of a window through RunGuarded.
template <class Form>
auto Guarded(Form* form, void (Form::*handler)())
{
    return [form, handler] { RunGuarded([form, handler] { (form->*handler)(); }); };
}

template <class Form>
void OnClick(QAbstractButton* button, Form* form, void (Form::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, form, Guarded(form, handler));
}

// Only when the radio button turns from not selected to selected, by mouse or keyboard.
template <class Form>
void OnSelected(QRadioButton* radio, Form* form, void (Form::*handler)())
{
    QObject::connect(radio, &QAbstractButton::toggled, form, [form, handler](bool selected) {
        if (selected)
            RunGuarded([form, handler] { (form->*handler)(); });
    });
}

template <class Form>
void OnTriggered(QAction* action, Form* form, void (Form::*handler)())
{
    QObject::connect(action, &QAction::triggered, form, Guarded(form, handler));
}
