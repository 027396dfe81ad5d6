/*
 * Places windows and boxes by the geometry of the screens, and moves visible windows back when a
 * change of monitors leaves them out of sight. The placing functions ask for the list of non-empty
 * screens anew at each call, so they hold no state that could go stale, and fall back on the
 * virtual desktop when that list is empty. The watch at the end applies the same functions to the
 * top-level windows after screen changes.
 */
#include "Placement.h"

#include "X11Desktop.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {

// The monitors that show something.
QList<QRect> MonitorAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        if (!screen->geometry().isEmpty())
            areas << screen->geometry();
    return areas;
}

// Where windows go when no monitor shows anything: the virtual desktop, or
// at least a place at the desktop's top left that a window fits into.
QRect VirtualDesktop()
{
    const QSize desktop = VirtualDesktopSize();
    if (!desktop.isEmpty())
        return QRect(QPoint(0, 0), desktop);
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all |= screen->virtualGeometry();
    return all.isEmpty() ? QRect(0, 0, 640, 480) : all;
}

QRect PrimaryMonitor()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary && !primary->geometry().isEmpty())
        return primary->geometry();
    const QList<QRect> areas = MonitorAreas();
    return areas.isEmpty() ? VirtualDesktop() : areas.first();
}

qint64 Overlap(const QRect& a, const QRect& b)
{
    const QRect common = a & b;
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

qint64 SquaredDistance(QPoint a, QPoint b)
{
    // The squares are formed in 64 bits. Distances are only compared with each other, so no root
    // is needed.
    const qint64 dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

int KeptInside(int start, int length, int areaStart, int areaLength)
{
    // The lower bound is applied last and wins. In an area from 0 of length 1920, a window of 400
    // at 2500 goes to 1520; one of 2000 would go to -80 and is put at 0, its far end sticking out.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QRect DesktopArea()
{
    // The bounding rectangle of the monitors, which can include spots that none of them covers.
    QRect desktop;
    for (const QRect& area : MonitorAreas())
        desktop |= area;
    return desktop.isEmpty() ? VirtualDesktop() : desktop;
}

QRect MonitorAreaOf(const QWidget* window)
{
    const QList<QRect> areas = MonitorAreas();
    if (areas.isEmpty())
        return VirtualDesktop();
    if (window) {
        const QRect outer = window->frameGeometry();
        const auto most = std::max_element(areas.cbegin(), areas.cend(),
                                           [&](const QRect& a, const QRect& b) { return Overlap(a, outer) < Overlap(b, outer); });
        // The search yields a monitor even if all overlaps are 0, hence this check before its
        // answer is used.
        if (Overlap(*most, outer) > 0)
            return *most;
    }
    return PrimaryMonitor();
}

QPoint CentredIn(const QRect& area, QSize outerSize)
{
    // For an area 800 wide, a box of 600 is offset by 100; one of 1000 would get -100 and is held
    // at 0, so its top left stays in view.
    return area.topLeft() +
           QPoint(std::max(0, (area.width() - outerSize.width()) / 2), std::max(0, (area.height() - outerSize.height()) / 2));
}

bool IsOnSomeMonitor(const QRect& outer)
{
    const QList<QRect> areas = MonitorAreas();
    if (areas.isEmpty())
        return outer.intersects(VirtualDesktop());
    return std::any_of(areas.cbegin(), areas.cend(), [&](const QRect& area) { return area.intersects(outer); });
}

QPoint BroughtInside(const QRect& outer)
{
    QList<QRect> areas = MonitorAreas();
    if (areas.isEmpty())
        areas << VirtualDesktop();
    QRect nearest = areas.first();
    qint64 distance = LLONG_MAX;
    for (const QRect& area : std::as_const(areas)) {
        // Nearness is taken between centres, not edges; on a tie the earlier monitor stays.
        if (const qint64 d = SquaredDistance(area.center(), outer.center()); d < distance) {
            distance = d;
            nearest = area;
        }
    }
    return QPoint(KeptInside(outer.x(), outer.width(), nearest.x(), nearest.width()),
                  KeptInside(outer.y(), outer.height(), nearest.y(), nearest.height()));
}

namespace {

// Looks at the windows once the monitors have settled: a change of outputs
// comes as several announcements in a row.
class TMonitorWatch : public QObject {
public:
    explicit TMonitorWatch(QApplication& app) : QObject(&app)
    {
        settle_.setSingleShot(true);
        // With an interval of 0 the timer fires once control is back in the event loop, and
        // starting it again while it is pending still gives a single pass.
        settle_.setInterval(0);
        connect(&settle_, &QTimer::timeout, this, &TMonitorWatch::BringWindowsInside);
        connect(&app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            // A screen added later needs its own connection for size changes; the loop below
            // covers only those present now.
            Watch(screen);
            settle_.start();
        });
        connect(&app, &QGuiApplication::screenRemoved, this, [this] { settle_.start(); });
        connect(&app, &QGuiApplication::primaryScreenChanged, this, [this] { settle_.start(); });
        for (QScreen* screen : QGuiApplication::screens())
            Watch(screen);
    }

private:
    void Watch(QScreen* screen)
    {
        connect(screen, &QScreen::geometryChanged, this, [this] { settle_.start(); });
    }

    static void BringWindowsInside()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Popups, tool tips and other window types are left alone, as are windows whose state
            // decides their place.
            if (!window->isVisible() || window->isMinimized() || window->isMaximized() || window->isFullScreen() ||
                (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
                continue;
            // The outer rectangle fits here because moving a top-level window also sets the
            // position of its frame.
            const QRect outer = window->frameGeometry();
            if (!IsOnSomeMonitor(outer))
                window->move(BroughtInside(outer));
        }
    }

    QTimer settle_;
};

}  // namespace

void KeepWindowsOnMonitors(QApplication& app)
{
    // The application owns the watch as its parent and deletes it.
    new TMonitorWatch(app);
}
