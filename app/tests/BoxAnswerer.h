/*
 * An event filter on the whole application records a message box at its first Show event, then
 * queues the answer to it, so that a blocking exec() returns and the test can go on. The records
 * gather in boxes in the order of showing. The answerer has to live until the queued answer has
 * run, because that call uses its members.
 */
#pragma once

// Reads every message box of the program the moment it is shown and answers
// it from the event loop of the box itself, the way a user would.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

struct TShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    Qt::WindowModality modality = Qt::NonModal;
    bool hasParent = false;
    bool okIsDefaultAndEscape = false;
};

class TBoxAnswerer : public QObject {
public:
    enum TAnswer { ClickOk, PressEnter, PressEscape, CloseBox };

    explicit TBoxAnswerer(TAnswer answer = ClickOk) : answer_(answer) { qApp->installEventFilter(this); }
    ~TBoxAnswerer() override { qApp->removeEventFilter(this); }

    QList<TShownBox> boxes;
    // Runs while the box is up, just before it is answered.
    std::function<void(QMessageBox*)> whileShown;

    QStringList Texts() const
    {
        QStringList texts;
        for (const TShownBox& box : boxes)
            texts << box.text;
        return texts;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show || box->property("answered").toBool())
            return false;
        // A box hidden and shown again sends another Show event; the mark keeps it from being
        // recorded and answered twice.
        box->setProperty("answered", true);

        TShownBox shown;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            shown.buttons << button->text();
        shown.modality = box->windowModality();
        shown.hasParent = box->parentWidget() != nullptr;
        // True only for a box with a single button that is both default and escape button; the
        // button's label is not looked at.
        shown.okIsDefaultAndEscape = box->buttons().size() == 1 &&
                                     static_cast<QAbstractButton*>(box->defaultButton()) == box->buttons().first() &&
                                     box->escapeButton() == box->buttons().first();
        boxes << shown;

        // The filter runs before the box handles its own Show event, so answering here would act
        // on a box not yet up.
        QPointer<QMessageBox> guard(box);
        QMetaObject::invokeMethod(
            box,
            [this, guard] {
                if (!guard)
                    return;
                if (whileShown)
                    whileShown(guard);
                Answer(guard);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void Answer(QMessageBox* box) const
    {
        switch (answer_) {
        // The first button of the box, whatever its label.
        case ClickOk: box->buttons().first()->click(); break;
        case PressEnter: QTest::keyClick(box, Qt::Key_Return); break;
        case PressEscape: QTest::keyClick(box, Qt::Key_Escape); break;
        case CloseBox: box->close(); break;
        }
    }

    TAnswer answer_;
};
