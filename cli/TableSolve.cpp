#include "TableSolve.h"

#include "CsvCells.h"
#include "CsvReader.h"
#include "ExactValues.h"
#include "ShortestDecimal.h"
#include "Utf8.h"
#include "Wording.h"

#include "numbers/NumberText.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// The columns the output adds after the input's own; with exact values, the
// value columns come before the messages.
constexpr std::string_view kResultColumns[] = {LinkQuantityOf("EIRP").Name, "eirp-above-limit", LinkQuantityOf("TS").Name,
                                               LinkQuantityOf("b1max").Name};
// The results with an exact value (--values), after the sought quantity's.
constexpr std::string_view kValuedResults[] = {LinkQuantityOf("EIRP").Name, LinkQuantityOf("TS").Name, LinkQuantityOf("b1max").Name};
constexpr std::string_view kFindColumn = "find";

std::string AllNames()
{
    std::string names;
    for (const Quantity& quantity : Quantities())
        names += (names.empty() ? "" : ", ") + std::string(quantity.Name);
    return names + ", and find for the quantity sought in each row";
}

std::string SeekableNames()
{
    std::string names;
    for (const Quantity& quantity : Quantities())
        if (quantity.SoughtAs)
            names += (names.empty() ? "" : ", ") + std::string(quantity.Name);
    return names;
}

// For a header read whole as one cell: the separator that would split it
// into known column names, or 0.
char LikelySeparator(std::string_view header, char used)
{
    // With a comma in use, a single cell that begins transmit-power; is cut at the semicolon, and
    // the known name in front of it is enough to suggest the semicolon.
    for (const char candidate : {';', ',', '\t', '|', ':'}) {
        if (candidate == used || header.find(candidate) == std::string_view::npos)
            continue;
        const std::string_view first = TrimBlanks(header.substr(0, header.find(candidate)));
        if (FindQuantity(first) != nullptr || first == kFindColumn)
            return candidate;
    }
    return 0;
}

std::string SeparatorName(char separator)
{
    if (separator == '\t')
        return "'\\t'";
    return std::string{'\'', separator, '\''};
}

// Works by pointer distance, so the reference must be to an element of Quantities() itself, not to
// a copy of one.
std::size_t IndexOf(const Quantity& quantity)
{
    return static_cast<std::size_t>(&quantity - Quantities().data());
}

class Table {
public:
    Table(RowSource& rows, TSolveMode mode, const LinkTexts& defaults, const TableOutput& output)
        : rows_(rows), separator_(output.Separator), values_(output.Values), mode_(mode), texts_(defaults), out_(output.Out)
    {
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (texts_[i])
                defaults_[i] = *texts_[i];
    }

    ExitCode Run()
    {
        if (!rows_.NextViews(cells_))
            throw EdgeError(ExitInput, rows_.Source() + " is empty; a header naming the quantities is expected");
        ReadHeader();
        WriteHeader();
        bool anyFailed = false;
        while (rows_.NextViews(cells_)) {
            CheckRow();
            const TSolveMode mode = RowMode();
            LinkTextViews texts = defaults_;
            for (std::size_t column = 0; column < columns_.size(); ++column)
                if (columns_[column] != kFind)
                    texts[columns_[column]] = cells_[column];
            const LinkSolution& solution = solver_.Solve(texts, mode);
            anyFailed = anyFailed || solution.Failed();
            WriteRow(solution);
        }
        return anyFailed ? ExitLinkFailed : ExitSolved;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kFind = static_cast<std::size_t>(-2);  // the column "find"

    [[noreturn]] void Fail(std::size_t column, const std::string& what) const
    {
        throw EdgeError(ExitInput,
                        rows_.Source() + ", row " + std::to_string(rows_.Row()) + ", column " + std::to_string(column + 1) + ": " + what);
    }

    void CheckUtf8() const
    {
        // Nearly every row is ASCII throughout, which the reader may know
        // already, or one pass over its bytes shows.
        if (rows_.AsciiRecord())
            return;
        unsigned char any = 0;
        for (const std::string_view cell : cells_)
            for (const char c : cell)
                any |= static_cast<unsigned char>(c);
        if (any < 0x80)
            return;
        for (std::size_t column = 0; column < cells_.size(); ++column)
            if (const auto at = FirstInvalidUtf8Byte(cells_[column]))
                Fail(column, "not valid UTF-8 (byte " + std::to_string(*at + 1) + " of the cell)");
    }

    // Fills columns_ (column to quantity) and columnOf_ (quantity to column) side by side.
    // columns_ gets one entry per header cell, find included, so its length is the width CheckRow
    // demands of later rows.
    void ReadHeader()
    {
        CheckUtf8();
        std::size_t findAt = 0;  // column + 1
        for (std::size_t column = 0; column < cells_.size(); ++column) {
            const std::string_view name = TrimBlanks(cells_[column]);
            if (name == kFindColumn) {
                if (findAt != 0)
                    Fail(column,
                         "find names a column twice (columns " + std::to_string(findAt) + " and " + std::to_string(column + 1) + ")");
                findAt = column + 1;
                findColumn_ = column;
                columns_.push_back(kFind);
                continue;
            }
            const Quantity* quantity = FindQuantity(name);
            if (quantity == nullptr) {
                std::string what = "unknown quantity " + Quoted(name) + " in the header; the columns are named " + AllNames();
                // Only a header that came in as one cell suggests a wrong separator; otherwise
                // likely is 0 and the hint is left out.
                if (const char likely = cells_.size() == 1 ? LikelySeparator(name, separator_) : 0)
                    what += "; the cells seem to be separated by " + SeparatorName(likely) + " (--field-separator " +
                            SeparatorName(likely) + ")";
                Fail(column, what);
            }
            const std::size_t index = IndexOf(*quantity);
            if (columnOf_[index] != kNone)
                Fail(column, std::string(name) + " names a column twice (columns " + std::to_string(columnOf_[index] + 1) + " and " +
                                 std::to_string(column + 1) + ")");
            // Thrown here and not through Fail because the clash involves an option, which is
            // reported with ExitUsage in place of ExitInput.
            if (texts_[index])
                throw EdgeError(ExitUsage, rows_.Source() + ", row " + std::to_string(rows_.Row()) + ", column " +
                                               std::to_string(column + 1) + ": " + std::string(name) +
                                               " is a column of the header and given by --" + std::string(name) + " as well");
            columnOf_[index] = column;
            columns_.push_back(index);
        }
        // Without a find column each row seeks mode_, so its missing column is known now, before
        // any output. With one, the quantity can differ by row and RowMode has to check.
        if (findColumn_ == kNone && columnOf_[IndexOf(SoughtQuantity(mode_))] == kNone) {
            const Quantity& sought = SoughtQuantity(mode_);
            throw EdgeError(ExitInput, rows_.Source() + ", row " + std::to_string(rows_.Row()) + ": the header has no column " +
                                           std::string(sought.Name) + " for the quantity sought (--find " + std::string(sought.Name) +
                                           ") to be written into");
        }
        // One value column for each quantity a row may seek.
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            // With a find column, each seekable quantity in the header gets a value column;
            // without one, just the quantity of mode_ does. kFind is tested first because it is no
            // index into Quantities().
            const std::size_t index = columns_[column];
            if (index != kFind && Quantities()[index].SoughtAs && (findColumn_ != kNone || *Quantities()[index].SoughtAs == mode_))
                soughtValueColumns_.push_back(index);
        }
    }

    void CheckRow() const
    {
        // Equal widths are what makes indexing cells_ by the header's columns valid in Run,
        // RowMode and WriteRow.
        if (cells_.size() != columns_.size()) {
            // Points at the first missing or surplus cell: with 3 header columns, a row of 2 cells
            // is reported at column 3 and a row of 5 at column 4.
            const std::size_t column = std::min(cells_.size(), columns_.size());
            Fail(column, "the row has " + Count(cells_.size(), "cell") + " where the header has " + Count(columns_.size(), "column"));
        }
        CheckUtf8();
    }

    // The quantity sought in this row, and the column it is written into.
    TSolveMode RowMode()
    {
        TSolveMode mode = mode_;
        if (findColumn_ != kNone) {
            const std::string_view name = TrimBlanks(cells_[findColumn_]);
            if (!name.empty()) {
                const Quantity* quantity = FindQuantity(name);
                if (quantity == nullptr || !quantity->SoughtAs)
                    Fail(findColumn_, "find: " + Quoted(name) + " cannot be sought; it is one of " + SeekableNames());
                mode = *quantity->SoughtAs;
            }
        }
        // Kept for WriteRow, which puts the result into soughtColumn_ and the exact value under
        // soughtIndex_.
        soughtIndex_ = IndexOf(SoughtQuantity(mode));
        soughtColumn_ = columnOf_[soughtIndex_];
        // Reached only when there is a find column, since ReadHeader has refused such a header
        // otherwise; findColumn_ is therefore a real column here.
        if (soughtColumn_ == kNone)
            Fail(findColumn_, "the header has no column " + std::string(Quantities()[soughtIndex_].Name) +
                                  " for the quantity sought to be written into");
        return mode;
    }

    void WriteHeader()
    {
        line_.Clear();
        for (const std::size_t index : columns_)
            line_.Cell(index == kFind ? kFindColumn : Quantities()[index].Name);
        for (const std::string_view name : kResultColumns) {
            line_.Put(name);
            line_.Put(separator_);
        }
        if (values_) {
            for (const std::size_t index : soughtValueColumns_) {
                line_.Put(ValueName(Quantities()[index].Name));
                line_.Put(separator_);
            }
            for (const std::string_view name : kValuedResults) {
                line_.Put(ValueName(name));
                line_.Put(separator_);
            }
        }
        line_.Put("messages\n");
        Write();
    }

    void AppendValue(const WrittenValue& value, bool solved)
    {
        if (solved)
            line_.Append(ShortestDecimal(value.Value, NumberSeparators().DecimalMark, 'E'));
        line_.Put(separator_);
    }

    void WriteRow(const LinkSolution& solution)
    {
        line_.Clear();
        const bool plainRow = rows_.PlainRecord();
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            if (column == soughtColumn_)
                NumberCell(solution.Sought.Text);
            else if (plainRow)
                line_.PlainCell(cells_[column]);
            else
                line_.Cell(cells_[column]);
        }
        NumberCell(solution.Eirp.Text);
        if (solution.Solved)
            line_.Put(solution.EirpAboveLimit ? "yes" : "no");
        line_.Put(separator_);
        NumberCell(solution.PropagationLoss.Text);
        NumberCell(solution.FirstZoneRadius.Text);
        if (values_) {
            for (const std::size_t index : soughtValueColumns_)
                AppendValue(solution.Sought, solution.Solved && index == soughtIndex_);
            AppendValue(solution.Eirp, solution.Solved);
            AppendValue(solution.PropagationLoss, solution.Solved);
            AppendValue(solution.FirstZoneRadius, solution.Solved);
        }
        messages_.clear();
        for (const std::string& message : solution.Messages) {
            if (!messages_.empty())
                messages_ += kMessageSeparator;
            messages_ += message;
        }
        line_.Append(messages_);
        line_.Put('\n');
        Write();
    }

    // A number as the formats write it: its characters are digits, a sign,
    // "E", "NAN", "INF" and the decimal and group marks, so it needs quotes
    // only where a mark holds one of the bytes that do.
    void NumberCell(std::string_view text)
    {
        if (plainNumbers_)
            line_.PlainCell(text);
        else
            line_.Cell(text);
    }

    static bool PlainMark(const std::string& mark, char separator)
    {
        return mark.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string::npos;
    }

    void Write()
    {
        // The table is written from this thread alone: without the stream's lock.
        const std::string_view line = line_.Text();
        if (fwrite_unlocked(line.data(), 1, line.size(), out_) != line.size())
            throw EdgeError(ExitOutput, std::string("cannot write the output: ") + std::strerror(errno));
    }

    RowSource& rows_;
    FreshSolver solver_;
    char separator_;
    bool values_;
    TSolveMode mode_;
    LinkTexts texts_;
    LinkTextViews defaults_{};
    std::FILE* out_;
    std::vector<std::string_view> cells_;  // the rows' own, until the next row
    std::vector<std::size_t> columns_;     // the quantity of each column, or kFind
    std::array<std::size_t, 8> columnOf_ = [] {
        std::array<std::size_t, 8> none;
        none.fill(kNone);
        return none;
    }();
    std::size_t findColumn_ = kNone;
    std::vector<std::size_t> soughtValueColumns_;  // quantities with a value column, in the header's order
    bool plainNumbers_ = PlainMark(NumberSeparators().DecimalMark, separator_) && PlainMark(NumberSeparators().GroupMark, separator_);
    std::size_t soughtIndex_ = 0;       // of this row
    std::size_t soughtColumn_ = kNone;  // of this row
    CsvLine line_{separator_};
    std::string messages_;
};

}  // namespace

ExitCode SolveRows(RowSource& rows, TSolveMode mode, const LinkTexts& defaults, const TableOutput& output)
{
    return Table(rows, mode, defaults, output).Run();
}

ExitCode SolveTable(const TableSource& source, TSolveMode mode, const LinkTexts& defaults, const TableOutput& output)
{
    // The reader has to live until Run is done, as Table keeps only a reference to it.
    CsvReader reader(source.Fd, source.Name, source.Separator, output.Out, source.ReadBytes);
    return SolveRows(reader, mode, defaults, output);
}

ExitCode SolveTable(const TableSource& source, TSolveMode mode, const LinkTexts& defaults, std::FILE* out)
{
    TableOutput output;
    output.Out = out;
    output.Separator = source.Separator;
    return SolveTable(source, mode, defaults, output);
}
