/*
 * Runs one call of the program from arguments to exit code. RunSolver prepares arithmetic,
 * separators and the output buffer, then hands over to a window command or parses the settings and
 * picks a CSV table, a sweep or a single link. Results go to stdout; an EdgeError thrown on the
 * way ends in its one catch block, which turns it into a message on stderr and an exit code.
 */
#include "SolverProgram.h"

#include "CommandLine.h"
#include "ExitCodes.h"
#include "OneLinkOutput.h"
#include "Separators.h"
#include "SweepRows.h"
#include "TableSolve.h"
#include "Utf8.h"
#include "WindowCommand.h"

#include "numbers/Arithmetic.h"
#include "numbers/NumberText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

ExitCode SolveOneLink(const Settings& settings)
{
    const LinkSolution solution = SolveFromFreshStart(settings.Given, settings.Mode);
    if (settings.Json) {
        std::fputs(ResultJson(solution).c_str(), stdout);
    } else {
        std::fputs(ResultLines(solution, settings.Values).c_str(), stdout);
        // stdout is fully buffered, so without this flush the messages could appear ahead of the
        // results.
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
    // Declared only once the file is open, so it never closes -1, and it closes the file when
    // SolveTable throws as well. Standard input has returned above and stays open.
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
    // The flush finds errors in what was still buffered, ferror those of earlier writes whose
    // result was not looked at.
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
    // setvbuf has to come before the first output to stdout; the buffer is static because stdout
    // is still in use at exit, after this function has returned.
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    try {
        if (const WindowCommand* command = argc > 1 ? FindWindowCommand(argv[1]) : nullptr) {
            const ExitCode code = RunWindowCommand(*command, argc, argv);
            FinishOutput();
            return code;
        }
        const Settings settings = ParseCommandLine(argc, argv);
        ExitCode code = ExitSolved;
        if (settings.Help) {
            std::fputs(HelpText().c_str(), stdout);
        } else if (settings.Version) {
            std::fputs("spojomer-solve " SPOJOMER_VERSION "\n", stdout);
        } else {
            // Has to run before a sweep is built, since it changes the shared separators that
            // SweepRows reads FROM, TO and STEP with.
            const char separator = ApplySeparators({settings.DecimalMark, settings.GroupMark, settings.FieldSeparator});
            code = settings.CsvPath ? SolveFile(settings, separator)
                   : settings.Sweep ? SolveSweep(settings, separator)
                                    : SolveOneLink(settings);
        }
        FinishOutput();
        return code;
    } catch (const EdgeError& error) {
        // Rows already finished go out ahead of the error message.
        std::fflush(stdout);
        std::fprintf(stderr, "spojomer-solve: %s\n", error.what());
        return error.Code();
    }
}
