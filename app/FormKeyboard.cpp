// The keyboard rules every window shares: Enter, the arrow keys from
// buttons, access keys, F10 to the menu bar, and the frame of the button
// Enter would press.

#include "Form.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool IsEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool HasNoModifiers(const QKeyEvent* key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The letter after a single "&" of a caption, or an empty string.
QString AccessKeyOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption.mid(i + 1, 1);
        ++i;  // "&&" is a literal ampersand
    }
    return {};
}

}  // namespace

void TForm::WatchButtons()
{
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        button->installEventFilter(this);  // installing twice keeps one filter
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto* button = qobject_cast<QAbstractButton*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!button || button->window() != this)
        return false;

    if (IsEnter(key) && HasNoModifiers(key)) {
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->click();
        else if (defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled())
            defaultButton_->click();
        return true;
    }
    if (HasNoModifiers(key)) {
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: return MoveFocusByArrow(button, true);
        case Qt::Key_Left:
        case Qt::Key_Up: return MoveFocusByArrow(button, false);
        default: break;
        }
    }
    // A button takes no typed text, so a letter alone is an access key here.
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && key->text().size() == 1 && key->text()[0].isLetterOrNumber())
        return PressAccessKey(key->text());
    return false;
}

bool TForm::PressAccessKey(const QString& letter)
{
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && AccessKeyOf(button->text()).compare(letter, Qt::CaseInsensitive) == 0) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
            return true;
        }
    }
    return false;
}

// To the next (or previous) control of the same parent that can take the
// focus, in tab order, wrapping around. A radio button reached from another
// radio button of its group becomes the selected one, as moving within a group
// of options does; reached from any other control it only takes the focus, so
// that no arrow key pressed on a button changes the sought quantity.
bool TForm::MoveFocusByArrow(QAbstractButton* from, bool forward)
{
    QList<QWidget*> ring;
    for (QWidget* control : std::as_const(tabStops_)) {
        if (control->parentWidget() == from->parentWidget() && control->isVisible() && control->isEnabled() &&
            control->focusPolicy() != Qt::NoFocus)
            ring.append(control);
    }
    if (!ring.contains(from)) {
        ring.clear();
        for (QAbstractButton* button : from->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (button->isVisible() && button->isEnabled())
                ring.append(button);
    }
    const qsizetype count = ring.size();
    const qsizetype at = ring.indexOf(from);
    if (count < 2 || at < 0)
        return true;
    QWidget* target = ring[(at + (forward ? 1 : count - 1)) % count];
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    auto* radio = qobject_cast<QRadioButton*>(target);
    if (radio && radio->autoExclusive() && qobject_cast<QRadioButton*>(from))
        radio->setChecked(true);
    return true;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Reached by keys that the focused control left alone: Enter in an edit
    // field presses the default button if the window has one. Escape closes nothing.
    if (IsEnter(event) && HasNoModifiers(event) && defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        defaultButton_->click();
        return;
    }
    // F10 takes the keyboard to the menu bar: its first menu opens, and the
    // arrow keys go on from there.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (event->key() == Qt::Key_F10 && HasNoModifiers(event) && bar && !bar->actions().isEmpty()) {
        bar->setActiveAction(bar->actions().first());
        return;
    }
    event->ignore();
}

void TForm::UpdateDefaultFrame()
{
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* pressedByEnter = focused ? focused : defaultButton_.data();
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setDefault(button == pressedByEnter);
}
