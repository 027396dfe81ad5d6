// Both boxes at twice the scale (QT_SCALE_FACTOR=2 on a 1280 x 1024 screen,
// so 640 x 512 in the program's pixels): a message that fits in half the
// screen stands on one line, a longer one wraps at half the screen, and text
// and OK stand centred in the box. Read from a grab of the box.

#include "BoxAnswerer.h"

#include "app/Application.h"
#include "app/MessageBoxes.h"
#include "numbers/Exceptions.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

// The ink of the pixels inside an area: those that differ from the colour at its top-left corner.
QRect InkBounds(const QImage& image, const QRect& area)
{
    const QColor background = image.pixelColor(area.topLeft());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

struct TSeen {
    QString problems;
    int lines = 0;
};

// Looks at the box while it is up: the lines of its text and how they and
// the OK button stand in it.
TSeen Look(QMessageBox* box)
{
    TSeen seen;
    QStringList problems;
    const qreal ratio = box->devicePixelRatioF();
    const QImage image = box->grab().toImage();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* ok = box->buttons().value(0);
    if (!label || !ok)
        return {"no text label or no button", 0};

    const auto toImage = [&](QWidget* widget) {
        const QRect r(widget->mapTo(box, QPoint(0, 0)), widget->size());
        return QRect((r.topLeft() * ratio), (r.size() * ratio)) & image.rect();
    };
    const QRect text = InkBounds(image, toImage(label));
    const int lineHeight = int(label->fontMetrics().lineSpacing() * ratio);
    seen.lines = (text.height() + lineHeight / 2) / lineHeight;
    // Never wider than half the screen, margins aside.
    const int halfScreen = int(box->screen()->geometry().width() / 2 * ratio);
    if (text.width() > halfScreen)
        problems << QStringLiteral("text %1 px wide, half the screen is %2").arg(text.width()).arg(halfScreen);
    // In the information box the text is centred between the box's edges,
    // and so is OK; the error box keeps the system box's own arrangement.
    if (box->icon() != QMessageBox::NoIcon) {
        seen.problems = problems.join(u'\n');
        return seen;
    }
    const int left = text.left();
    const int right = image.width() - 1 - text.right();
    if (std::abs(left - right) > 2 * ratio)
        problems << QStringLiteral("text not centred: %1 px left of it, %2 px right").arg(left).arg(right);
    const QRect button = toImage(ok);
    const int buttonLeft = button.left();
    const int buttonRight = image.width() - 1 - button.right();
    if (std::abs(buttonLeft - buttonRight) > 2 * ratio)
        problems << QStringLiteral("OK not centred: %1 px left of it, %2 px right").arg(buttonLeft).arg(buttonRight);
    seen.problems = problems.join(u'\n');
    return seen;
}

}  // namespace

class TestBoxScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication(*qApp);
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 640);
    }

    void messageStandsOnItsLinesCentred_data()
    {
        QTest::addColumn<bool>("errorBox");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lines");
        QTest::newRow("information box, fits half the screen: one line")
            << false << QStringLiteral("Vstpné parametre musia byť kladné čísla!") << 1;
        QTest::newRow("information box, wider than half the screen: wrapped at it")
            << false << QStringLiteral("Do políčoka pre zisk vysielacej antény musíte zadať číslo!") << 2;
        QTest::newRow("error box, fits half the screen: one line")
            << true << QStringLiteral("Frekvencia musí byť kladné reálne číslo!") << 1;
    }

    void messageStandsOnItsLinesCentred()
    {
        QFETCH(bool, errorBox);
        QFETCH(QString, message);
        QFETCH(int, lines);
        TBoxAnswerer answerer;
        TSeen seen;
        answerer.whileShown = [&](QMessageBox* box) { seen = Look(box); };
        if (errorBox)
            ShowErrorBox(Exception(message.toStdString()));
        else
            ShowInfoMessage(message.toStdString());
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY2(seen.problems.isEmpty(), qPrintable(seen.problems));
        QCOMPARE(seen.lines, lines);
    }
};

QTEST_MAIN(TestBoxScale)
#include "tst_boxscale.moc"
