// The application's style: everything as the platform's style draws it, and a
// menu bar that keeps the image format plugins out of memory.

#include "app/ProgramStyle.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

// Checks that the installed program style draws icons and a menu bar pixel for pixel like the
// platform's style, and that showing a menu bar loads no image format plugin. The platform style's
// name is saved before InstallProgramStyle runs, and the comparing slots create a fresh style from
// it. The plugin check searches the process's memory map, so it needs Linux's /proc, and its slot
// must stay ahead of those that fetch icons.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Aborts instead of returning false, which would pass for "no plugin loaded".
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

QImage IconImage(const QStyle* style, QStyle::StandardPixmap which)
{
    // A fixed size and a pixel ratio of 1.0 keep the images independent of the screen's scale.
    return style->standardIcon(which).pixmap(QSize(32, 32), 1.0).toImage();
}

}  // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must be read before the next line, after which the application's style is a different
        // one.
        platformStyle_ = QApplication::style()->name();
        InstallProgramStyle();
    }

    // First: nothing else in this process may have read an image before it.
    void menuBarLeavesImagePluginsUnloaded()
    {
        // Makes sure the later check can blame the menu bar: a plugin loaded earlier would fail
        // here.
        QVERIFY(!ImagePluginLoaded());
        QWidget window;
        auto* bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral(" Súbor "))->addAction(QStringLiteral("Koniec !"));
        bar->addAction(QStringLiteral(" Pomoc "));
        window.resize(300, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Forces the bar to be painted now, whatever the window system has already asked for.
        bar->grab();
        QVERIFY(!ImagePluginLoaded());
    }

    void iconsAsThePlatformStyleDrawsThem_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("which");
        QTest::newRow("deferred horizontal extension") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("deferred vertical extension") << QStyle::SP_ToolBarVerticalExtensionButton;
        QTest::newRow("passed through: message box warning") << QStyle::SP_MessageBoxWarning;
        QTest::newRow("passed through: dialog close") << QStyle::SP_DialogCloseButton;
    }

    void iconsAsThePlatformStyleDrawsThem()
    {
        QFETCH(QStyle::StandardPixmap, which);
        const std::unique_ptr<QStyle> platform(QStyleFactory::create(platformStyle_));
        // The factory returns null for a name it does not know.
        QVERIFY(platform);
        const QIcon icon = QApplication::style()->standardIcon(which);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.actualSize(QSize(32, 32)), platform->standardIcon(which).actualSize(QSize(32, 32)));
        QCOMPARE(IconImage(QApplication::style(), which), IconImage(platform.get(), which));
    }

    void menuBarDrawnAsByThePlatformStyle()
    {
        const std::unique_ptr<QStyle> platform(QStyleFactory::create(platformStyle_));
        // With a null style the bar uses the application's. setStyle takes no ownership, so the
        // platform style must outlive the bar, which is gone when the lambda returns.
        const auto grabMenuBar = [](QStyle* style) {
            QMenuBar bar;
            if (style)
                bar.setStyle(style);
            bar.addMenu(QStringLiteral(" Súbor "));
            bar.addAction(QStringLiteral(" Výpočet FZ "));
            // The height comes from the style in use, so a difference in metrics also makes the
            // images unequal.
            bar.resize(240, bar.sizeHint().height());
            return bar.grab().toImage();
        };
        const QImage drawn = grabMenuBar(nullptr);
        // Two null images would compare equal and prove nothing.
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, grabMenuBar(platform.get()));
    }

private:
    // Kept as a name because Qt deletes the previous application style when a new one is set.
    QString platformStyle_;
};

QTEST_MAIN(TestProgramStyle)
#include "tst_programstyle.moc"
