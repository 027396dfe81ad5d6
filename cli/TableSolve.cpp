#include "TableSolve.h"

#include "CsvCells.h"
#include "CsvReader.h"
#include "Utf8.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// The columns the output adds after the input's own.
constexpr const char* kResultColumns[] = {"eirp", "eirp-above-limit", "propagation-loss", "first-fresnel-radius", "messages"};

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string Count(std::size_t n, const std::string& thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

std::string AllNames()
{
    std::string names;
    for (const Quantity& quantity : Quantities())
        names += (names.empty() ? "" : ", ") + std::string(quantity.Name);
    return names;
}

class Table {
public:
    Table(const TableSource& source, TSolveMode mode, const LinkTexts& defaults, std::FILE* out)
        : reader_(source.Fd, source.Name, source.Separator, out, source.ReadBytes), separator_(source.Separator), mode_(mode),
          texts_(defaults), out_(out)
    {
        for (std::size_t i = 0; i < texts_.size(); ++i)
            defaults_[i] = texts_[i] ? &*texts_[i] : nullptr;
    }

    ExitCode Run()
    {
        if (!reader_.Next(cells_))
            throw EdgeError(ExitInput, reader_.Source() + " is empty; a header naming the quantities is expected");
        ReadHeader();
        WriteHeader();
        bool anyFailed = false;
        while (reader_.Next(cells_)) {
            CheckRow();
            LinkTextViews texts = defaults_;
            for (std::size_t column = 0; column < columns_.size(); ++column)
                texts[columns_[column]] = &cells_[column];
            const LinkSolution solution = SolveFromFreshStart(texts, mode_);
            anyFailed = anyFailed || solution.Failed();
            WriteRow(solution);
        }
        return anyFailed ? ExitLinkFailed : ExitSolved;
    }

private:
    [[noreturn]] void Fail(std::size_t column, const std::string& what) const
    {
        throw EdgeError(ExitInput, reader_.Source() + ", row " + std::to_string(reader_.Row()) + ", column " + std::to_string(column + 1) +
                                       ": " + what);
    }

    void CheckUtf8() const
    {
        for (std::size_t column = 0; column < cells_.size(); ++column)
            if (const auto at = FirstInvalidUtf8Byte(cells_[column]))
                Fail(column, "not valid UTF-8 (byte " + std::to_string(*at + 1) + " of the cell)");
    }

    void ReadHeader()
    {
        CheckUtf8();
        std::vector<std::size_t> columnOf(Quantities().size(), 0);
        for (std::size_t column = 0; column < cells_.size(); ++column) {
            const std::string_view name = TrimBlanks(cells_[column]);
            const Quantity* quantity = FindQuantity(name);
            if (quantity == nullptr)
                Fail(column, "unknown quantity " + Quoted(name) + " in the header; the columns are named " + AllNames());
            const auto index = static_cast<std::size_t>(quantity - Quantities().data());
            if (columnOf[index] != 0)
                Fail(column, std::string(name) + " names a column twice (columns " + std::to_string(columnOf[index]) + " and " +
                                 std::to_string(column + 1) + ")");
            if (texts_[index])
                Fail(column, std::string(name) + " is a column of the header and given by --" + std::string(name) + " as well");
            columnOf[index] = column + 1;
            columns_.push_back(index);
            if (quantity->SoughtAs == mode_)
                soughtColumn_ = column;
        }
        if (soughtColumn_ == kNone) {
            const Quantity& sought = SoughtQuantity(mode_);
            throw EdgeError(ExitInput, reader_.Source() + ", row " + std::to_string(reader_.Row()) + ": the header has no column " +
                                           std::string(sought.Name) + " for the quantity sought (--find " + std::string(sought.Name) +
                                           ") to be written into");
        }
    }

    void CheckRow() const
    {
        if (cells_.size() != columns_.size()) {
            const std::size_t column = std::min(cells_.size(), columns_.size());
            Fail(column, "the row has " + Count(cells_.size(), "cell") + " where the header has " + Count(columns_.size(), "column"));
        }
        CheckUtf8();
    }

    void WriteHeader()
    {
        line_.clear();
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            AppendCell(line_, Quantities()[columns_[column]].Name, separator_);
            line_ += separator_;
        }
        for (const char* name : kResultColumns) {
            line_ += name;
            line_ += name == kResultColumns[4] ? '\n' : separator_;
        }
        Write();
    }

    void WriteRow(const LinkSolution& solution)
    {
        line_.clear();
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            AppendCell(line_, column == soughtColumn_ ? solution.Sought.Text : cells_[column], separator_);
            line_ += separator_;
        }
        AppendCell(line_, solution.Eirp.Text, separator_);
        line_ += separator_;
        if (solution.Solved)
            line_ += solution.EirpAboveLimit ? "yes" : "no";
        line_ += separator_;
        AppendCell(line_, solution.PropagationLoss.Text, separator_);
        line_ += separator_;
        AppendCell(line_, solution.FirstZoneRadius.Text, separator_);
        line_ += separator_;
        messages_.clear();
        for (const std::string& message : solution.Messages)
            messages_ += (messages_.empty() ? "" : " ") + message;
        AppendCell(line_, messages_, separator_);
        line_ += '\n';
        Write();
    }

    void Write()
    {
        if (std::fwrite(line_.data(), 1, line_.size(), out_) != line_.size())
            throw EdgeError(ExitOutput, std::string("cannot write the output: ") + std::strerror(errno));
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    CsvReader reader_;
    char separator_;
    TSolveMode mode_;
    LinkTexts texts_;
    LinkTextViews defaults_{};
    std::FILE* out_;
    std::vector<std::string> cells_;
    std::vector<std::size_t> columns_;  // the quantity of each column
    std::size_t soughtColumn_ = kNone;
    std::string line_;
    std::string messages_;
};

}  // namespace

ExitCode SolveTable(const TableSource& source, TSolveMode mode, const LinkTexts& defaults, std::FILE* out)
{
    return Table(source, mode, defaults, out).Run();
}
