// Window properties of the X11 desktop conventions (ICCCM and EWMH), written
// straight to the X server over Qt's own connection, so that they stay in
// order with the requests Qt sends for the same windows.

#include "X11Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

xcb_connection_t* Connection()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct TFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TReply = std::unique_ptr<T, TFreeReply>;

// The atoms the conventions below name, interned together the first time one
// is needed: one round trip to the X server instead of one for each.
constexpr const char* ConventionAtoms[] = {
    "WM_STATE",
    "_MOTIF_WM_HINTS",
    "_NET_ACTIVE_WINDOW",
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_WM_ACTION_MAXIMIZE_HORZ",
    "_NET_WM_ACTION_MAXIMIZE_VERT",
    "_NET_WM_ALLOWED_ACTIONS",
    "_NET_WM_ICON",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> atoms;
    if (atoms.isEmpty()) {
        std::array<xcb_intern_atom_cookie_t, std::size(ConventionAtoms)> cookies;
        for (std::size_t i = 0; i < cookies.size(); ++i)
            cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(ConventionAtoms[i])), ConventionAtoms[i]);
        for (std::size_t i = 0; i < cookies.size(); ++i) {
            const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr));
            atoms.insert(QByteArray(ConventionAtoms[i]), reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
        }
    }
    const QByteArray key(name);
    if (const auto found = atoms.constFind(key); found != atoms.cend())
        return *found;
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(key.size()), name), nullptr));
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    atoms.insert(key, atom);
    return atom;
}

TReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    return TReply<xcb_get_property_reply_t>(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr));
}

xcb_window_t RootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The X window a widget has now: Qt makes a new one when a closed window is
// shown again.
xcb_window_t IdOf(const QWidget* window)
{
    return xcb_window_t(window->internalWinId());
}

// Whether the window manager manages the window now (a WM_STATE, not Withdrawn).
bool Managed(xcb_connection_t* connection, xcb_window_t id)
{
    enum : uint32_t { WithdrawnState = 0 };  // ICCCM WM_STATE
    const xcb_atom_t wmState = Atom(connection, "WM_STATE");
    const auto state = Property(connection, id, wmState, wmState);
    return state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4 &&
           *static_cast<const uint32_t*>(xcb_get_property_value(state.get())) != WithdrawnState;
}

// The window's one object of that kind (a watch, owned by the window),
// made the first time it is asked for; the window's property of that name
// holds it.
template <class T>
T& OneOf(QWidget* window, const char* property)
{
    auto* one = static_cast<T*>(window->property(property).value<QObject*>());
    if (!one) {
        one = new T(window);
        window->setProperty(property, QVariant::fromValue<QObject*>(one));
    }
    return *one;
}

// Calls back, from the event loop, on each X event about one window that
// `picks` takes; owned by the window. Queued: Qt's own handling of the event
// (for the frame extents: dropping its stale frame) comes first.
class TWindowEventWatch : public QObject, public QAbstractNativeEventFilter {
public:
    using TPicks = std::function<bool(const xcb_generic_event_t& event, xcb_window_t window)>;

    TWindowEventWatch(QWidget* window, TPicks picks, std::function<void()> then)
        : QObject(window), window_(window), picks_(std::move(picks)), then_(std::move(then))
    {
        qApp->installNativeEventFilter(this);
    }
    ~TWindowEventWatch() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t" && picks_(*static_cast<const xcb_generic_event_t*>(message), IdOf(window_)))
            QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
    TPicks picks_;
    std::function<void()> then_;
};

// Calls changed each time the property of the window gets a new value.
void WatchProperty(QWidget* window, xcb_atom_t property, std::function<void()> changed)
{
    new TWindowEventWatch(
        window,
        [property](const xcb_generic_event_t& event, xcb_window_t id) {
            if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                return false;
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            return notify.window == id && notify.atom == property && notify.state == XCB_PROPERTY_NEW_VALUE;
        },
        std::move(changed));
}

// What one window of the program needs from the desktop through every
// mapping; owned by the window.
//  - Each time the X server maps it, its properties are set again (kept).
//  - A window hidden and shown again at once can be lost: a window manager
//    that handles the withdrawal only after the new mapping (ICCCM asks a
//    client to wait for it, Qt does not) leaves the window unmapped and
//    withdrawn while Qt holds it shown, or, when it took the window out of
//    its frame only after the new mapping, mapped on the root window with
//    no frame, no states and no window manager. Once the window manager has
//    withdrawn such a window (WM_STATE gone or Withdrawn), it is mapped anew
//    (first unmapped, if it is still mapped on the root window), and the
//    window manager takes it as a new window.
class TDesktopWatch : public QObject, public QAbstractNativeEventFilter {
public:
    TDesktopWatch(QWidget* window, std::function<void()> kept)
        : QObject(window), window_(window), wmState_(Atom(Connection(), "WM_STATE")), kept_(std::move(kept))
    {
        qApp->installNativeEventFilter(this);
    }
    ~TDesktopWatch() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto kind = event->response_type & 0x7f;
        if (kind == XCB_MAP_NOTIFY && static_cast<const xcb_map_notify_event_t*>(message)->window == IdOf(window_)) {
            QMetaObject::invokeMethod(this, &TDesktopWatch::Mapped, Qt::QueuedConnection);
        } else if (kind == XCB_PROPERTY_NOTIFY) {
            const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
            if (property->window == IdOf(window_) && property->atom == wmState_)
                QMetaObject::invokeMethod(this, &TDesktopWatch::MapIfLost, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Mapped()
    {
        if (window_->windowHandle() && window_->windowHandle()->isVisible()) {
            kept_();
            return;
        }
        // Hidden, and mapped by the window manager all the same: it never
        // withdrew the window (icewm, working late, minimised one the
        // program hid and took the hiding for its own unmapping, and later
        // showed it again when asked to activate it). Withdrawn anew.
        xcb_connection_t* connection = Connection();
        const xcb_window_t id = IdOf(window_);
        const TReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
        if (!attributes || attributes->map_state == XCB_MAP_STATE_UNMAPPED)
            return;
        xcb_unmap_window(connection, id);
        // ICCCM: a client withdraws a window by unmapping it and sending the
        // root window a synthetic UnmapNotify.
        xcb_unmap_notify_event_t withdrawal{};
        withdrawal.response_type = XCB_UNMAP_NOTIFY;
        withdrawal.event = RootOf(connection);
        withdrawal.window = id;
        xcb_send_event(connection, 0, RootOf(connection), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&withdrawal));
        xcb_flush(connection);
    }

    void MapIfLost()
    {
        xcb_connection_t* connection = Connection();
        if (!connection || !window_->windowHandle() || !window_->windowHandle()->isVisible())
            return;
        const xcb_window_t id = IdOf(window_);
        if (Managed(connection, id))
            return;  // minimised, or about to be shown
        const TReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
        if (!attributes)
            return;
        if (attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
            // Mapped and withdrawn: lost only where the window manager left it on the root window.
            const TReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
            if (!tree || tree->parent != tree->root)
                return;
            xcb_unmap_window(connection, id);
        }
        // The window manager deleted the states when it withdrew the window:
        // it reads them again when it manages it anew.
        kept_();
        xcb_map_window(connection, id);
        xcb_flush(connection);
    }

    QWidget* window_;
    xcb_atom_t wmState_;
    std::function<void()> kept_;
};

}  // namespace

void KeepOffDesktop(QWidget* window, bool offTaskbar, bool withoutIcon)
{
    if (!Connection() || !(offTaskbar || withoutIcon))
        return;
    const auto keep = [window, offTaskbar, withoutIcon] {
        if (offTaskbar)
            KeepOffTaskbar(window);
        if (withoutIcon)
            RemoveWindowIcon(window);
    };
    keep();
    // Once per window.
    static const char* const watched = "spojomerDesktopWatched";
    if (!window->property(watched).toBool()) {
        window->setProperty(watched, true);
        new TDesktopWatch(window, keep);
    }
}

namespace {

// Keeps a window shown once it is back (KeepShownOnceBack); owned by the window.
class TComeBackWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TComeBackWatch(QWidget* window) : QObject(window), window_(window), wmState_(Atom(Connection(), "WM_STATE"))
    {
        qApp->installNativeEventFilter(this);
    }
    ~TComeBackWatch() override { qApp->removeNativeEventFilter(this); }

    // Still managed by the window manager now (a WM_STATE), it has not yet
    // handled the withdrawal that came before: until it has, a shown state
    // it writes is an old one.
    void Arm()
    {
        xcb_connection_t* connection = Connection();
        const auto state = Property(connection, IdOf(window_), wmState_, wmState_);
        phase_ = state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4 ? AwaitingWithdrawal : AwaitingShow;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" ||
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (phase_ != Off && property->window == IdOf(window_) && property->atom == wmState_) {
            const bool deleted = property->state == XCB_PROPERTY_DELETE;
            QMetaObject::invokeMethod(
                this, [this, deleted] { StateWritten(deleted); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void StateWritten(bool deleted)
    {
        xcb_connection_t* connection = Connection();
        if (phase_ == Off || !connection || !window_->windowHandle() || !window_->windowHandle()->isVisible()) {
            phase_ = Off;  // hidden again
            return;
        }
        if (deleted) {
            phase_ = AwaitingShow;  // withdrawn: what comes now is the new showing
            return;
        }
        if (!WindowManagerMinimised(window_)) {
            if (phase_ == AwaitingShow)
                phase_ = Off;  // shown: minimised from now on, it is the user's
            return;
        }
        // ICCCM: a client maps a minimised window again to have it shown.
        phase_ = AwaitingShow;
        xcb_map_window(connection, IdOf(window_));
        xcb_flush(connection);
    }

    QWidget* window_;
    xcb_atom_t wmState_;
    enum { Off, AwaitingWithdrawal, AwaitingShow } phase_ = Off;
};

}  // namespace

void KeepShownOnceBack(QWidget* window)
{
    if (!Connection())
        return;
    // One per window, made at its first coming back.
    OneOf<TComeBackWatch>(window, "spojomerComeBackWatch").Arm();
}

namespace {

// Tells when the window manager has handled all that came before a moment:
// it answers a request for the frame extents of a window of the program's
// own that is never shown once it has handled what came before the
// request (the window's own requests would go unanswered: icewm answers
// none for a window it manages). Owned by the application.
class TWindowManagerSync : public QObject, public QAbstractNativeEventFilter {
public:
    static TWindowManagerSync& Instance()
    {
        static TWindowManagerSync* sync = new TWindowManagerSync;
        return *sync;
    }

    // The count of answers that tells that the window manager has handled all before now.
    quint64 Request()
    {
        xcb_connection_t* connection = Connection();
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(connection, 0, RootOf(connection), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        return ++requested_;
    }
    quint64 Answered() const { return answered_; }
    xcb_window_t Window() const { return window_; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type == "xcb_generic_event_t" &&
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
            if (property->window == window_ && property->atom == frameExtents_ && property->state == XCB_PROPERTY_NEW_VALUE)
                ++answered_;
        }
        return false;
    }

private:
    TWindowManagerSync() : QObject(qApp), frameExtents_(Atom(Connection(), "_NET_FRAME_EXTENTS"))
    {
        xcb_connection_t* connection = Connection();
        window_ = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, RootOf(connection), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        qApp->installNativeEventFilter(this);
    }

    xcb_atom_t frameExtents_;
    xcb_window_t window_ = 0;
    quint64 requested_ = 0;
    quint64 answered_ = 0;
};

// Waits for the window manager to withdraw a window (WhenWithdrawn); owned by the window.
class TWithdrawalWait : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TWithdrawalWait(QWidget* window)
        : QObject(window), window_(window), wmState_(Atom(Connection(), "WM_STATE")),
          frameExtents_(Atom(Connection(), "_NET_FRAME_EXTENTS"))
    {
        qApp->installNativeEventFilter(this);
        // For a window manager that answers no request for frame extents.
        giveUp_.setSingleShot(true);
        giveUp_.setInterval(std::chrono::seconds(10));
        connect(&giveUp_, &QTimer::timeout, this, &TWithdrawalWait::Done);
    }
    ~TWithdrawalWait() override { qApp->removeNativeEventFilter(this); }

    void Wait(std::function<void()> then)
    {
        then_ = std::move(then);
        if (Withdrawn()) {
            Done();
            return;
        }
        // The window manager's answer to a request sent now comes once it
        // has handled all that came before, the hiding too. icewm, working
        // through a storm of requests on a busy machine, has been seen to
        // withdraw a window 9 s after it was hidden; and to hold one that it
        // had minimised so for good, dropping the synthetic UnmapNotify that
        // tells a window manager that a minimised window is withdrawn (it
        // is then mapped again: TDesktopWatch withdraws it anew if the
        // window manager shows it meanwhile).
        answer_ = TWindowManagerSync::Instance().Request();
        giveUp_.start();
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!then_ || type != "xcb_generic_event_t" ||
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == IdOf(window_) && property->atom == wmState_)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (then_ && Withdrawn())
                        Done();
                },
                Qt::QueuedConnection);
        else if (property->window == TWindowManagerSync::Instance().Window() && property->atom == frameExtents_)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (then_ && TWindowManagerSync::Instance().Answered() >= answer_)
                        Done();  // handled the hiding: withdrawn, or held minimised for good
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    bool Withdrawn() const { return !Managed(Connection(), IdOf(window_)); }

    void Done()
    {
        giveUp_.stop();
        if (const auto then = std::exchange(then_, {}))
            then();
    }

    QWidget* window_;
    xcb_atom_t wmState_;
    xcb_atom_t frameExtents_;
    quint64 answer_ = 0;  // the window manager's answer that tells it has handled the hiding
    QTimer giveUp_;
    std::function<void()> then_;
};

}  // namespace

void WhenWithdrawn(QWidget* window, std::function<void()> then)
{
    if (!Connection() || !window->internalWinId()) {
        then();
        return;
    }
    // One per window, made at its first withdrawal.
    OneOf<TWithdrawalWait>(window, "spojomerWithdrawalWait").Wait(std::move(then));
}

void WhenWindowManagerStateChanges(QWidget* window, std::function<void()> changed)
{
    if (xcb_connection_t* connection = Connection()) {
        WatchProperty(window, Atom(connection, "WM_STATE"), changed);
        WatchProperty(window, Atom(connection, "_NET_WM_STATE"), std::move(changed));
    }
}

void WhenMapped(QWidget* window, std::function<void()> mapped)
{
    if (Connection())
        new TWindowEventWatch(
            window,
            [](const xcb_generic_event_t& event, xcb_window_t id) {
                return (event.response_type & 0x7f) == XCB_MAP_NOTIFY &&
                       reinterpret_cast<const xcb_map_notify_event_t&>(event).window == id;
            },
            std::move(mapped));
}

namespace {

// Drops the activation requests (EWMH _NET_ACTIVE_WINDOW) that come back to
// the program: it selects the root window's structure events, and Qt sends
// its requests with that mask. Only the focus events of the X server, which
// the window manager directs, then tell Qt which window is active. Owned by
// the application; it is destroyed after the application's instance pointer
// is cleared, and the filter takes itself off the event dispatcher.
class TActivationEchoFilter : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TActivationEchoFilter(xcb_atom_t activeWindow) : QObject(qApp), activeWindow_(activeWindow)
    {
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        return (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
               static_cast<const xcb_client_message_event_t*>(message)->type == activeWindow_;
    }

private:
    xcb_atom_t activeWindow_;
};

}  // namespace

void FollowWindowManagerFocus()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    new TActivationEchoFilter(Atom(connection, "_NET_ACTIVE_WINDOW"));
}

void WhenFrameChanges(QWidget* window, std::function<void()> changed)
{
    if (xcb_connection_t* connection = Connection())
        WatchProperty(window, Atom(connection, "_NET_FRAME_EXTENTS"), std::move(changed));
}

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
enum : uint32_t { MwmHintsFunctions = 1 << 0, MwmFunctionAll = 1 << 0, MwmFunctionResize = 1 << 1 };

// Whether the window manager offers maximising the window, or says nothing
// of what it offers (a window it does not manage now).
bool OffersMaximising(xcb_connection_t* connection, xcb_window_t id)
{
    const auto reply = Property(connection, id, Atom(connection, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM);
    if (!reply || reply->format != 32)
        return true;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const QList<xcb_atom_t> actions(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
    return actions.isEmpty() || actions.contains(Atom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ")) ||
           actions.contains(Atom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT"));
}

bool Lists(xcb_connection_t* connection, xcb_window_t id, const char* property)
{
    const auto reply = Property(connection, id, Atom(connection, property), XCB_ATOM_ATOM);
    return reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) > 0;
}

// Asks the window manager to add states to a mapped window, or to remove
// them (EWMH _NET_WM_STATE: 1 adds, 0 removes).
void SetStates(xcb_connection_t* connection, xcb_window_t id, bool add, xcb_atom_t first, xcb_atom_t second = XCB_ATOM_NONE)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = add ? 1 : 0;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = 1;  // from a normal application
    xcb_send_event(connection, 0, RootOf(connection), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Whether resizing is kept out of the windows' Motif hints. A window manager
// that offers no maximising for a window the user may not resize (openbox,
// KWin) gets resizing back, for every window from then on: TForm gives a
// window its design size back when the user drags its border.
bool& ResizingRefused()
{
    static bool refused = true;
    return refused;
}

// Keeps resizing out of one window's Motif hints; owned by the window.
class TResizingRefusal : public QObject {
public:
    TResizingRefusal(QWidget* window, xcb_connection_t* connection)
        : QObject(window), window_(window), connection_(connection), hints_(Atom(connection, "_MOTIF_WM_HINTS")),
          allowedActions_(Atom(connection, "_NET_WM_ALLOWED_ACTIONS")), maximisedVert_(Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT")),
          maximisedHorz_(Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")), maximisedAtMapping_(window->isMaximized())
    {
        window->winId();
        WriteHints();
        WatchProperty(window, hints_, [this] { WriteHints(); });
        WatchProperty(window, allowedActions_, [this] { ReadAllowedActions(); });
        WatchProperty(window, Atom(connection, "_NET_WM_STATE"), [this] { ReadStates(); });
    }

private:
    void WriteHints()
    {
        const xcb_window_t id = IdOf(window_);
        const auto reply = Property(connection_, id, hints_, hints_);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4 * 5)
            return;
        const auto* fields = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        QList<uint32_t> hints(fields, fields + 5);
        if (!(hints[0] & MwmHintsFunctions)) {
            hints[0] |= MwmHintsFunctions;
            hints[1] = MwmFunctionAll;
        }
        // With "all", the functions listed are the ones taken away.
        if ((hints[1] & MwmFunctionAll) == ResizingRefused())
            hints[1] |= MwmFunctionResize;
        else
            hints[1] &= ~MwmFunctionResize;
        if (!std::equal(hints.cbegin(), hints.cend(), fields)) {
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, hints_, hints_, 32, uint32_t(hints.size()), hints.constData());
            xcb_flush(connection_);
        }
    }

    // The window manager lists what it offers for the window once it
    // manages it, and anew whenever the window's hints change.
    void ReadAllowedActions()
    {
        const xcb_window_t id = IdOf(window_);
        if (!Lists(connection_, id, "_NET_WM_ALLOWED_ACTIONS"))
            return;
        const bool offered = OffersMaximising(connection_, id);
        if (ResizingRefused() && !offered) {
            ResizingRefused() = false;
            // openbox keeps the maximised state a window was mapped with, but
            // not its size: asked anew once it offers maximising.
            maximiseWhenOffered_ = maximisedAtMapping_;
        }
        maximisedAtMapping_ = false;
        WriteHints();
        if (offered && std::exchange(maximiseWhenOffered_, false)) {
            // Restored first, so that the window manager takes the place
            // TForm gives the restored window as the one to restore to.
            maximiseWhenRestored_ = true;
            SetStates(connection_, id, false, maximisedVert_, maximisedHorz_);
        }
    }

    void ReadStates()
    {
        if (maximiseWhenRestored_ && !WindowManagerMaximised(window_)) {
            maximiseWhenRestored_ = false;
            SetStates(connection_, IdOf(window_), true, maximisedVert_, maximisedHorz_);
        }
    }

    QWidget* window_;
    xcb_connection_t* connection_;
    xcb_atom_t hints_;
    xcb_atom_t allowedActions_;
    xcb_atom_t maximisedVert_;
    xcb_atom_t maximisedHorz_;
    bool maximisedAtMapping_;
    bool maximiseWhenOffered_ = false;
    bool maximiseWhenRestored_ = false;
};

}  // namespace

void OfferMaximisingWithoutResizing(QWidget* window)
{
    if (xcb_connection_t* connection = Connection())
        new TResizingRefusal(window, connection);
}

bool WindowManagerMaximised(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->internalWinId())
        return false;
    const auto reply = Property(connection, xcb_window_t(window->winId()), Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const QList<xcb_atom_t> states(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
    return states.contains(Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ")) ||
           states.contains(Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT")) ||
           states.contains(Atom(connection, "_NET_WM_STATE_FULLSCREEN"));
}

bool WindowManagerMinimised(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->internalWinId())
        return window->isMinimized();
    const auto id = xcb_window_t(window->winId());
    enum : uint32_t { WithdrawnState = 0, IconicState = 3, StateHint = 1 << 1 };  // ICCCM WM_STATE, WM_HINTS
    const xcb_atom_t wmState = Atom(connection, "WM_STATE");
    if (const auto state = Property(connection, id, wmState, wmState);
        state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4) {
        const uint32_t value = *static_cast<const uint32_t*>(xcb_get_property_value(state.get()));
        if (value == IconicState)
            return true;
        if (value != WithdrawnState) {
            const auto states = Property(connection, id, Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
            if (!states || states->format != 32)
                return false;
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
            const QList<xcb_atom_t> list(atoms, atoms + xcb_get_property_value_length(states.get()) / 4);
            return list.contains(Atom(connection, "_NET_WM_STATE_HIDDEN"));
        }
    }
    // Not managed (yet): WM_HINTS flags, input, initial state, ...
    const auto hints = Property(connection, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) < 3 * 4)
        return false;
    const auto* fields = static_cast<const uint32_t*>(xcb_get_property_value(hints.get()));
    return (fields[0] & StateHint) && fields[2] == IconicState;
}

void ResizeInPlace(QWidget* window, QSize size)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->isVisible() || !window->internalWinId()) {
        window->resize(size);
        return;
    }
    // The X server counts device pixels; the program's sizes are scaled by the device pixel ratio (QT_SCALE_FACTOR).
    const QSize device = size * window->devicePixelRatio();
    const uint32_t values[] = {uint32_t(device.width()), uint32_t(device.height())};
    xcb_configure_window(connection, xcb_window_t(window->winId()), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
}

QSize ServerSize(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window->internalWinId())
        return window->size();
    const TReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_window_t(window->internalWinId())), nullptr));
    return reply ? QSize(reply->width, reply->height) / window->devicePixelRatio() : window->size();
}

QSize VirtualDesktopSize()
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return {};
    const TReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, RootOf(connection)), nullptr));
    // In the program's pixels, as Qt's screens give theirs.
    return reply ? QSize(reply->width, reply->height) / qGuiApp->devicePixelRatio() : QSize();
}

namespace {

// mutter and metacity give a dialog a taskbar entry, whatever it asks for,
// unless it is transient for a window they manage; a dialog of the program
// is transient for its group alone (Qt's client leader, a window never
// mapped). Typed a normal window, it keeps out of the taskbar as asked. The
// dialog's frame stays as Qt's Motif hints describe it: title and close
// button, no minimising or maximising. Qt writes the type only when it
// creates the window or its flags change.
void TypeAsNormalWindow(xcb_connection_t* connection, xcb_window_t id)
{
    const xcb_atom_t type = Atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    const auto reply = Property(connection, id, type, XCB_ATOM_ATOM);
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4 &&
        *static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get())) == normal)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, 1, &normal);
}

}  // namespace

void KeepOffTaskbar(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    TypeAsNormalWindow(connection, id);
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");

    // A window the window manager manages is given the state by a request;
    // any other carries it in the property the window manager reads when it
    // manages the window (Qt may hold a window shown that the window manager
    // has withdrawn, or hidden that it still manages).
    if (Managed(connection, id)) {
        SetStates(connection, id, true, skipTaskbar);
    } else {
        QList<xcb_atom_t> states;
        if (const auto reply = Property(connection, id, state, XCB_ATOM_ATOM); reply && reply->format == 32) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
            states = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
        }
        if (!states.contains(skipTaskbar)) {
            states.append(skipTaskbar);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                                states.constData());
        }
    }
    xcb_flush(connection);
}

void RemoveWindowIcon(QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    xcb_delete_property(connection, id, Atom(connection, "_NET_WM_ICON"));

    // WM_HINTS: flags first, then input, initial state, icon pixmap, icon window, ...
    enum : uint32_t { IconPixmapHint = 1 << 2, IconWindowHint = 1 << 3, IconMaskHint = 1 << 5 };
    if (const auto reply = Property(connection, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
        reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) >= 4) {
        const auto* fields = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        QList<uint32_t> hints(fields, fields + xcb_get_property_value_length(reply.get()) / 4);
        if (hints[0] & (IconPixmapHint | IconWindowHint | IconMaskHint)) {
            hints[0] &= ~(IconPixmapHint | IconWindowHint | IconMaskHint);
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, uint32_t(hints.size()),
                                hints.constData());
        }
    }
    xcb_flush(connection);
}
