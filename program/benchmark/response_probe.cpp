// Response times of the main window, for the benchmark only: the program's own
// start-up, then, alternately and several times each, a press on OK with
// valid fields, timed until the written fields have been painted and flushed
// to the window, and a press on OK with a frequency that cannot be read,
// timed until the box that reports it has been painted. Prints one line per kind:
//   <kind> <median ms> <slowest ms> <first ms>

#include "program/Startup.h"
#include "Unit1/Form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Trials = 15;
constexpr int PauseMs = 60;  // between trials: the previous one's events are all handled

struct TTimes {
    std::vector<double> ms;
    void Print(const char* kind) const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        std::printf("%s %.2f %.2f %.2f\n", kind, sorted[sorted.size() / 2], sorted.back(), ms.front());
    }
};

class TResponseProbe : public QObject {
public:
    TResponseProbe() : QObject(Form1)
    {
        ok_ = Form1->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        frequency_ = Form1->findChild<QLineEdit*>(QStringLiteral("Edit9"));
        loss_ = Form1->findChild<QLineEdit*>(QStringLiteral("Edit5"));
        if (!ok_ || !frequency_ || !loss_)
            qFatal("the main window lacks BitBtn1, Edit9 or Edit5");
        qApp->installEventFilter(this);
        QTimer::singleShot(300, this, [this] { NextTrial(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (waiting_ == wtNothing || event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool fieldsPainted = waiting_ == wtFields && watched == loss_;
        const bool boxPainted = waiting_ == wtBox && widget && qobject_cast<QMessageBox*>(widget->window());
        if (fieldsPainted || boxPainted) {
            const Waiting what = waiting_;
            waiting_ = wtNothing;
            // Queued: runs once this painting has been finished and flushed.
            QMetaObject::invokeMethod(
                this, [this, what, widget] { Painted(what, widget); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    enum Waiting { wtNothing, wtFields, wtBox };

    void NextTrial()
    {
        if (int(box_.ms.size()) == Trials) {
            ok_time_.Print("ok_to_fields_painted");
            box_.Print("failing_solve_to_box_shown");
            std::fflush(stdout);
            Form1->CloseWindow();
            return;
        }
        const bool failing = ok_time_.ms.size() > box_.ms.size();
        frequency_->setText(failing ? QStringLiteral("x") : QStringLiteral("2400"));
        loss_->clear();
        // Let the cleared field be painted before the press.
        QTimer::singleShot(PauseMs, this, [this, failing] { Press(failing ? wtBox : wtFields); });
    }

    void Press(Waiting what)
    {
        const QPointF centre = QRectF(ok_->rect()).center();
        const QPointF global = ok_->mapToGlobal(centre);
        waiting_ = what;
        started_ = Clock::now();
        QCoreApplication::postEvent(
            ok_, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            ok_, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

    void Painted(Waiting what, QWidget* widget)
    {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
        (what == wtFields ? ok_time_ : box_).ms.push_back(ms);
        if (what == wtBox)
            static_cast<QMessageBox*>(widget->window())->done(0);  // returns from the box's own loop first
        QTimer::singleShot(PauseMs, this, [this] { NextTrial(); });
    }

    QPushButton* ok_;
    QLineEdit* frequency_;
    QLineEdit* loss_;
    Waiting waiting_ = wtNothing;
    Clock::time_point started_;
    TTimes ok_time_;
    TTimes box_;
};

void StartProbe()
{
    new TResponseProbe;
}

}  // namespace

int main(int argc, char** argv)
{
    return RunSpojomer(argc, argv, &StartProbe);
}
