// The CSV table of spojomer-solve: its reader and the solving and writing of
// its rows, on any bytes. The first byte of the input picks, by separate bits,
// the separator pair (SeparatorPair), the field separator, the quantity
// sought and how many bytes one read of the input takes (1 to 8 for every
// started kilobyte of the input, so that cells and line ends straddle the
// reads); the rest is the table.
//
// Checked for every input, against a plain reading of the same bytes:
//  - the table ends with ExitSolved or ExitLinkFailed, or with an EdgeError
//    of ExitInput whose message is one line naming the input;
//  - the output is whole lines only: the header (the input's column names
//    with the result columns added) and then one line per record read, each
//    with the input's cells in the columns not sought, and as many cells as
//    the header; a column "find" names the quantity sought in each row where
//    its cell is not empty;
//  - a table read to its end has one output line per record, and it ends
//    with ExitLinkFailed exactly when some line carries a message or no
//    results;
//  - afterwards the fault policy is in force and no fault flag is pending;
//  - every line written agrees with a fresh solve of the same cells through
//    the core (SolveLink on the main window's initial texts): the sought
//    cell, the four result cells and the messages. The fresh solve does not
//    see the cells as they are written: a cell that is a number by the number
//    syntax (NumberSyntax.h) goes in as its digits and exponent alone
//    ("2,5" as "25E-1"), with no decimal or group mark, and any other cell as
//    a text that is no number. So a reader of number texts that drops the
//    digits after the mark, or takes a group mark, answers a line differently.

#include "FuzzSupport.h"
#include "NumberSyntax.h"

#include "cli/CsvReader.h"
#include "cli/Quantities.h"
#include "cli/TableSolve.h"
#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/FloatEnvironment.h"
#include "Unit1/LinkSolver.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// The table's records as the format describes them, read in one piece; the
// records up to the first broken one, and whether one is broken.
struct PlainReading {
    Records Rows;
    bool Broken = false;
};

PlainReading ReadPlainly(const std::string& text, char separator)
{
    PlainReading reading;
    std::size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const auto endOfCell = [&](std::size_t at) {
        return at == text.size() || text[at] == separator || text[at] == '\n' || text[at] == '\r';
    };
    while (i < text.size()) {
        std::vector<std::string> cells;
        bool quoted = false;
        for (;;) {
            std::string cell;
            if (text[i] == '"') {
                quoted = true;
                ++i;
                for (;;) {
                    if (i == text.size()) {
                        reading.Broken = true;
                        return reading;
                    }
                    if (text[i] == '"' && (i + 1 == text.size() || text[i + 1] != '"'))
                        break;
                    if (text[i] == '"')
                        ++i;
                    cell += text[i++];
                }
                ++i;
                if (!endOfCell(i)) {
                    reading.Broken = true;
                    return reading;
                }
            } else {
                while (!endOfCell(i))
                    cell += text[i++];
            }
            cells.push_back(cell);
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        // One line end: CR, LF or CRLF.
        const bool carriageReturn = i < text.size() && text[i] == '\r';
        if (carriageReturn)
            ++i;
        if (i < text.size() && text[i] == '\n')
            ++i;
        if (!(cells.size() == 1 && cells[0].empty() && !quoted))
            reading.Rows.push_back(cells);
    }
    return reading;
}

// An in-memory file descriptor holding the bytes, read from its start.
int MemoryFile(const std::string& bytes)
{
    const int fd = memfd_create("table", MFD_CLOEXEC);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || lseek(fd, 0, SEEK_SET) != 0)
        Fail("the table can be put into a memory file", "memfd");
    return fd;
}

constexpr std::size_t kResultColumns = 5;

// A cell as the fresh solve reads it: a number by the syntax as "<digits>E<p>"
// of the same value, anything else as a text that is no number; nothing
// when the syntax leaves the answer open or p is beyond what an exponent
// can say.
std::optional<std::string> MarkFreeText(const std::string& cell, const std::string& decimalMark)
{
    switch (ExpectedVerdict(cell, decimalMark)) {
    case Verdict::NotANumber: return "x";
    case Verdict::Either: return std::nullopt;
    case Verdict::Number: break;
    }
    const NumberSyntax syntax = ReadNumberSyntax(cell, decimalMark);
    std::string digits = syntax.Digits.substr(std::min(syntax.Digits.find_first_not_of('0'), syntax.Digits.size()));
    long long p = syntax.Exponent - syntax.FractionDigits;
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++p;
    }
    const std::string sign = syntax.Negative ? "-" : "";
    if (digits.empty())
        return sign + "0";
    if (p < -4999 || p > 4999)
        return std::nullopt;
    return sign + digits + "E" + std::to_string(p);
}

// The main window's fields by number (Edit1..Edit11), its initial texts first.
class FieldTexts final : public TLinkFields {
public:
    std::string Texts[12];
    std::vector<std::string> Messages;
    bool Written = false;
    bool Red = false;

    FieldTexts()
    {
        for (const TLinkQuantity& quantity : LinkQuantities)
            Texts[Number(quantity.Field)] = quantity.InitialText;
    }

    static std::size_t Number(std::string_view name) { return static_cast<std::size_t>(std::atoi(std::string(name.substr(4)).c_str())); }

    std::string ReadField(const std::string& name) override { return Texts[Number(name)]; }
    void WriteField(const std::string& name, const std::string& text) override
    {
        Texts[Number(name)] = text;
        Written = true;
    }
    void SetEirpColor(TColor color) override { Red = color == TColor::clRed; }
    void Inform(const std::string& message) override { Messages.push_back(message); }
};

// The line a row must give: the sought cell and the result cells, from a
// fresh solve of the row's cells; nothing when a cell leaves it open.
std::optional<std::vector<std::string>> FreshLine(const std::vector<std::string>& cells, const std::vector<const Quantity*>& columns,
                                                  TSolveMode mode, const std::string& decimalMark)
{
    FieldTexts fields;
    const std::size_t sought = FieldTexts::Number(SoughtQuantity(mode).Field);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (columns[column] == nullptr)
            continue;  // the column "find"
        const std::size_t field = FieldTexts::Number(columns[column]->Field);
        if (field == sought)
            continue;
        const std::optional<std::string> text = MarkFreeText(cells[column], decimalMark);
        if (!text)
            return std::nullopt;
        fields.Texts[field] = *text;
    }
    fields.Texts[sought].clear();
    TLinkState state;
    try {
        SolveLink(state, mode, fields);
    } catch (const Exception& failure) {
        fields.Messages.push_back(WithFullStop(failure.Message()));
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    std::string messages;
    for (const std::string& message : fields.Messages)
        messages += (messages.empty() ? "" : kMessageSeparator) + message;
    if (!fields.Written)
        return std::vector<std::string>{"", "", "", "", "", messages};
    return std::vector<std::string>{fields.Texts[sought], fields.Texts[10], fields.Red ? "yes" : "no",
                                    fields.Texts[5],      fields.Texts[11], messages};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetArithmetic();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned char choice = data[0];
    NumberSeparators() = SeparatorPair(choice % kSeparatorPairs);
    static const char kFieldSeparators[] = {';', ',', '\t', '|'};
    const char separator = kFieldSeparators[(choice >> 3) % 4];
    if (NumberSeparators().DecimalMark == std::string(1, separator))
        return 0;  // refused on the command line
    const auto mode = static_cast<TSolveMode>((choice >> 5) % 4);
    const std::string table(reinterpret_cast<const char*>(data) + 1, size - 1);

    TableSource source;
    source.Fd = MemoryFile(table);
    source.Name = "table";
    source.Separator = separator;
    // Reads grow with the table: a read costs a system call, and on long
    // tables byte-sized reads made most of the time spent per input.
    source.ReadBytes = (1 + (choice >> 7) * 4 + (size % 4)) * (1 + size / 1024);

    char* written = nullptr;
    std::size_t writtenSize = 0;
    std::FILE* out = open_memstream(&written, &writtenSize);
    std::optional<ExitCode> ending;
    std::string error;
    try {
        ending = SolveTable(source, mode, LinkTexts{}, out);
    } catch (const EdgeError& e) {
        Require(e.Code() == ExitInput, "a table fails only as an input error", e.what());
        error = e.what();
        Require(error.rfind("table", 0) == 0 && error.find('\n') == std::string::npos, "an input error is one line naming the input",
                [&] { return Printable(error); });
    } catch (const std::exception& e) {
        Fail("only EdgeError leaves a table", e.what());
    }
    std::fclose(out);
    close(source.Fd);
    const std::string output(written, writtenSize);
    std::free(written);
    Require((CurrentFloatControl().X87 & 0x0F3F) == 0x033F && std::fetestexcept(kFaultFlags) == 0,
            "the fault policy is in force after a table", [&] { return Printable(error); });

    Require(output.empty() || output.back() == '\n', "the output is whole lines", [&] { return Printable(output); });
    const PlainReading input = ReadPlainly(table, separator);
    const PlainReading lines = ReadPlainly(output, separator);
    Require(!lines.Broken, "the output reads back as a table", [&] { return Printable(output); });
    if (ending)
        Require(!input.Broken && !input.Rows.empty(), "a table read to its end is well-formed", [&] { return Printable(table); });
    if (lines.Rows.empty()) {
        Require(!ending, "a table read to its end writes its header", [&] { return Printable(table); });
        return 0;
    }

    const std::vector<std::string>& header = input.Rows.at(0);
    const std::size_t width = header.size();
    Require(lines.Rows[0].size() == width + kResultColumns, "the header gains the result columns", [&] { return Printable(output); });
    const auto trimmed = [](std::string_view name) {
        name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
        name.remove_suffix(name.size() - std::min(name.find_last_not_of(' ') + 1, name.size()));
        return name;
    };
    // The column of each quantity, and the column "find" that names the
    // quantity sought in each row.
    std::size_t findColumn = width;
    std::vector<const Quantity*> columns;
    for (std::size_t column = 0; column < width; ++column) {
        const std::string_view name = trimmed(header[column]);
        if (name == "find") {
            Require(findColumn == width && lines.Rows[0][column] == "find", "the header names the input's quantities",
                    [&] { return Printable(output); });
            findColumn = column;
            columns.push_back(nullptr);
            continue;
        }
        const Quantity* quantity = FindQuantity(lines.Rows[0][column]);
        columns.push_back(quantity);
        Require(quantity != nullptr && name == quantity->Name, "the header names the input's quantities",
                [&] { return Printable(output); });
    }
    const auto columnOf = [&](TSolveMode sought) {
        for (std::size_t column = 0; column < width; ++column)
            if (columns[column] != nullptr && columns[column]->SoughtAs == sought)
                return column;
        return width;
    };
    const std::size_t soughtColumn = columnOf(mode);
    if (findColumn == width)
        Require(soughtColumn < width, "a written header holds the sought column", [&] { return Printable(output); });

    const std::size_t rows = lines.Rows.size() - 1;
    Require(rows < input.Rows.size(), "no more lines than records", [&] { return Printable(output); });
    if (ending)
        Require(rows == input.Rows.size() - 1, "a table read to its end has a line per record", [&] { return Printable(output); });
    bool anyFailed = false;
    for (std::size_t row = 1; row <= rows; ++row) {
        const std::vector<std::string>& line = lines.Rows[row];
        Require(line.size() == width + kResultColumns, "every line has the header's cells", [&] { return Printable(output); });
        // The row's own quantity sought, where its find cell names one.
        TSolveMode rowMode = mode;
        if (findColumn < width && !trimmed(input.Rows[row][findColumn]).empty()) {
            const Quantity* named = FindQuantity(trimmed(input.Rows[row][findColumn]));
            Require(named != nullptr && named->SoughtAs, "a written line seeks a quantity that can be sought",
                    [&] { return Printable(output); });
            rowMode = *named->SoughtAs;
        }
        const std::size_t rowSought = columnOf(rowMode);
        Require(rowSought < width, "a written line has a column for its quantity sought", [&] { return Printable(output); });
        for (std::size_t column = 0; column < width; ++column)
            if (column != rowSought)
                Require(line[column] == input.Rows[row][column], "a line keeps the input's cells", [&] { return Printable(output); });
        anyFailed = anyFailed || line[rowSought].empty() || !line.back().empty();

        const auto fresh = FreshLine(input.Rows[row], columns, rowMode, NumberSeparators().DecimalMark);
        if (!fresh)
            continue;
        const std::vector<std::string> written = {line[rowSought], line[width],     line[width + 1],
                                                  line[width + 2], line[width + 3], line[width + 4]};
        Require(written == *fresh, "a line agrees with a fresh solve of its cells", [&] {
            std::string details = "row " + std::to_string(row) + ":";
            for (std::size_t i = 0; i < written.size(); ++i)
                details += " [" + Printable(written[i]) + " | " + Printable((*fresh)[i]) + "]";
            return details + " (written | fresh)";
        });
    }
    if (ending)
        Require((*ending == ExitLinkFailed) == anyFailed, "the exit code says whether a row failed", [&] { return Printable(output); });
    return 0;
}
