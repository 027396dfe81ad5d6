// The program's five windows on an X11 desktop under a real window manager
// (desktop_test.sh starts one; DESKTOP_TEST_DESKTOP names it): what the window
// manager and a taskbar read from the windows, and what minimising and
// maximising do to them. Reads the X server's view of the windows over a
// connection of its own, and asks the window manager for minimising,
// maximising and resizing the way a taskbar, a pager or a title bar button
// does, by EWMH and ICCCM client messages to the root window. The platform is
// chosen as the program chooses it, so in a Wayland session that offers X11
// the windows are X11 windows too.

#include "app/Application.h"
#include "app/MessageBoxes.h"
#include "program/PlatformStart.h"
#include "program/Startup.h"

#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"

#include "Unit1/Form1.h"
#include "Unit2/Pomoc.h"
#include "Unit3/Info.h"
#include "Unit4/Form4.h"
#include "Unit5/Form5.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "X11Frame.h"  // after Qt: Xlib defines names Qt uses

#include <xcb/xcb.h>

#include <functional>

namespace {

// A window manager under load can take seconds to drop a withdrawn window from its client list.
constexpr int WindowManagerTimeout = 20000;

// The X server as a window manager's client sees it.
class TDesktop {
public:
    TDesktop() : display_(XOpenDisplay(nullptr)) {}
    ~TDesktop()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    TDesktop(const TDesktop&) = delete;
    TDesktop& operator=(const TDesktop&) = delete;

    bool IsOpen() const { return display_ != nullptr; }

    QList<unsigned long> Cardinals(Window window, const char* name, Atom type = XA_CARDINAL) const
    {
        QList<unsigned long> values;
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, AtomOf(name), 0, 4096, False, type, &actualType, &format, &count, &after, &data) ==
                Success &&
            data) {
            if (format == 32) {
                const auto* items = reinterpret_cast<const unsigned long*>(data);
                values = QList<unsigned long>(items, items + count);
            }
            XFree(data);
        }
        return values;
    }

    bool HasProperty(Window window, const char* name) const
    {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, window, AtomOf(name), 0, 1, False, AnyPropertyType, &actualType, &format, &count, &after, &data);
        if (data)
            XFree(data);
        return actualType != None;
    }

    QList<Window> ClientList() const
    {
        QList<Window> clients;
        for (unsigned long id : Cardinals(Root(), "_NET_CLIENT_LIST", XA_WINDOW))
            clients << Window(id);
        return clients;
    }

    unsigned long ActiveWindow() const
    {
        const QList<unsigned long> active = Cardinals(Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        return active.isEmpty() ? 0 : active.first();
    }

    bool HasState(Window window, const char* state) const { return Cardinals(window, "_NET_WM_STATE", XA_ATOM).contains(AtomOf(state)); }

    // A taskbar lists every window on the desktop, shown or minimised, that
    // does not ask to be left out. A window being withdrawn is neither: the
    // window manager may drop its states a moment before its client list entry.
    QList<Window> TaskbarEntries() const
    {
        QList<Window> entries;
        for (Window client : ClientList())
            if (!HasState(client, "_NET_WM_STATE_SKIP_TASKBAR") && (IsMapped(client) || IsIconic(client)))
                entries << client;
        return entries;
    }

    bool IsIconic(Window window) const
    {
        const QList<unsigned long> state = Cardinals(window, "WM_STATE", AtomOf("WM_STATE"));
        return !state.isEmpty() && state.first() == IconicState;  // ICCCM WM_STATE
    }

    bool IsMapped(Window window) const
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
    }

    // Whether the window carries the program's icon, the main window's, as an
    // EWMH icon or an ICCCM icon pixmap. (Some window managers write a default
    // icon of their own onto a window that has none.)
    bool CarriesProgramIcon(Window window, Window mainWindow) const
    {
        const QList<unsigned long> programIcon = Cardinals(mainWindow, "_NET_WM_ICON");
        bool icon = !programIcon.isEmpty() && Cardinals(window, "_NET_WM_ICON") == programIcon;
        if (XWMHints* hints = XGetWMHints(display_, window)) {
            icon = icon || (hints->flags & (IconPixmapHint | IconWindowHint | IconMaskHint));
            XFree(hints);
        }
        return icon;
    }

    // The window's own rectangle on the screen, without the frame.
    QRect ClientRect(Window window) const
    {
        XWindowAttributes attributes;
        int x = 0, y = 0;
        Window child = 0;
        if (!XGetWindowAttributes(display_, window, &attributes) || !XTranslateCoordinates(display_, window, Root(), 0, 0, &x, &y, &child))
            return {};
        return QRect(x, y, attributes.width, attributes.height);
    }

    // The window's outer rectangle on the screen, frame and title bar included.
    QRect FrameRect(Window window) const
    {
        const QList<unsigned long> frame = Cardinals(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
        const QRect client = ClientRect(window);
        if (frame.size() != 4 || !client.isValid())
            return {};
        return client.adjusted(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
    }

    // Maximised: the window fills the work area. A window manager may keep the
    // borders of a maximised window just outside it, so the client area reaches
    // the work area's left, right and bottom edges and the frame covers it.
    bool FillsWorkArea(Window window) const
    {
        const QRect client = ClientRect(window), area = WorkArea();
        return FrameRect(window).contains(area) && client.left() == area.left() && client.right() == area.right() &&
               client.bottom() == area.bottom() && client.top() > area.top();
    }

    // The whole screen where the window manager does not say (KWin without a panel).
    QRect WorkArea() const
    {
        const QList<unsigned long> area = Cardinals(Root(), "_NET_WORKAREA");
        return area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : QRect(QPoint(), ScreenSize());
    }

    // Whether the window manager offers the action (EWMH _NET_WM_ALLOWED_ACTIONS),
    // or does not say.
    bool MayOffer(Window window, const char* action) const
    {
        return !HasProperty(window, "_NET_WM_ALLOWED_ACTIONS") ||
               Cardinals(window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM).contains(AtomOf(action));
    }

    QSize ScreenSize() const { return QSize(DisplayWidth(display_, 0), DisplayHeight(display_, 0)); }

    // What the screen shows in the rectangle (a compositing manager's picture too).
    QImage Screen(const QRect& rect) const
    {
        XImage* shot = XGetImage(display_, Root(), rect.x(), rect.y(), rect.width(), rect.height(), AllPlanes, ZPixmap);
        if (!shot)
            return {};
        // The screens of the test are 24 bits deep, 32 bits a pixel: taken as they are.
        QImage image;
        if (shot->bits_per_pixel == 32)
            image =
                QImage(reinterpret_cast<const uchar*>(shot->data), rect.width(), rect.height(), shot->bytes_per_line, QImage::Format_RGB32)
                    .copy();
        XDestroyImage(shot);
        return image;
    }

    // The managed window of another program (EWMH _NET_WM_PID), or 0.
    Window ClientOfProcess(qint64 pid) const
    {
        for (Window client : ClientList())
            if (Cardinals(client, "_NET_WM_PID") == QList<unsigned long>{static_cast<unsigned long>(pid)})
                return client;
        return 0;
    }

    // What a taskbar sends: minimise (ICCCM WM_CHANGE_STATE to IconicState).
    void Minimise(Window window) { Send(window, "WM_CHANGE_STATE", {IconicState}); }
    // What a taskbar sends when its entry is clicked (EWMH, source: a pager).
    void Activate(Window window) { Send(window, "_NET_ACTIVE_WINDOW", {2, CurrentTime}); }
    // What a pager sends to give a window another size (EWMH
    // _NET_MOVERESIZE_WINDOW: width and height given, from a pager).
    void RequestSize(Window window, QSize size)
    {
        Send(window, "_NET_MOVERESIZE_WINDOW", {(1 << 10) | (1 << 11) | (2 << 12), 0, 0, size.width(), size.height()});
    }
    // What a taskbar's Close sends (EWMH, source: a pager).
    void Close(Window window) { Send(window, "_NET_CLOSE_WINDOW", {CurrentTime, 2}); }
    // What the maximise button or its key asks for (1 adds, 0 removes the state).
    void SetMaximised(Window window, bool on)
    {
        Send(window, "_NET_WM_STATE",
             {on ? 1L : 0L, long(AtomOf("_NET_WM_STATE_MAXIMIZED_VERT")), long(AtomOf("_NET_WM_STATE_MAXIMIZED_HORZ")), 2});
    }

    // Returns once the window manager has handled every request sent to it
    // before: it answers a request of its own, for a window it does not manage
    // (EWMH _NET_REQUEST_FRAME_EXTENTS), in turn.
    bool WindowManagerCaughtUp()
    {
        const Window marker = XCreateSimpleWindow(display_, Root(), 0, 0, 10, 10, 0, 0, 0);
        Send(marker, "_NET_REQUEST_FRAME_EXTENTS", {});
        bool answered = QTest::qWaitFor([&] { return HasProperty(marker, "_NET_FRAME_EXTENTS"); }, 2000);
        if (!answered) {
            // KWin answers no such request for a window it has never managed:
            // the marker is mapped, taking no input, and waited for until managed.
            MapWithoutFocus(display_, marker);
            answered = QTest::qWaitFor([&] { return HasProperty(marker, "WM_STATE"); }, WindowManagerTimeout);
        }
        XDestroyWindow(display_, marker);
        XFlush(display_);
        return answered;
    }

private:
    Window Root() const { return DefaultRootWindow(display_); }
    Atom AtomOf(const char* name) const { return XInternAtom(display_, name, False); }

    void Send(Window window, const char* type, std::initializer_list<long> data)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = AtomOf(type);
        event.xclient.format = 32;
        int i = 0;
        for (long value : data)
            event.xclient.data.l[i++] = value;
        XSendEvent(display_, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display_);
    }

    Display* display_;
};

// What the X server did while another program started: the windows it
// mapped (window managers' frames on the root window, and the windows in
// them) and the windows that became the active one.
class TStartWatch {
public:
    TStartWatch() : display_(XOpenDisplay(nullptr)), previousHandler_(XSetErrorHandler(IgnoreError))
    {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask | PropertyChangeMask);
        XSync(display_, False);
    }
    ~TStartWatch()
    {
        XCloseDisplay(display_);
        XSetErrorHandler(previousHandler_);
    }
    TStartWatch(const TStartWatch&) = delete;
    TStartWatch& operator=(const TStartWatch&) = delete;

    // Whether the window, or the frame around it, has been mapped so far.
    bool WasMapped(Window window)
    {
        Update();
        return mapped_.contains(window) || mapped_.contains(FrameOf(display_, window));
    }

    bool WasActive(Window window)
    {
        Update();
        return activated_.contains(window);
    }

private:
    // A window may be gone before it is watched.
    static int IgnoreError(Display*, XErrorEvent*) { return 0; }

    void Update()
    {
        const Atom active = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify)
                // Its own mapping, also once a window manager has put it into a frame.
                XSelectInput(display_, event.xcreatewindow.window, StructureNotifyMask);
            else if (event.type == MapNotify)
                mapped_ << event.xmap.window;
            else if (event.type == PropertyNotify && event.xproperty.atom == active)
                activated_ << ActiveWindow();
        }
    }

    Window ActiveWindow() const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window active = 0;
        if (XGetWindowProperty(display_, DefaultRootWindow(display_), XInternAtom(display_, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                               XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            data) {
            if (format == 32 && count == 1)
                active = *reinterpret_cast<const Window*>(data);
            XFree(data);
        }
        return active;
    }

    Display* display_;
    XErrorHandler previousHandler_;
    QList<Window> mapped_;
    QList<Window> activated_;
};

// Centred on the screen by its outer size: openbox puts a window up to 2 px
// lower, depending on when it tells its frame.
bool CentredOnScreen(const QRect& frame, QSize screen)
{
    return std::abs(frame.x() - std::max(0, (screen.width() - frame.width()) / 2)) <= 2 &&
           std::abs(frame.y() - std::max(0, (screen.height() - frame.height()) / 2)) <= 2;
}

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

Window IdOf(const QWidget* window)
{
    return Window(window->winId());
}

QList<TForm*> SecondaryWindows()
{
    return {Pomoc, Info, Form4, Form5};
}

QString DesktopUnderTest()
{
    return qEnvironmentVariable("DESKTOP_TEST_DESKTOP");
}

// mutter, a compositing manager, keeps a minimised window mapped and stops
// drawing it (WM_STATE Iconic, _NET_WM_STATE_HIDDEN); the others unmap it.
bool KeepsMinimisedWindowsMapped()
{
    return DesktopUnderTest().startsWith("mutter");
}

double ShareOfSamePixels(const QImage& one, const QImage& other)
{
    if (one.size() != other.size() || one.isNull())
        return 0;
    qsizetype same = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            same += a[x] == b[x];
    }
    return double(same) / (qsizetype(one.width()) * one.height());
}

// What a desktop of the table is known to do with the program that the
// program cannot change, as measured: the check runs all the same and is
// reported as an expected failure there, and as an unexpected pass once it holds.
const char* KnownFault(const QString& check)
{
    struct TFault {
        const char* desktop;
        const char* check;
        const char* what;
    };
    static const TFault faults[] = {
        {"kwin", "start:never shown", "KWin maps a window that asks to start iconic for a moment before it minimises it"},
    };
    for (const TFault& fault : faults)
        if (DesktopUnderTest() == fault.desktop && check == fault.check)
            return fault.what;
    return nullptr;
}

// Runs check while a box is up, inside the box's own modal loop, then presses its OK.
void WhileBoxIsUp(const std::function<void(QMessageBox*)>& check)
{
    QTimer::singleShot(0, qApp, [check] {
        QMessageBox* box = nullptr;
        (void)QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }, 10000);
        if (box) {
            check(box);
            box->buttons().first()->click();
        }
    });
}

// The window of the program the X server sends the last key press to, as
// the program receives it; watched while it exists.
class TKeyWatch : public QAbstractNativeEventFilter {
public:
    TKeyWatch() { qApp->installNativeEventFilter(this); }
    ~TKeyWatch() override { qApp->removeNativeEventFilter(this); }
    TKeyWatch(const TKeyWatch&) = delete;
    TKeyWatch& operator=(const TKeyWatch&) = delete;

    ::Window KeyWindow() const { return window_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_KEY_PRESS)
            window_ = static_cast<const xcb_key_press_event_t*>(message)->event;
        return false;
    }

private:
    ::Window window_ = 0;
};

}  // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(desktop.IsOpen(), "no X display");
        // In a Wayland session too: the program takes the X11 the session offers.
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        ResetArithmetic();
        LoadNumberSeparators();
        PrepareApplication(*qApp);
        CreateApplicationWindows();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        for (TForm* form : SecondaryWindows())
            form->ShowWindow();
        for (TForm* form : SecondaryWindows())
            QTRY_VERIFY(desktop.ClientList().contains(IdOf(form)) && desktop.FrameRect(IdOf(form)).isValid());
        ActivateMainWindow();
    }

    void cleanupTestCase() { DestroyApplicationWindows(); }

    void secondaryWindowsAreCentredAtTheirFirstShowing_data()
    {
        QTest::addColumn<QString>("window");
        // (The main window is shown before any other, so its frame is unknown
        // when it is first placed; where it lands is not checked here.)
        for (const char* name : {"Pomoc", "Info", "Form4", "Form5"})
            QTest::newRow(name) << QString(name);
    }

    void secondaryWindowsAreCentredAtTheirFirstShowing()
    {
        QFETCH(QString, window);
        const Window id = IdOf(FormNamed(window));
        QTRY_VERIFY2(CentredOnScreen(desktop.FrameRect(id), desktop.ScreenSize()), qPrintable(Describe(desktop.FrameRect(id))));
    }

    void onlyTheMainWindowIsOnTheTaskbar()
    {
        QCOMPARE(desktop.ClientList().size(), 5);
        QTRY_COMPARE_WITH_TIMEOUT(desktop.TaskbarEntries(), QList<Window>({IdOf(Form1)}), WindowManagerTimeout);

        // Closed and shown again, a window stays off the taskbar.
        Form4->CloseWindow();
        QTRY_VERIFY(!desktop.ClientList().contains(IdOf(Form4)));
        Form4->ShowWindow();
        QTRY_VERIFY(desktop.ClientList().contains(IdOf(Form4)));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.TaskbarEntries(), QList<Window>({IdOf(Form1)}), WindowManagerTimeout);
    }

    void boxesStayOffTheTaskbarAndCarryNoIcon_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("information box") << false;
        QTest::newRow("error box") << true;
    }

    void boxesStayOffTheTaskbarAndCarryNoIcon()
    {
        QFETCH(bool, errorBox);
        QList<Window> entries;
        bool managed = false, icon = true;
        WhileBoxIsUp([&](QMessageBox* box) {
            managed = QTest::qWaitFor([&] { return desktop.ClientList().contains(IdOf(box)); }, 10000);
            entries = desktop.TaskbarEntries();
            icon = desktop.CarriesProgramIcon(IdOf(box), IdOf(Form1));
        });
        if (errorBox)
            ShowErrorBox(Exception("Frekvencia musí byť kladné reálne číslo!"));
        else
            ShowInfoMessage("Zadajte číslo");
        QVERIFY(managed);
        QCOMPARE(entries, QList<Window>({IdOf(Form1)}));
        QVERIFY(!icon);
    }

    void onlyTheWindowsWithAWindowIconCarryOne()
    {
        QVERIFY(!desktop.Cardinals(IdOf(Form1), "_NET_WM_ICON").isEmpty());
        QVERIFY(desktop.CarriesProgramIcon(IdOf(Pomoc), IdOf(Form1)));
        QVERIFY(desktop.CarriesProgramIcon(IdOf(Form4), IdOf(Form1)));
        QVERIFY(desktop.CarriesProgramIcon(IdOf(Form5), IdOf(Form1)));
        QVERIFY(!desktop.CarriesProgramIcon(IdOf(Info), IdOf(Form1)));
    }

    void boxesAreCentredWithOkBelowTheText_data() { boxesStayOffTheTaskbarAndCarryNoIcon_data(); }

    void boxesAreCentredWithOkBelowTheText()
    {
        QFETCH(bool, errorBox);
        QRect frame;
        QRect text, ok;
        WhileBoxIsUp([&](QMessageBox* box) {
            const QSize screen = desktop.ScreenSize();
            const auto centred = [&] {
                frame = desktop.FrameRect(IdOf(box));
                return frame.isValid() && std::abs(frame.center().x() - screen.width() / 2) <= 1 &&
                       std::abs(frame.center().y() - screen.height() / 2) <= 1;
            };
            (void)QTest::qWaitFor(centred, 5000);
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            text = label ? QRect(label->mapTo(box, QPoint()), label->size()) : QRect();
            ok = QRect(box->buttons().first()->mapTo(box, QPoint()), box->buttons().first()->size());
        });
        if (errorBox)
            ShowErrorBox(Exception("Floating point division by zero"));
        else
            ShowInfoMessage("Chybne zadaná hodnota výkonu P !");
        const QSize screen = desktop.ScreenSize();
        QVERIFY2(std::abs(frame.center().x() - screen.width() / 2) <= 1 && std::abs(frame.center().y() - screen.height() / 2) <= 1,
                 qPrintable(Describe(frame)));
        if (!errorBox) {
            QVERIFY(text.isValid());
            QVERIFY(ok.top() >= text.bottom());
            const int boxWidth = frame.width() - (desktop.FrameRect(IdOf(Form1)).width() - Form1->width());
            QVERIFY2(std::abs(ok.center().x() - boxWidth / 2) <= 1, qPrintable(QString::number(ok.center().x())));
        }
    }

    void minimisingTheMainWindowTakesTheOthersAlong()
    {
        QMap<TForm*, QRect> places;
        for (TForm* form : SecondaryWindows()) {
            QVERIFY(desktop.IsMapped(IdOf(form)));
            places.insert(form, desktop.FrameRect(IdOf(form)));
        }
        const QRect mainPlace = desktop.ClientRect(IdOf(Form1));
        const QRect mainFrame = desktop.FrameRect(IdOf(Form1));
        const QImage shown = desktop.Screen(mainPlace);
        desktop.Minimise(IdOf(Form1));
        if (KeepsMinimisedWindowsMapped())
            QTRY_VERIFY(desktop.HasState(IdOf(Form1), "_NET_WM_STATE_HIDDEN"));
        else
            QTRY_VERIFY(!desktop.IsMapped(IdOf(Form1)));
        QTRY_VERIFY(desktop.IsIconic(IdOf(Form1)));
        // Off the screen, whatever the map state says (a blinking caret changes a few pixels only).
        QTRY_VERIFY(ShareOfSamePixels(desktop.Screen(mainPlace), shown) < 0.5);
        for (TForm* form : SecondaryWindows())
            QTRY_VERIFY2(!desktop.IsMapped(IdOf(form)), qPrintable(form->objectName()));
        QTRY_COMPARE_WITH_TIMEOUT(desktop.TaskbarEntries(), QList<Window>({IdOf(Form1)}), WindowManagerTimeout);

        desktop.Activate(IdOf(Form1));
        QTRY_VERIFY(desktop.IsMapped(IdOf(Form1)));
        // At its place again (openbox moves it there in steps).
        QTRY_COMPARE(desktop.FrameRect(IdOf(Form1)), mainFrame);
        for (TForm* form : SecondaryWindows()) {
            QTRY_VERIFY2(desktop.IsMapped(IdOf(form)), qPrintable(form->objectName()));
            QTRY_COMPARE(desktop.FrameRect(IdOf(form)), places.value(form));
        }
        QTRY_COMPARE_WITH_TIMEOUT(desktop.TaskbarEntries(), QList<Window>({IdOf(Form1)}), WindowManagerTimeout);
    }

    void maximisingFillsTheWorkAreaAndRestoringGivesTheDesignBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << QString("Form1");
        QTest::newRow("help window") << QString("Pomoc");
    }

    void maximisingFillsTheWorkAreaAndRestoringGivesTheDesignBack()
    {
        QFETCH(QString, window);
        TForm* form = FormNamed(window);
        const Window id = IdOf(form);
        const QSize designClient = form->size();
        const QPoint control = form->ClientArea()->findChild<QPushButton*>("BitBtn1")->mapTo(form, QPoint());

        // The border cannot be dragged to another size: the window manager
        // refuses, or the window takes its design size back.
        desktop.RequestSize(id, designClient + QSize(120, 90));
        // The answer, if any, is an event of the window manager's: waited for a while, or refused.
        (void)QTest::qWaitFor([&] { return desktop.ClientRect(id).size() != designClient; }, 3000);
        QTRY_COMPARE(desktop.ClientRect(id).size(), designClient);
        // (A window manager may move the window for the request: restoring gives back the place it has now.)
        const QRect before = desktop.FrameRect(id);

        QVERIFY(desktop.MayOffer(id, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
        desktop.SetMaximised(id, true);
        QTRY_VERIFY(desktop.HasState(id, "_NET_WM_STATE_MAXIMIZED_HORZ"));
        QTRY_VERIFY2(desktop.FillsWorkArea(id), qPrintable(Describe(desktop.FrameRect(id))));
        QTRY_VERIFY(form->isMaximized());
        QCOMPARE(form->ClientArea()->findChild<QPushButton*>("BitBtn1")->mapTo(form, QPoint()), control);

        desktop.SetMaximised(id, false);
        QTRY_COMPARE(desktop.FrameRect(id), before);
        QTRY_COMPARE(form->size(), designClient);
        QTRY_VERIFY(!form->isMaximized());
    }

    // The program itself, started as a launcher or a session manager asks
    // it to start: minimised, it is never shown and takes no focus until it
    // is restored from its taskbar entry; maximised, it fills the work area.
    // Restored, it has its design size; closed, it ends with 0.
    void theProgramStartsInTheStateItIsAskedFor_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("-iconic") << QStringList{"-iconic"} << true << false;
        QTest::newRow("-maximized") << QStringList{"-maximized"} << false << true;
        QTest::newRow("both: maximised once restored") << QStringList{"-maximized", "-iconic"} << true << true;
    }

    void theProgramStartsInTheStateItIsAskedFor()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, minimised);
        QFETCH(bool, maximised);
        TStartWatch watch;
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(SPOJOMER_PROGRAM, options);
        QVERIFY(program.waitForStarted());
        Window id = 0;
        QTRY_VERIFY_WITH_TIMEOUT((id = desktop.ClientOfProcess(program.processId())) != 0, WindowManagerTimeout);
        QVERIFY(!desktop.HasState(id, "_NET_WM_STATE_SKIP_TASKBAR"));

        if (minimised) {
            QTRY_VERIFY(desktop.IsIconic(id));
            if (KeepsMinimisedWindowsMapped()) {
                QVERIFY(desktop.HasState(id, "_NET_WM_STATE_HIDDEN"));
            } else {
                if (const char* fault = KnownFault("start:never shown"))
                    QEXPECT_FAIL("", fault, Continue);
                QVERIFY(!watch.WasMapped(id));
            }
            QVERIFY(!watch.WasActive(id));
            desktop.Activate(id);
            QTRY_VERIFY(desktop.IsMapped(id) && !desktop.IsIconic(id));
        }
        if (maximised) {
            QTRY_VERIFY(desktop.HasState(id, "_NET_WM_STATE_MAXIMIZED_HORZ") && desktop.HasState(id, "_NET_WM_STATE_MAXIMIZED_VERT"));
            QTRY_VERIFY2(desktop.FillsWorkArea(id), qPrintable(Describe(desktop.FrameRect(id))));
            // Asked again until it takes: right after un-minimising, xfwm4 now
            // and then lets a restore request pass without effect (1 run in 15 under load).
            QTRY_VERIFY_WITH_TIMEOUT((desktop.SetMaximised(id, false),
                                      QTest::qWaitFor([&] { return !desktop.HasState(id, "_NET_WM_STATE_MAXIMIZED_HORZ"); }, 1000)),
                                     WindowManagerTimeout);
        }
        QTRY_COMPARE(desktop.ClientRect(id).size(), Form1->minimumSize());
        // Shown for the first time now, it is centred. (Where a window first
        // shown maximised goes when restored is the window manager's to say:
        // mutter now and then gives back the place it was mapped at.)
        if (!maximised)
            QTRY_VERIFY2(CentredOnScreen(desktop.FrameRect(id), desktop.ScreenSize()), qPrintable(Describe(desktop.FrameRect(id))));

        desktop.Close(id);
        QVERIFY(program.waitForFinished(WindowManagerTimeout));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // A key goes to the field of the window the window manager made active.
    // A window of the program is shown and asks for the focus just as the
    // user clicks the main window's taskbar entry: the window manager gives
    // the focus to either (metacity, mutter and xfwm4 may refuse a request
    // older than the click), and the program follows what it decided. Which
    // way it goes is a race: tried a few times.
    void aKeyReachesTheWindowTheWindowManagerMadeActive()
    {
        for (int round = 0; round < 5 && !QTest::currentTestFailed(); ++round)
            TypeWhileAWindowAsksForTheFocus();
    }

private:
    void TypeWhileAWindowAsksForTheFocus()
    {
        ActivateMainWindow();
        QLineEdit* mainField = Form1->findChild<QLineEdit*>("Edit1");
        QLineEdit* fresnelField = Form5->findChild<QLineEdit*>("Edit1");
        Form5->hide();
        QTRY_VERIFY(!desktop.IsMapped(IdOf(Form5)));
        fresnelField->setFocus();
        mainField->setFocus();
        const QString mainText = mainField->text(), fresnelText = fresnelField->text();
        const int mainCaret = mainField->cursorPosition(), fresnelCaret = fresnelField->cursorPosition();

        Form5->ShowWindow();
        desktop.Activate(IdOf(Form1));
        // Qt asks for the focus once the window is mapped; the window manager has handled that.
        QTRY_VERIFY(Form5->windowHandle()->isExposed());
        QVERIFY(desktop.WindowManagerCaughtUp());
        const TKeyWatch keys;
        QCOMPARE(QProcess::execute("xdotool", {"key", "7"}), 0);
        QTRY_VERIFY(mainField->text() != mainText || fresnelField->text() != fresnelText);
        // The X server sends a key to the window with the focus, the one the window manager gave it.
        QLineEdit* focusedField = keys.KeyWindow() == IdOf(Form1) ? mainField : fresnelField;
        QVERIFY2(keys.KeyWindow() == IdOf(focusedField->window()), qPrintable(QString::number(keys.KeyWindow(), 16)));
        QString expected = focusedField == mainField ? mainText : fresnelText;
        expected.insert(focusedField == mainField ? mainCaret : fresnelCaret, '7');
        QVERIFY2(focusedField->text() == expected && (mainField->text() == mainText) != (fresnelField->text() == fresnelText),
                 qPrintable(QStringLiteral("the X focus was on %1; the main window's field reads \"%2\", the Fresnel window's \"%3\"")
                                .arg(focusedField->window()->objectName(), mainField->text(), fresnelField->text())));
        mainField->setText(mainText);
        fresnelField->setText(fresnelText);
    }

private slots:
    void arrowKeysFromOkReachTheResultAndSelectNoMode()
    {
        ActivateMainWindow();
        auto* ok = Form1->findChild<QPushButton*>("BitBtn1");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Edit11"));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("RadioButton4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(Form1->findChild<QRadioButton*>("RadioButton2")->isChecked());
        QVERIFY(!Form1->findChild<QRadioButton*>("RadioButton4")->isChecked());
    }

private:
    static TForm* FormNamed(const QString& name)
    {
        for (TForm* form : {static_cast<TForm*>(Form1), static_cast<TForm*>(Pomoc), static_cast<TForm*>(Info), static_cast<TForm*>(Form4),
                            static_cast<TForm*>(Form5)})
            if (form->objectName() == name)
                return form;
        return nullptr;
    }

    // The way a user does it, by a click on the taskbar entry. A window
    // manager that gives the focus to windows as it maps them may still be
    // busy with the last of them, so the click is repeated until it holds,
    // for 20 s at most (a QTRY loop would count only its own pauses).
    void ActivateMainWindow()
    {
        const QDeadlineTimer deadline(20000);
        do
            desktop.Activate(IdOf(Form1));
        while (!QTest::qWaitForWindowActive(Form1, 500) && !deadline.hasExpired());
        QVERIFY2(Form1->isActiveWindow(),
                 qPrintable(QStringLiteral("the window manager's active window is %1, Qt's is %2")
                                .arg(desktop.ActiveWindow(), 0, 16)
                                .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none")));
    }

    TDesktop desktop;
};

int main(int argc, char** argv)
{
    PreferX11(argc, argv);
    QApplication app(argc, argv);
    TestDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktop.moc"
