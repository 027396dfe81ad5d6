// The Fresnel zone calculation without its window: the fields are read in
// the order l1, l2, f, n and not one past the first that fails, which the
// window can show only through the box that comes up.

#include "RecordedFields.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/NumberText.h"
#include "Unit5/FresnelZone.h"

#include <QtTest>

#include <map>
#include <string>

class TestFresnelZone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ResetArithmetic();
        // Decimal comma and grouping space, which the expected texts such as 9,6825 rely on.
        NumberSeparators() = TNumberSeparators{",", " "};
    }

    void readsStopAtTheFirstFieldThatFails_data()
    {
        QTest::addColumn<QStringList>("texts");  // l1, l2, f, n
        QTest::addColumn<QStringList>("reads");
        QTest::addColumn<QString>("failure");  // "inform", "domain" or "" with the two writes
        QTest::addColumn<QStringList>("writes");

        QTest::newRow("all positive: bn, then bn max")
            << QStringList{"1000", "3000", "2400", "1"} << QStringList{"Edit1", "Edit2", "Edit3", "Edit4"} << ""
            << QStringList{"Edit6=9,6825", "Edit5=11,1803"};
        // The zeros after the word would each raise a domain failure, so a read too many shows in
        // the log and a wrong order in the kind of failure as well.
        QTest::newRow("l1 a word") << QStringList{"abc", "0", "0", "0"} << QStringList{"Edit1"} << "inform" << QStringList{};
        QTest::newRow("l1 zero") << QStringList{"0", "abc", "abc", "abc"} << QStringList{"Edit1"} << "domain" << QStringList{};
        QTest::newRow("l2 negative") << QStringList{"5", "-5", "abc", "abc"} << QStringList{"Edit1", "Edit2"} << "domain" << QStringList{};
        QTest::newRow("f empty") << QStringList{"5", "5", "", "0"} << QStringList{"Edit1", "Edit2", "Edit3"} << "inform" << QStringList{};
        QTest::newRow("n zero") << QStringList{"5", "5", "2400", "0"} << QStringList{"Edit1", "Edit2", "Edit3", "Edit4"} << "domain"
                                << QStringList{};
    }

    void readsStopAtTheFirstFieldThatFails()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, reads);
        QFETCH(QString, failure);
        QFETCH(QStringList, writes);
        TRecordedFields fields;
        const auto inputs = FresnelQuantities;
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY(inputs[std::size_t(i)].Input);
            fields.Texts[inputs[std::size_t(i)].Field] = texts[i].toStdString();
        }
        QString raised;
        try {
            ComputeFresnelZone(fields);
        } catch (const Exception& e) {
            raised = QString::fromStdString(e.Message());
        }
        QCOMPARE(fields.Reads, reads);
        QCOMPARE(fields.Writes, writes);
        const QString message = QString::fromUtf8(FresnelInputsMessage);
        QCOMPARE(fields.Messages, failure == "inform" ? QStringList{message} : QStringList{});
        QCOMPARE(raised, failure == "domain" ? message : QString());
    }

    // The two results in the order written, as the quantity table lists them;
    // the frequency and the zone number as the window starts (2400 MHz, 1).
    void resultsAreWrittenInTheTablesOrder()
    {
        TRecordedFields fields;
        for (const TFresnelQuantity& quantity : FresnelQuantities)
            if (quantity.Input)
                fields.Texts[quantity.Field] = *quantity.InitialText == '\0' ? std::string("500") : std::string(quantity.InitialText);
        ComputeFresnelZone(fields);
        QStringList results;
        for (const TFresnelQuantity& quantity : FresnelQuantities)
            if (!quantity.Input)
                results << QString::fromLatin1(quantity.Field) + QStringLiteral("=5,5902");
        QCOMPARE(fields.Writes, results);
    }
};

// Needs no application object, as the calculation runs on the port alone and opens no window.
QTEST_APPLESS_MAIN(TestFresnelZone)
#include "tst_fresnelzone.moc"
