#include "WindowCommand.h"

#include "CsvCells.h"
#include "CsvReader.h"
#include "ExactValues.h"
#include "Json.h"
#include "Separators.h"
#include "TableSolve.h"
#include "Utf8.h"
#include "Wording.h"

#include "numbers/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The window's fields as plain texts.
class TextFields final : public TFieldPort {
public:
    // Keyed by the window's field, not by the option's name; TypedTexts translates between the
    // two.
    std::map<std::string, std::string> Texts;
    // Must point to a WindowRun before the calculation starts, since WriteField and Inform use it
    // unchecked.
    WindowRun* Run = nullptr;

    std::string ReadField(const std::string& name) override { return Texts[name]; }
    void WriteField(const std::string& name, const std::string& text) override
    {
        Texts[name] = text;
        Run->Written[name] = text;
    }
    void WriteResult(const std::string& name, const std::string& text, Extended value) override
    {
        WriteField(name, text);
        Run->Values[name] = value.Value();
    }
    void Inform(const std::string& message) override { Run->Messages.push_back(message); }
};

// An input of the command: its field and the calculation it belongs to.
struct Input {
    // Points into the command, which therefore has to outlive it.
    const CommandField* Field;
    std::size_t Calculation;
};

// Searches the inputs only, so the name of a result finds nothing and is refused by the callers as
// unknown.
std::optional<Input> FindInput(const WindowCommand& command, std::string_view name)
{
    for (std::size_t c = 0; c < command.Calculations.size(); ++c)
        for (const CommandField& field : command.Calculations[c].Reads)
            if (field.Name == name)
                return Input{&field, c};
    return std::nullopt;
}

// Lists the inputs for the error about an unknown column, for fresnel "l1, l2, frequency, zone".
std::string InputNames(const WindowCommand& command)
{
    std::string names;
    for (const WindowCalculation& calculation : command.Calculations)
        for (const CommandField& field : calculation.Reads)
            names += (names.empty() ? "" : ", ") + std::string(field.Name);
    return names;
}

// What the command line asks for.
struct WindowSettings {
    bool Help = false;
    bool Json = false;                           // one run's results as JSON
    bool Values = false;                         // each result's exact value as well
    std::map<std::string, std::string> Given;    // by input name
    std::map<std::string, std::string> GivenAt;  // where each input was given, for messages
    std::optional<std::size_t> Calculation;      // chosen by the inputs given or the switch
    // The first option or column that chose, with its place; the refusal of a later one names it.
    std::string ChosenBy;
    // The path "-" stands for standard input.
    std::optional<std::string> CsvPath;
    SeparatorOptions Separators;
};

// Chooses the calculation an input belongs to; two different ones are refused.
void Choose(const WindowCommand& command, WindowSettings& settings, std::size_t calculation, const std::string& by, ExitCode code,
            const std::string& prefix)
{
    // A second input of the same calculation passes: --gain after --power finds the index it would
    // set anyway. With --watts first and --dbm later, the message names --dbm, the newcomer,
    // before --watts.
    if (settings.Calculation && *settings.Calculation != calculation)
        throw EdgeError(code, prefix + by + " and " + settings.ChosenBy + " belong to different calculations of spojomer-solve " +
                                  std::string(command.Name) + "; one is done per run");
    settings.Calculation = calculation;
    if (settings.ChosenBy.empty())
        settings.ChosenBy = by;
}

WindowSettings ParseWindowCommandLine(const WindowCommand& command, int argc, const char* const* argv)
{
    WindowSettings settings;
    std::map<std::string, int> seen;
    for (int index = 2; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "-h" || argument == "--help") {
            settings.Help = true;
            continue;
        }
        if (argument.size() < 3 || argument.substr(0, 2) != "--")
            Refuse("unexpected argument " + Quoted(argument) + " " + Where(index) + "; see spojomer-solve " + std::string(command.Name) +
                   " --help");
        const std::size_t equals = argument.find('=');
        const std::string option(argument.substr(0, equals));
        std::optional<std::string> inlineValue;
        if (equals != std::string_view::npos)
            inlineValue = std::string(argument.substr(equals + 1));

        const bool isOutputSwitch = option == "--json" || option == "--values";
        const bool isSwitch = isOutputSwitch || (!command.Switch.empty() && option.substr(2) == command.Switch);
        const std::optional<Input> input = FindInput(command, std::string_view(option).substr(2));
        const bool takesValue =
            input || option == "--csv" || option == "--decimal-mark" || option == "--group-mark" || option == "--field-separator";
        if (!isSwitch && !takesValue)
            Refuse("unknown option " + Quoted(option) + " " + Where(index) + "; see spojomer-solve " + std::string(command.Name) +
                   " --help");
        if (const auto at = seen.find(option); at != seen.end())
            Refuse(option + " is given twice (arguments " + std::to_string(at->second) + " and " + std::to_string(index) + ")");
        seen[option] = index;

        if (isSwitch) {
            if (inlineValue)
                Refuse("option " + option + " takes no value " + Where(index));
            if (isOutputSwitch) {
                (option == "--json" ? settings.Json : settings.Values) = true;
                continue;
            }
            Choose(command, settings, command.SwitchChooses, option + " " + Where(index), ExitUsage, "");
            continue;
        }
        std::string value;
        if (inlineValue)
            value = *inlineValue;
        else if (index + 1 < argc)
            value = argv[++index];  // whatever it looks like: a power of -3 dBW is "-3"
        else
            Refuse("option " + option + " needs a value " + Where(index));

        if (input) {
            settings.Given[std::string(input->Field->Name)] = value;
            Choose(command, settings, input->Calculation, option + " " + Where(seen[option]), ExitUsage, "");
        } else if (option == "--csv") {
            settings.CsvPath = value;
        } else if (option == "--decimal-mark") {
            settings.Separators.DecimalMark = value;
        } else if (option == "--group-mark") {
            settings.Separators.GroupMark = value;
        } else {
            settings.Separators.FieldSeparator = value;
        }
    }
    if (settings.Json && settings.CsvPath)
        Refuse("--json " + Where(seen["--json"]) + " is for one run; --csv writes a table");
    if (settings.Separators.FieldSeparator && !settings.CsvPath)
        Refuse("--field-separator " + Where(seen["--field-separator"]) + " applies only with --csv");
    return settings;
}

// Inputs of one calculation are joined by "and", the calculations by semicolons: "--dbm; --power
// and --gain".
std::string WhatToGive(const WindowCommand& command)
{
    std::string what;
    for (const WindowCalculation& calculation : command.Calculations) {
        std::string options;
        for (const CommandField& field : calculation.Reads)
            options += (options.empty() ? "--" : " and --") + std::string(field.Name);
        what += (what.empty() ? "" : "; ") + options;
    }
    return what;
}

// The reference leads into the command, not into the settings. A command with a single calculation
// needs no input to choose it, so its window's initial texts can be run as they are.
const WindowCalculation& ChosenCalculation(const WindowCommand& command, const WindowSettings& settings, const std::string& where)
{
    if (settings.Calculation)
        return command.Calculations[*settings.Calculation];
    if (command.Calculations.size() == 1)
        return command.Calculations.front();
    // An empty where means the command line is at fault, otherwise a place in the table is, and
    // the exit code follows from that.
    throw EdgeError(where.empty() ? ExitUsage : ExitInput,
                    where + "nothing to " + std::string(command.Name) + "; give one of: " + WhatToGive(command) +
                        (command.Switch.empty() ? "" : " (or --" + std::string(command.Switch) + ")"));
}

// The fields as the window starts, with the given texts typed in.
std::map<std::string, std::string> TypedTexts(const WindowCalculation& calculation, const std::map<std::string, std::string>& given)
{
    // The given texts are found by input name, the result is keyed by field. An input given as an
    // empty text counts as given and does not fall back to InitialText.
    std::map<std::string, std::string> texts;
    for (const CommandField& field : calculation.Reads) {
        const auto at = given.find(std::string(field.Name));
        texts[field.Field] = at != given.end() ? at->second : std::string(field.InitialText);
    }
    return texts;
}

std::string ResultLines(const WindowCalculation& calculation, const WindowRun& run, bool values)
{
    std::string lines;
    const auto line = [&](std::string_view name, const std::string& text, std::string_view unit) {
        lines += std::string(name) + ": " + text + (unit.empty() ? "" : " " + std::string(unit)) + "\n";
    };
    for (const CommandField& field : calculation.Writes)
        if (const auto at = run.Written.find(field.Field); at != run.Written.end())
            line(field.Name, at->second, field.Unit);
    if (values)
        for (const CommandField& field : calculation.Writes)
            if (const auto at = run.Values.find(field.Field); at != run.Values.end())
                line(ValueName(field.Name), ExactValueText(at->second), field.Unit);
    return lines;
}

// The results written, in the order the window writes them, then the messages.
std::string ResultJson(const WindowCommand& command, const WindowCalculation& calculation, const WindowRun& run)
{
    std::string json = "{\n  \"command\": " + JsonString(command.Name) + ",\n";
    for (const CommandField& field : calculation.Writes)
        if (const auto at = run.Written.find(field.Field); at != run.Written.end())
            json += "  " + JsonString(field.Name) + ": " + JsonResult(at->second, run.Values.at(field.Field), field.Unit) + ",\n";
    return json + "  \"messages\": " + JsonStrings(run.Messages) + "\n}\n";
}

ExitCode RunOnce(const WindowCommand& command, const WindowCalculation& calculation, const WindowSettings& settings)
{
    const WindowRun run = RunCalculation(calculation, TypedTexts(calculation, settings.Given));
    if (settings.Json) {
        std::fputs(ResultJson(command, calculation, run).c_str(), stdout);
    } else {
        std::fputs(ResultLines(calculation, run, settings.Values).c_str(), stdout);
        std::fflush(stdout);
        for (const std::string& message : run.Messages)
            std::fprintf(stderr, "%s\n", message.c_str());
    }
    return run.Failed() ? ExitLinkFailed : ExitSolved;
}

// One run per row of a CSV table, written back with the results and the
// messages added; checked as the link table is: the header before anything
// is written, each row whole before its line is written.
class WindowTable {
public:
    WindowTable(const WindowCommand& command, const WindowSettings& settings, int fd, std::string name, char separator)
        : command_(command), settings_(settings), reader_(fd, std::move(name), separator, stdout), separator_(separator)
    {}

    // Reads the header, then takes one row at a time through check, calculation and output. A
    // faulty row stops the table, but the rows before it have been handed to the output already; a
    // row whose calculation fails does not stop it.
    ExitCode Run()
    {
        if (!reader_.Next(cells_))
            throw EdgeError(ExitInput, reader_.Source() + " is empty; a header naming the inputs is expected");
        ReadHeader();
        WriteHeader();
        bool anyFailed = false;
        while (reader_.Next(cells_)) {
            CheckRow();
            // Starts afresh from the options for each row, so nothing is carried over from the row
            // before. CheckRow has made the cells as many as the columns, which keeps the index in
            // range. An empty cell is typed in as an empty text, not as the initial one.
            std::map<std::string, std::string> given = settings_.Given;
            for (std::size_t column = 0; column < columns_.size(); ++column)
                given[std::string(columns_[column])] = cells_[column];
            const WindowRun run = RunCalculation(*calculation_, TypedTexts(*calculation_, given));
            anyFailed = anyFailed || run.Failed();
            WriteRow(run);
        }
        return anyFailed ? ExitLinkFailed : ExitSolved;
    }

private:
    // Takes the column counted from 0 and reports it counted from 1.
    [[noreturn]] void Fail(std::size_t column, const std::string& what) const
    {
        throw EdgeError(ExitInput, Place() + ", column " + std::to_string(column + 1) + ": " + what);
    }

    std::string Place() const { return reader_.Source() + ", row " + std::to_string(reader_.Row()); }

    // The byte is reported counted from 1 as well, within the cell and not within the line.
    void CheckUtf8() const
    {
        for (std::size_t column = 0; column < cells_.size(); ++column)
            if (const auto at = FirstInvalidUtf8Byte(cells_[column]))
                Fail(column, "not valid UTF-8 (byte " + std::to_string(*at + 1) + " of the cell)");
    }

    // Ties each column to an input and fixes the calculation for the whole table. WriteHeader and
    // the rows rely on columns_ and calculation_ being set here.
    void ReadHeader()
    {
        CheckUtf8();
        // A copy that already holds the choice made by the options, so a column "watts" next to
        // --dbd is refused, while settings_ stays as it was.
        WindowSettings chosen = settings_;
        for (std::size_t column = 0; column < cells_.size(); ++column) {
            // Blanks around a name are dropped for the lookup only; the header is written back
            // with the input's own name.
            const std::string_view name = TrimBlanks(cells_[column]);
            const std::optional<Input> input = FindInput(command_, name);
            if (!input)
                Fail(column, "unknown input " + Quoted(name) + " in the header; the columns are named " + InputNames(command_));
            if (const auto at = std::find(columns_.begin(), columns_.end(), name); at != columns_.end())
                Fail(column, std::string(name) + " names a column twice (columns " + std::to_string(at - columns_.begin() + 1) + " and " +
                                 std::to_string(column + 1) + ")");
            // Refusing this keeps a cell from silently replacing the option's value when Run fills
            // in the row.
            if (settings_.Given.count(std::string(name)) != 0)
                Fail(column, std::string(name) + " is a column of the header and given by --" + std::string(name) + " as well");
            columns_.push_back(input->Field->Name);
            Choose(command_, chosen, input->Calculation, "column " + std::to_string(column + 1) + " (" + std::string(name) + ")", ExitInput,
                   Place() + ": ");
        }
        calculation_ = &ChosenCalculation(command_, chosen, Place() + ": ");
    }

    void CheckRow() const
    {
        // The column named is the first one missing or too many: 1 cell for 2 columns gives column
        // 2, 3 cells for 2 columns give column 3.
        if (cells_.size() != columns_.size()) {
            const std::size_t column = std::min(cells_.size(), columns_.size());
            Fail(column, "the row has " + Count(cells_.size(), "cell") + " where the header has " + Count(columns_.size(), "column"));
        }
        CheckUtf8();
    }

    void WriteHeader()
    {
        line_.clear();
        for (const std::string_view name : columns_) {
            AppendCell(line_, name, separator_);
            line_ += separator_;
        }
        for (const CommandField& field : calculation_->Writes) {
            line_ += field.Name;
            line_ += separator_;
        }
        if (settings_.Values)
            for (const CommandField& field : calculation_->Writes) {
                line_ += ValueName(field.Name);
                line_ += separator_;
            }
        line_ += "messages\n";
        Write();
    }

    void WriteRow(const WindowRun& run)
    {
        line_.clear();
        for (const std::string& cell : cells_) {
            AppendCell(line_, cell, separator_);
            line_ += separator_;
        }
        for (const CommandField& field : calculation_->Writes) {
            if (const auto at = run.Written.find(field.Field); at != run.Written.end())
                AppendCell(line_, at->second, separator_);
            line_ += separator_;
        }
        if (settings_.Values)
            for (const CommandField& field : calculation_->Writes) {
                if (const auto at = run.Values.find(field.Field); at != run.Values.end())
                    AppendCell(line_, ExactValueText(at->second), separator_);
                line_ += separator_;
            }
        std::string messages;
        for (const std::string& message : run.Messages)
            messages += (messages.empty() ? "" : kMessageSeparator) + message;
        AppendCell(line_, messages, separator_);
        line_ += '\n';
        Write();
    }

    // A short count from fwrite means the output failed, and errno is read at once for the reason.
    void Write()
    {
        if (std::fwrite(line_.data(), 1, line_.size(), stdout) != line_.size())
            throw EdgeError(ExitOutput, std::string("cannot write the output: ") + std::strerror(errno));
    }

    // Both are held by reference and have to live as long as the table.
    const WindowCommand& command_;
    const WindowSettings& settings_;
    CsvReader reader_;
    char separator_;
    std::vector<std::string> cells_;
    std::vector<std::string_view> columns_;  // the input of each column
    // Null until ReadHeader has run.
    const WindowCalculation* calculation_ = nullptr;
    // The line being built, cleared and reused for each row.
    std::string line_;
};

// Must be called with CsvPath set. Standard input is left open, a file opened here is closed here.
ExitCode RunTable(const WindowCommand& command, const WindowSettings& settings, char separator)
{
    const std::string& path = *settings.CsvPath;
    if (path == "-")
        return WindowTable(command, settings, STDIN_FILENO, "standard input", separator).Run();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EdgeError(ExitInput, "cannot read " + Quoted(path) + ": " + std::strerror(errno));
    // Closes the file also when Run throws; the table that reads from it is a temporary and is
    // gone by then.
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer{fd};
    return WindowTable(command, settings, fd, Quoted(path), separator).Run();
}

}  // namespace

// What was written before a failure stays in Written, and the failure's message comes after those
// of Inform. Only Exception is caught; anything else passes through to the caller.
WindowRun RunCalculation(const WindowCalculation& calculation, const std::map<std::string, std::string>& typed)
{
    WindowRun run;
    TextFields fields;
    fields.Texts = typed;
    fields.Run = &run;
    try {
        calculation.Run(fields);
    } catch (const Exception& failure) {
        run.Messages.push_back(WithFullStop(failure.Message()));
    }
    return run;
}

ExitCode RunWindowCommand(const WindowCommand& command, int argc, const char* const* argv)
{
    const WindowSettings settings = ParseWindowCommandLine(command, argc, argv);
    if (settings.Help) {
        std::fputs(WindowCommandHelp(command).c_str(), stdout);
        return ExitSolved;
    }
    const char separator = ApplySeparators(settings.Separators);
    if (settings.CsvPath)
        return RunTable(command, settings, separator);
    return RunOnce(command, ChosenCalculation(command, settings, ""), settings);
}

std::string WindowCommandHelp(const WindowCommand& command)
{
    const std::string name(command.Name);
    std::string text = "Usage: spojomer-solve " + name +
                       " [INPUT OPTIONS] [--json] [--values]\n"
                       "       spojomer-solve " +
                       name +
                       " --csv FILE [INPUT OPTIONS] [--values]\n"
                       "\n" +
                       std::string(command.Summary) + "\n";
    const auto option = [](std::string line, std::string_view meaning) {
        line.resize(std::max<std::size_t>(line.size() + 1, 30), ' ');
        return line + std::string(meaning) + "\n";
    };
    text += "Inputs (an input not given keeps the window's initial text):\n";
    for (const WindowCalculation& calculation : command.Calculations)
        for (const CommandField& field : calculation.Reads)
            text += option("  --" + std::string(field.Name) + (field.Unit.empty() ? " NUMBER" : " " + std::string(field.Unit)),
                           std::string(field.Meaning) +
                               (field.InitialText.empty() ? " (initially empty)" : " (initially " + std::string(field.InitialText) + ")"));
    if (!command.Switch.empty()) {
        std::string inputs;
        for (const CommandField& field : command.Calculations[command.SwitchChooses].Reads)
            inputs += (inputs.empty() ? "--" : " and --") + std::string(field.Name);
        text += option("  --" + std::string(command.Switch), "the conversion of " + inputs + ", even without them");
    }
    text += "\nResults, in the order the window writes them:\n";
    std::vector<std::string_view> listed;
    for (const WindowCalculation& calculation : command.Calculations)
        for (const CommandField& field : calculation.Writes)
            if (std::find(listed.begin(), listed.end(), field.Name) == listed.end()) {
                listed.push_back(field.Name);
                text += option("  " + std::string(field.Name) + ": TEXT " + std::string(field.Unit), field.Meaning);
            }
    text += "\n"
            "  --json                      write the results of one run as JSON, the\n"
            "                              messages included\n"
            "  --values                    write each result's exact value as well: the\n"
            "                              shortest decimal that reads back as the same\n"
            "                              number (lines NAME-value, columns NAME-value)\n"
            "  --csv FILE                  one run per row of a CSV table whose header names\n"
            "                              inputs (FILE \"-\" is standard input); the table\n"
            "                              is written with the results and the messages added\n"
            "  --decimal-mark CHAR         the decimal mark (default: the regional settings)\n"
            "  --group-mark CHAR           the thousands separator, may be empty\n"
            "                              (default: the regional settings)\n"
            "  --field-separator CHAR      the CSV field separator (default: \";\" where the\n"
            "                              decimal mark is \",\", \",\" otherwise)\n"
            "  -h, --help                  show this help\n"
            "\n"
            "Messages, the window's own words, go to standard error, one a line.\n"
            "Exit status: 0 every run wrote its results without a message; 1 some run\n"
            "brought up a message; 2 the command line is not valid; 3 the input is not a\n"
            "readable table; 4 the output could not be written. See spojomer-solve(1).\n";
    return text;
}
