// The drawings the windows show are recorded from their SVG sources at build
// time and replayed by the program; replayed, they must give the pixels the
// SVG renderer draws from the source, at every size a window asks for. The
// replay composes its scale with the recorded transforms and draws rounded
// rectangles as the paths they were recorded as, so antialiased edge pixels
// may differ by a level or two of 255; anything a drawing really changed
// (an element lost, a colour, a place or a size) differs by far more.

#include "app/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage FromSource(const QString& name, QSize size)
{
    QImage image = Blank(size);
    QSvgRenderer renderer(QStringLiteral(SPOJOMER_DRAWINGS_DIR "/") + name + QStringLiteral(".svg"));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage Replayed(const QString& name, QSize size)
{
    QImage image = Blank(size);
    QPainter painter(&image);
    PaintDrawing(painter, LoadDrawing(QStringLiteral(":/") + name + QStringLiteral(".picture")), QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

constexpr int kEdgeLevels = 2;  // the most a channel of an antialiased edge pixel may differ

// How far the images are apart: the pixels that differ and the largest
// difference of one channel.
struct Apart {
    int Pixels = 0;
    int Largest = 0;
};

Apart Compare(const QImage& expected, const QImage& actual)
{
    Apart apart;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = expected.pixel(x, y);
            const QRgb b = actual.pixel(x, y);
            if (a == b)
                continue;
            ++apart.Pixels;
            apart.Largest = std::max({apart.Largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    return apart;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void replayGivesTheSourcesPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scale");
        const char* const drawings[] = {"link_diagram", "signal_bars", "fresnel_zone", "program_icon",
                                        "window_icon",  "glyph_ok",    "glyph_close"};
        // 1: the design size; 1.25 to 2: larger window fonts and high-density screens.
        for (const char* drawing : drawings)
            for (double scale : {1.0, 1.25, 1.5, 2.0})
                QTest::addRow("%s at %g", drawing, scale) << QString::fromLatin1(drawing) << scale;
    }

    void replayGivesTheSourcesPixels()
    {
        QFETCH(QString, name);
        QFETCH(double, scale);
        const TDrawing drawing = LoadDrawing(QStringLiteral(":/") + name + QStringLiteral(".picture"));
        QVERIFY(!drawing.Natural.isEmpty());
        const QSize size = (QSizeF(drawing.Natural) * scale).toSize();
        const QImage expected = FromSource(name, size);
        const QImage actual = Replayed(name, size);
        QCOMPARE(actual.size(), expected.size());
        const Apart apart = Compare(expected, actual);
        QVERIFY2(apart.Largest <= kEdgeLevels,
                 qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(apart.Pixels).arg(apart.Largest)));
    }

    void naturalSizeIsTheSourcesSize()
    {
        QSvgRenderer source(QStringLiteral(SPOJOMER_DRAWINGS_DIR "/link_diagram.svg"));
        QCOMPARE(LoadDrawing(QStringLiteral(":/link_diagram.picture")).Natural, source.defaultSize());
        QCOMPARE(LoadDrawing(QStringLiteral(":/link_diagram.picture")).Natural, QSize(617, 305));
    }

    // Drawn at build time, the icons must be what the program would draw from
    // their recordings, pixel for pixel, at every size they hold.
    void iconsHoldTheirDrawingsAtTheirSizes_data()
    {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("sides");
        QTest::newRow("window icon") << WindowIcon() << QStringLiteral("window_icon") << QList<int>{16, 32};
        QTest::newRow("program icon") << ProgramIcon() << QStringLiteral("program_icon") << QList<int>{32, 64};
    }

    void iconsHoldTheirDrawingsAtTheirSizes()
    {
        QFETCH(QIcon, icon);
        QFETCH(QString, name);
        QFETCH(QList<int>, sides);
        QList<QSize> sizes;
        for (int side : sides)
            sizes.append(QSize(side, side));
        QCOMPARE(icon.availableSizes(), sizes);
        for (const QSize size : sizes) {
            const QImage drawn = RenderPicture(QStringLiteral(":/") + name + QStringLiteral(".picture"), size, 1.0).toImage();
            const QImage held = icon.pixmap(size, 1.0).toImage().convertToFormat(drawn.format());
            QCOMPARE(held.size(), size);
            const Apart apart = Compare(drawn, held);
            QVERIFY2(apart.Pixels == 0, qPrintable(QStringLiteral("%1 x %2: %3 pixels differ, by up to %4")
                                                       .arg(size.width())
                                                       .arg(size.height())
                                                       .arg(apart.Pixels)
                                                       .arg(apart.Largest)));
        }
    }

    void missingDrawingIsEmptyAndPaintsNothing()
    {
        const TDrawing drawing = LoadDrawing(QStringLiteral(":/no_such_drawing.picture"));
        QVERIFY(drawing.Natural.isEmpty());
        QImage image = Blank(QSize(8, 8));
        QPainter painter(&image);
        PaintDrawing(painter, drawing, QRectF(0, 0, 8, 8));
        painter.end();
        QCOMPARE(image, Blank(QSize(8, 8)));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
