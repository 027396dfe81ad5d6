// The unit conversions without their window: each conversion reads and writes
// exactly the fields its table row declares (spojomer-solve names its options
// and columns after that table), in the declared order.

#include "RecordedFields.h"

#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"
#include "Unit4/UnitConversion.h"

#include <QtTest>

#include <map>
#include <string>

Q_DECLARE_METATYPE(TConversion)

namespace {

QStringList Names(const auto& fields)
{
    QStringList names;
    for (const char* field : fields)
        if (field != nullptr)
            names << QString::fromLatin1(field);
    return names;
}

}  // namespace

class TestUnitConversion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ResetArithmetic();
        NumberSeparators() = TNumberSeparators{",", " "};
    }

    void everyConversionKeepsToItsTableRow_data()
    {
        QTest::addColumn<int>("row");
        const auto conversions = Conversions();
        for (std::size_t row = 0; row < conversions.size(); ++row)
            QTest::addRow("%s", ConversionQuantity(conversions[row].Reads[0]).Name.data()) << int(row);
    }

    void everyConversionKeepsToItsTableRow()
    {
        QFETCH(int, row);
        const TConversionFields& conversion = Conversions()[std::size_t(row)];
        TRecordedFields fields;
        for (const char* input : conversion.Reads)
            if (input != nullptr)
                fields.Texts[input] = std::string(1, '3');
        Convert(conversion.Conversion, fields);

        QCOMPARE(fields.Messages, QStringList());
        QCOMPARE(fields.WrittenFields(), Names(conversion.Writes));
        // ERP and EIRP in W read the dBW texts just written back; nothing else is read.
        QStringList inputs = fields.Reads;
        inputs.removeIf([&](const QString& name) { return fields.WrittenFields().contains(name); });
        QCOMPARE(inputs, Names(conversion.Reads));
        QVERIFY(inputs.size() == fields.Reads.size() || conversion.Conversion == TConversion::ErpEirp);

        // Every field has its own name and unit.
        for (const QString& field : fields.Reads + fields.WrittenFields())
            QVERIFY(!ConversionQuantity(field.toStdString()).Name.empty());
    }

    // A field that holds no number stops the conversion before any write.
    void notANumberWritesNothing()
    {
        for (const TConversionFields& conversion : Conversions()) {
            TRecordedFields fields;
            Convert(conversion.Conversion, fields);
            QCOMPARE(fields.Writes, QStringList());
            QCOMPARE(fields.Messages.size(), 1);
        }
    }
};

QTEST_APPLESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
