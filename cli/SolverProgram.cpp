#include "SolverProgram.h"

#include "CommandLine.h"
#include "ExitCodes.h"
#include "OneLinkOutput.h"
#include "SweepRows.h"
#include "TableSolve.h"
#include "Utf8.h"

#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

// At most one character, read as UTF-8.
bool IsOneCharacter(std::string_view text)
{
    if (text.empty() || FirstInvalidUtf8Byte(text))
        return false;
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters == 1;
}

// A mark that could be taken for part of a number; a blank, which numbers
// may have around them, only as the thousands separator.
bool ClashesWithNumbers(std::string_view mark, bool blankAllowed)
{
    const std::string_view taken = blankAllowed ? "0123456789+-Ee" : "0123456789+-Ee ";
    return mark.size() == 1 && taken.find(mark[0]) != std::string_view::npos;
}

// Puts the marks given as options into the process's separators and gives
// the CSV field separator.
char ApplySeparators(const Settings& settings)
{
    TNumberSeparators& separators = NumberSeparators();
    if (settings.DecimalMark) {
        if (!IsOneCharacter(*settings.DecimalMark) || ClashesWithNumbers(*settings.DecimalMark, false))
            throw EdgeError(ExitUsage, "--decimal-mark " + Quoted(*settings.DecimalMark) +
                                           ": one character is needed, other than a digit, a sign, E, e and a blank");
        separators.DecimalMark = *settings.DecimalMark;
    }
    if (settings.GroupMark) {
        if ((!settings.GroupMark->empty() && !IsOneCharacter(*settings.GroupMark)) || ClashesWithNumbers(*settings.GroupMark, true))
            throw EdgeError(ExitUsage, "--group-mark " + Quoted(*settings.GroupMark) +
                                           ": one character or none is needed, other than a digit, a sign, E and e");
        separators.GroupMark = *settings.GroupMark;
    }
    if (separators.GroupMark == separators.DecimalMark)
        throw EdgeError(ExitUsage, "the decimal mark and the thousands separator are both " + Quoted(separators.DecimalMark) +
                                       "; give --group-mark as well");

    if (!settings.FieldSeparator)
        return separators.DecimalMark == "," ? ';' : ',';
    const std::string& field = *settings.FieldSeparator;
    if (field.size() != 1 || static_cast<unsigned char>(field[0]) >= 0x80 || field == "\"" || field == "\n" || field == "\r" ||
        field == separators.DecimalMark)
        throw EdgeError(ExitUsage, "--field-separator " + Quoted(field) +
                                       ": one ASCII character is needed, other than a quote, a line break and the "
                                       "decimal mark");
    return field[0];
}

ExitCode SolveOneLink(const Settings& settings)
{
    const LinkSolution solution = SolveFromFreshStart(settings.Given, settings.Mode);
    if (settings.Json) {
        std::fputs(ResultJson(solution).c_str(), stdout);
    } else {
        std::fputs(ResultLines(solution, settings.Values).c_str(), stdout);
        std::fflush(stdout);
        for (const std::string& message : solution.Messages)
            std::fprintf(stderr, "%s\n", message.c_str());
    }
    return solution.Failed() ? ExitLinkFailed : ExitSolved;
}

ExitCode SolveFile(const Settings& settings, char separator)
{
    const std::string& path = *settings.CsvPath;
    TableSource source;
    source.Separator = separator;
    TableOutput output;
    output.Out = stdout;
    output.Separator = separator;
    output.Values = settings.Values;
    if (path == "-") {
        source.Fd = STDIN_FILENO;
        source.Name = "standard input";
        return SolveTable(source, settings.Mode, settings.Given, output);
    }
    source.Name = Quoted(path);
    source.Fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source.Fd < 0)
        throw EdgeError(ExitInput, "cannot read " + source.Name + ": " + std::strerror(errno));
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer{source.Fd};
    return SolveTable(source, settings.Mode, settings.Given, output);
}

ExitCode SolveSweep(const Settings& settings, char separator)
{
    SweepRows rows(*settings.Sweep, settings.Mode);
    TableOutput output;
    output.Out = stdout;
    output.Separator = separator;
    output.Values = settings.Values;
    return SolveRows(rows, settings.Mode, settings.Given, output);
}

void FinishOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw EdgeError(ExitOutput, std::string("cannot write the output: ") + std::strerror(errno));
}

}  // namespace

int RunSolver(int argc, const char* const* argv)
{
    ResetArithmetic();
    LoadNumberSeparators();
    // Whole rows go out together; a large buffer keeps the writes few.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    try {
        const Settings settings = ParseCommandLine(argc, argv);
        ExitCode code = ExitSolved;
        if (settings.Help) {
            std::fputs(HelpText().c_str(), stdout);
        } else if (settings.Version) {
            std::fputs("spojomer-solve " SPOJOMER_VERSION "\n", stdout);
        } else {
            const char separator = ApplySeparators(settings);
            code = settings.CsvPath ? SolveFile(settings, separator)
                   : settings.Sweep ? SolveSweep(settings, separator)
                                    : SolveOneLink(settings);
        }
        FinishOutput();
        return code;
    } catch (const EdgeError& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "spojomer-solve: %s\n", error.what());
        return error.Code();
    }
}
