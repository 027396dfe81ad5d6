// The CSV line of spojomer-solve's tables against the quoting rule written
// out plainly: a cell is quoted when it holds the separator, a quote or a
// line break, or begins or ends with a blank, and a quote inside is doubled.
// The line checks eight bytes at a time in pieces that overlap, so each byte
// that matters is tried at every position of cells of every length up to
// three words, and next to bytes that do not matter.

#include "cli/CsvCells.h"

#include <QtTest>

#include <string>

namespace {

std::string QuotedByRule(const std::string& cell, char separator)
{
    const bool quote = !cell.empty() && (cell.front() == ' ' || cell.back() == ' ' || cell.find(separator) != std::string::npos ||
                                         cell.find_first_of("\"\n\r") != std::string::npos);
    if (!quote)
        return cell;
    std::string text = "\"";
    for (const char c : cell) {
        if (c == '"')
            text += '"';
        text += c;
    }
    return text + '"';
}

}  // namespace

class TestCsvLine : public QObject {
    Q_OBJECT

private slots:
    void byteAtEveryPlace_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<char>("byte");
        QTest::newRow("the separator ;") << ';' << ';';
        QTest::newRow("the separator ,") << ',' << ',';
        QTest::newRow("the separator tab") << '\t' << '\t';
        QTest::newRow("the other separator, not quoted") << ';' << ',';
        QTest::newRow("quote") << ';' << '"';
        QTest::newRow("line feed") << ';' << '\n';
        QTest::newRow("carriage return") << ',' << '\r';
        QTest::newRow("tab, not quoted") << ';' << '\t';
        QTest::newRow("other control byte, not quoted") << ';' << '\x1F';
        QTest::newRow("zero byte, not quoted") << ',' << '\0';
        QTest::newRow("blank") << ';' << ' ';
        QTest::newRow("byte of a UTF-8 character, not quoted") << ';' << '\xA2';
        QTest::newRow("byte 0xBB (; with the high bit), not quoted") << ';' << '\xBB';
        QTest::newRow("byte 0xA2 (quote with the high bit), not quoted") << ',' << '\xA2';
        QTest::newRow("exclamation mark (next to the quote), not quoted") << ';' << '!';
    }
    void byteAtEveryPlace()
    {
        QFETCH(char, separator);
        QFETCH(char, byte);
        for (const char filler : {'a', '\xC3', '!'}) {
            for (std::size_t length = 1; length <= 24; ++length) {
                for (std::size_t at = 0; at < length; ++at) {
                    std::string cell(length, filler);
                    cell[at] = byte;
                    CsvLine line(separator);
                    line.Cell("x");
                    line.Append(cell);
                    line.Put('\n');
                    const std::string expected = "x" + std::string(1, separator) + QuotedByRule(cell, separator) + "\n";
                    QCOMPARE(std::string(line.Text()), expected);
                    // A cell the caller knows to hold none of the bytes that need quotes.
                    if (byte != separator && byte != '"' && byte != '\n' && byte != '\r') {
                        CsvLine plain(separator);
                        plain.PlainCell(cell);
                        QCOMPARE(std::string(plain.Text()), QuotedByRule(cell, separator) + separator);
                    }
                }
            }
        }
    }

    // Many cells of one long line, past the buffer's first size.
    void longLine()
    {
        CsvLine line(';');
        std::string expected;
        for (int i = 0; i < 500; ++i) {
            const std::string cell = i % 7 == 0 ? "a\"b" : std::string(static_cast<std::size_t>(i % 19), 'd');
            line.Cell(cell);
            expected += QuotedByRule(cell, ';') + ';';
        }
        QCOMPARE(std::string(line.Text()), expected);
        line.Clear();
        line.Put("messages");
        QCOMPARE(std::string(line.Text()), std::string("messages"));
    }
};

QTEST_APPLESS_MAIN(TestCsvLine)
#include "tst_csvline.moc"
