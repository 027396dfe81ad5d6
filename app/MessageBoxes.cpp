#include "MessageBoxes.h"

#include "Form.h"
#include "Placement.h"
#include "X11Desktop.h"

#include "numbers/Arithmetic.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Keeps a box centred on the screen by its outer size, frame and title bar
// included. Just before the box is mapped its frame is taken to be that of
// the program's window activated last; once the window manager has framed the
// box, it is centred again whenever its frame or size turns out different
// from what it was centred for. A user moving the box changes neither, so the
// box stays where the user puts it.
class TCentredOnScreen : public QObject {
public:
    explicit TCentredOnScreen(QWidget* box) : QObject(box), box_(box)
    {
        box->winId();
        box->windowHandle()->installEventFilter(this);
        box->installEventFilter(this);
        // The frame may be known only after the box's last move and activation.
        WhenFrameChanges(box, [this] { CentreByFrame(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_->windowHandle() && event->type() == QEvent::Show) {
            // After the box's own show handling has fixed its size, before it is mapped.
            const TForm* form = LastActiveForm();
            Centre(form ? form->frameGeometry().size() - form->size() : QSize(0, 0), false);
        } else if (watched == box_ &&
                   (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate)) {
            CentreByFrame();
        }
        return false;
    }

private:
    // The window's own frame margins: the widget's frame geometry is taken
    // only at moves, and may lag behind the window manager's last word.
    void CentreByFrame()
    {
        const QMargins margins = box_->windowHandle()->frameMargins();
        const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
        // While the window manager reparents the box, Qt may briefly report
        // a frame smaller than the box: no frame to centre by yet.
        const bool framed = std::min({margins.left(), margins.right(), margins.top(), margins.bottom()}) >= 0 && !frame.isNull();
        if (framed && (frame != centredFrame_ || box_->size() != centredSize_))
            Centre(frame, true);
    }

    void Centre(QSize frame, bool framed)
    {
        if (framed) {
            centredFrame_ = frame;
            centredSize_ = box_->size();
        }
        const QPoint place = CentredIn(MonitorAreaOf(LastActiveForm()), box_->size() + frame);
        if (!framed) {
            box_->move(place);
        } else {
            // Placed by the window itself, not its frame: some window managers
            // take a framed window's requested position as that of its frame, others not.
            const QMargins margins = box_->windowHandle()->frameMargins();
            const QPoint client = place + QPoint(margins.left(), margins.top());
            if (box_->geometry().topLeft() != client)
                box_->setGeometry(QRect(client, box_->size()));
        }
    }

    QWidget* box_;
    QSize centredFrame_{-1, -1};
    QSize centredSize_;
};

QLabel* TextLabel(QMessageBox& box)
{
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The text stands on one line as long as it is no wider than half the
// screen the box comes up on, and wraps at that width beyond it. The toolkit
// on its own wraps once the whole box, margins included, passes half the
// screen or 500 pixels, which at a large scale breaks a short text into
// several lines; a text as wide as the limit keeps the box from doing so.
void WrapAtHalfTheScreen(QMessageBox& box)
{
    QLabel* label = TextLabel(box);
    if (!label)
        return;
    const bool wrapped = label->wordWrap();
    label->setWordWrap(false);
    const int oneLine = label->sizeHint().width();
    label->setWordWrap(wrapped);
    label->setMinimumWidth(std::min(oneLine, MonitorAreaOf(LastActiveForm()).width() / 2));
}

// While a box's loop runs, user input reaches that box alone. Qt keeps input
// from the other windows only once the box's window is shown on the screen,
// and a box the window manager never maps (a screen with its output switched
// off) would otherwise leave OK and the fields working under it, and every
// press of OK would start another solve inside the box's loop. Boxes shown
// inside another box's loop take over until they are closed.
class TInputForTopBoxOnly {
public:
    explicit TInputForTopBoxOnly(QWidget* box)
    {
        if (Boxes().isEmpty())
            qApp->installEventFilter(Filter());
        Boxes().append(box);
    }
    ~TInputForTopBoxOnly()
    {
        Boxes().removeLast();
        if (Boxes().isEmpty())
            qApp->removeEventFilter(Filter());
    }
    TInputForTopBoxOnly(const TInputForTopBoxOnly&) = delete;
    TInputForTopBoxOnly& operator=(const TInputForTopBoxOnly&) = delete;

private:
    class TFilter : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!IsUserInput(event->type()) || Boxes().isEmpty())
                return false;
            const QWidget* box = Boxes().last();
            if (const auto* widget = qobject_cast<const QWidget*>(watched))
                return widget != box && !box->isAncestorOf(widget);
            if (const auto* window = qobject_cast<const QWindow*>(watched))
                return window != box->windowHandle();
            return event->type() == QEvent::Shortcut;  // an action's key, whatever window it belongs to
        }
    };

    static bool IsUserInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop: return true;
        default: return false;
        }
    }

    static QList<const QWidget*>& Boxes()
    {
        static QList<const QWidget*> boxes;
        return boxes;
    }
    // Lives with the application object.
    static TFilter* Filter()
    {
        static QPointer<TFilter> filter;
        if (!filter)
            filter = new TFilter(qApp);
        return filter;
    }
};

// Qt sizes a message box by the screen it is on, and a screen whose output
// is switched off has a size of 0: the box would get a width of 0 and never
// be shown, though its loop runs. Such a box is sized by the desktop instead,
// no wider than half of it.
class TBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Qt sizes the box again at every layout request, to a width of 0 again
    // on such a screen: the dialog's own handling only, then.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && (!screen() || screen()->geometry().isEmpty()))
            return QDialog::event(event);
        return QMessageBox::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (!size().isEmpty())
            return;
        const QSize hint = layout()->totalSizeHint();
        const int width = std::max(1, std::min(hint.width(), DesktopArea().width() / 2));
        setFixedSize(width, std::max(1, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : hint.height()));
    }
};

// A box without an icon: the text and OK below it, both centred.
void LayOutWithoutIcon(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The indent an icon would stand in; a column of its own would set the text off the centre.
        for (int i = grid->count() - 1; i >= 0; --i) {
            if (QSpacerItem* indent = grid->itemAt(i)->spacerItem()) {
                grid->removeItem(indent);
                delete indent;
            }
        }
        // The text spans the icon's column too, from margin to margin.
        if (QLabel* label = TextLabel(box)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
            grid->removeWidget(label);
            grid->addWidget(label, row, 0, rowSpan, column + columnSpan);
            label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | Qt::AlignHCenter);
        }
        grid->invalidate();
    }
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setCenterButtons(true);
}

// Built anew for every call and owned by no window of the program. Once it
// is closed, the window that was active before is activated again: the
// program's window activated last, as boxes are no windows of the program.
void ShowBox(QMessageBox::Icon icon, const std::string& text)
{
    ResetArithmetic();
    TBox box(icon, QString::fromUtf8(ApplicationTitle), QString::fromStdString(text), QMessageBox::NoButton);
    box.setObjectName(icon == QMessageBox::NoIcon ? QStringLiteral("InfoMessageBox") : QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    if (icon == QMessageBox::NoIcon)
        LayOutWithoutIcon(box);
    WrapAtHalfTheScreen(box);
    new TCentredOnScreen(&box);
    // A box is no window of its own on the desktop: no taskbar entry, no icon.
    KeepOffDesktop(&box, true, true);
    const TInputForTopBoxOnly modal(&box);
    box.exec();
    if (TForm* form = LastActiveForm())
        form->activateWindow();
}

}  // namespace

void ShowInfoMessage(const std::string& text)
{
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowErrorBox(const Exception& failure)
{
    // A window that holds the mouse leaves whatever it was doing with it.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    ShowBox(QMessageBox::Critical, WithFullStop(failure.Message()));
}
