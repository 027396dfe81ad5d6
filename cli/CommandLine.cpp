/*
 * Reads the command line in two stages. The loop in ParseCommandLine sorts each argument into
 * switch, quantity or other option, fetches its value and stores it; checks between options follow
 * once the whole line is read, because options may come in any order. Quantity options are
 * recognised through the quantity table, and an entry's position there is the index under which
 * its text or sweep is stored. Numbers and separator marks are kept as texts, not parsed. Every
 * fault goes to Refuse, and the code after such a call counts on it not returning.
 */
#include "CommandLine.h"

#include "ExitCodes.h"
#include "Utf8.h"
#include "Wording.h"

#include <array>
#include <string_view>

namespace {

// Lists the names in table order, for the messages of SoughtMode only, so a quantity that becomes
// seekable in the table appears there without a change here.
std::string SeekableNames()
{
    std::string names;
    for (const Quantity& quantity : Quantities()) {
        if (!quantity.SoughtAs)
            continue;
        if (!names.empty())
            names += ", ";
        names += quantity.Name;
    }
    return names;
}

// Tells an unknown name from a known quantity that has no solve mode, so that the message fits the
// mistake. Both dereferences of the pointer rely on the null check above them ending the run.
TSolveMode SoughtMode(std::string_view name, int index)
{
    const Quantity* quantity = FindQuantity(name);
    if (quantity == nullptr)
        Refuse("--find: unknown quantity " + Quoted(name) + " " + Where(index) + "; it is one of " + SeekableNames());
    if (!quantity->SoughtAs)
        Refuse("--find: " + std::string(quantity->Name) + " cannot be sought " + Where(index) + "; it is one of " + SeekableNames());
    return *quantity->SoughtAs;
}

// QUANTITY=FROM:TO:STEP; the numbers are checked when the sweep starts,
// under the decimal mark then in force.
SweepSetting ParseSweep(std::string_view value, int index)
{
    // Shared by the two checks of the shape: a missing equals sign and a wrong number of colons.
    const auto fail = [&] {
        Refuse("--sweep " + Quoted(value) + " " + Where(index) + ": QUANTITY=FROM:TO:STEP is needed, e.g. distance=100:10000:100");
    };
    const std::size_t equals = value.find('=');
    if (equals == std::string_view::npos)
        fail();
    const std::string_view name = value.substr(0, equals);
    const Quantity* quantity = FindQuantity(name);
    if (quantity == nullptr)
        Refuse("--sweep: unknown quantity " + Quoted(name) + " " + Where(index) + "; see --help");
    const std::string_view range = value.substr(equals + 1);
    // With no colon, second takes over npos from first, so one test below covers both none and
    // one; a third colon is refused too. For "100:10000:100" first is 3 and second is 9, which
    // gives "100", five characters "10000", and "100".
    const std::size_t first = range.find(':');
    const std::size_t second = first == std::string_view::npos ? first : range.find(':', first + 1);
    if (second == std::string_view::npos || range.find(':', second + 1) != std::string_view::npos)
        fail();
    SweepSetting sweep;
    // The distance from the first entry is the index. This holds because FindQuantity returns a
    // pointer into the same array that Quantities() spans.
    sweep.Quantity = static_cast<std::size_t>(quantity - Quantities().data());
    // The parts are copied because the views point into the caller's value, which is gone after
    // its turn of the loop, while the sweep stays in the settings.
    sweep.From = std::string(range.substr(0, first));
    sweep.To = std::string(range.substr(first + 1, second - first - 1));
    sweep.Step = std::string(range.substr(second + 1));
    sweep.Argument = index;
    return sweep;
}

// Where each option was given, to name both places of a repeated one.
class Seen {
public:
    // Refuses a repeat before adding anything, so entries_ holds an option at most once and At has
    // a single answer.
    void Mark(std::string_view option, int index)
    {
        for (const auto& [name, at] : entries_)
            if (name == option)
                Refuse(std::string(option) + " is given twice (arguments " + std::to_string(at) + " and " + std::to_string(index) + ")");
        entries_.emplace_back(std::string(option), index);
    }
    // Gives 0 for an option that was not given. No option can have that position, as parsing
    // starts at argument 1, so callers use the result directly as a condition.
    int At(std::string_view option) const
    {
        for (const auto& [name, at] : entries_)
            if (name == option)
                return at;
        return 0;
    }

private:
    std::vector<std::pair<std::string, int>> entries_;
};

}  // namespace

Settings ParseCommandLine(int argc, const char* const* argv)
{
    Settings settings;
    Seen seen;
    bool optionsEnded = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;  // what follows is no option
            continue;
        }
        // Help does not end the loop: a faulty argument further on is still refused. It is not
        // marked in seen either, so it may be repeated.
        if (!optionsEnded && (argument == "-h" || argument == "--help")) {
            settings.Help = true;
            continue;
        }
        // No argument is accepted by position, so anything after "--" is refused, a second "--"
        // included. Past this point the argument starts with two dashes and has at least one more
        // character.
        if (optionsEnded || argument.size() < 3 || argument.substr(0, 2) != "--")
            Refuse("unexpected argument " + Quoted(argument) + " " + Where(index) +
                   "; quantities are given as options, a table of links with --csv FILE");

        // Only the first equals sign splits: "--sweep=distance=1:5:1" gives the option "--sweep"
        // and the value "distance=1:5:1". Without one, npos makes substr take the whole argument.
        // The optional keeps "--group-mark=", an empty value, apart from "--group-mark", whose
        // value is the next argument.
        const std::size_t equals = argument.find('=');
        const std::string option(argument.substr(0, equals));
        std::optional<std::string> inlineValue;
        if (equals != std::string_view::npos)
            inlineValue = std::string(argument.substr(equals + 1));

        const bool isSwitch = option == "--json" || option == "--version" || option == "--values";
        // Cutting two characters cannot go out of range: the argument begins with "--", so an
        // equals sign stands at position 2 or later and both dashes stay in the option.
        const Quantity* quantity = FindQuantity(std::string_view(option).substr(2));
        const bool takesValue = quantity != nullptr || option == "--find" || option == "--csv" || option == "--decimal-mark" ||
                                option == "--group-mark" || option == "--field-separator" || option == "--sweep";
        if (!isSwitch && !takesValue)
            Refuse("unknown option " + Quoted(option) + " " + Where(index) + "; see --help");
        // Marked before a separate value is fetched, while index is still the place of the option
        // itself.
        seen.Mark(option, index);

        // The conditional below yields the member to set, and whatever is neither --json nor
        // --values sets Version. A new switch therefore needs its own case there as well as in
        // isSwitch.
        if (isSwitch) {
            if (inlineValue)
                Refuse("option " + option + " takes no value " + Where(index));
            (option == "--json" ? settings.Json : option == "--values" ? settings.Values : settings.Version) = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (index + 1 < argc) {
            // The next argument is the value, whatever it looks like: a
            // received power of -57 dBm is "-57".
            value = argv[++index];
        } else {
            Refuse("option " + option + " needs a value " + Where(index));
        }

        // A value given as a separate argument has moved index on, so SoughtMode and ParseSweep
        // name the place of the value, while seen keeps that of the option. The last branch takes
        // whatever remains, which is --field-separator; a new option added to takesValue needs a
        // branch before it.
        if (quantity != nullptr)
            settings.Given[static_cast<std::size_t>(quantity - Quantities().data())] = value;
        else if (option == "--find")
            settings.Mode = SoughtMode(value, index);
        else if (option == "--csv")
            settings.CsvPath = value;
        else if (option == "--sweep")
            settings.Sweep = ParseSweep(value, index);
        else if (option == "--decimal-mark")
            settings.DecimalMark = value;
        else if (option == "--group-mark")
            settings.GroupMark = value;
        else
            settings.FieldSeparator = value;
    }

    // Help and version win over the checks between options, so "--help --json --csv FILE" is
    // accepted here.
    if (settings.Help || settings.Version)
        return settings;
    // Runs without --find too, since Mode starts as DefaultMode. The message then explains why a
    // quantity counts as sought that the user never named as such.
    const Quantity& sought = SoughtQuantity(settings.Mode);
    if (const int at = seen.At("--" + std::string(sought.Name)))
        Refuse("--" + std::string(sought.Name) + " " + Where(at) + " is the quantity sought and cannot be given" +
               (seen.At("--find") ? "" : " (the distance is sought unless --find names another quantity)"));
    if (settings.Json && settings.CsvPath)
        Refuse("--json " + Where(seen.At("--json")) + " is for one link; --csv writes a table");
    // A sweep needs its quantity free: it must be neither the result of the solve nor fixed by an
    // option of its own, or two sources would set one value.
    if (settings.Sweep) {
        const SweepSetting& sweep = *settings.Sweep;
        const std::string name(Quantities()[sweep.Quantity].Name);
        if (settings.CsvPath)
            Refuse("--sweep " + Where(sweep.Argument) + " makes a table of its own; it cannot be combined with --csv");
        if (settings.Json)
            Refuse("--json " + Where(seen.At("--json")) + " is for one link; --sweep writes a table");
        // Comparing addresses is enough, as both sides refer to entries of the one table.
        if (&Quantities()[sweep.Quantity] == &sought)
            Refuse("--sweep " + Where(sweep.Argument) + ": " + name + " is the quantity sought and cannot be swept");
        if (const int at = seen.At("--" + name))
            Refuse("--sweep " + Where(sweep.Argument) + ": " + name + " is given by --" + name + " " + Where(at) + " as well");
    }
    if (settings.FieldSeparator && !settings.CsvPath && !settings.Sweep)
        Refuse("--field-separator " + Where(seen.At("--field-separator")) + " applies only with --csv or --sweep");
    return settings;
}

// Only the quantity list comes from the table. The rest is fixed text, so the names under --find
// and the option list must be kept in step with the table and the parser by hand.
std::string HelpText()
{
    std::string text = "Usage: spojomer-solve [QUANTITY OPTIONS] [--find QUANTITY] [--json] [--values]\n"
                       "       spojomer-solve --csv FILE [--find QUANTITY] [QUANTITY OPTIONS] [--values]\n"
                       "       spojomer-solve --sweep QUANTITY=FROM:TO:STEP [--find QUANTITY] [QUANTITY OPTIONS] [--values]\n"
                       "       spojomer-solve convert ...   the unit conversion window (convert --help)\n"
                       "       spojomer-solve fresnel ...   the Fresnel zone window (fresnel --help)\n"
                       "\n"
                       "Solves a point-to-point radio link budget exactly as Spojomer's main window\n"
                       "does, and writes the sought quantity, the EIRP, the propagation loss and the\n"
                       "maximum radius of the first Fresnel zone in the same texts.\n"
                       "\n"
                       "Quantities (a quantity not given keeps the main window's initial text):\n";
    for (const Quantity& quantity : Quantities()) {
        std::string line = "  --" + std::string(quantity.Name) + " " + std::string(quantity.Unit);
        // Pads to column 30, where the descriptions in the fixed text also begin. A head of 20
        // characters gets 10 blanks; one of 35 grows to 36, so at least one blank remains. The
        // explicit type lets max compare a size with the literal 30.
        line.resize(std::max<std::size_t>(line.size() + 1, 30), ' ');
        line += std::string(quantity.Meaning) + " in " + std::string(quantity.Unit);
        line += quantity.InitialText.empty() ? " (initially empty)" : " (initially " + std::string(quantity.InitialText) + ")";
        text += line + "\n";
    }
    text += "\n"
            "  --find QUANTITY             the quantity sought: transmit-antenna-gain,\n"
            "                              distance (the default), receive-antenna-gain\n"
            "                              or received-power\n"
            "  --json                      write the result of one link as JSON\n"
            "  --values                    write each result's exact value as well: the\n"
            "                              shortest decimal that reads back as the same\n"
            "                              number (lines NAME-value, columns NAME-value)\n"
            "  --csv FILE                  solve one link per row of a CSV table (FILE \"-\"\n"
            "                              is standard input) and write the table with the\n"
            "                              results and the messages added; a column \"find\"\n"
            "                              names the quantity sought in each row; messages\n"
            "                              of one row are separated by \" | \"\n"
            "  --sweep QUANTITY=FROM:TO:STEP\n"
            "                              solve one link for each value FROM, FROM+STEP, ...\n"
            "                              up to TO, written as --csv writes a table\n"
            "  --decimal-mark CHAR         the decimal mark (default: the regional settings)\n"
            "  --group-mark CHAR           the thousands separator, may be empty\n"
            "                              (default: the regional settings)\n"
            "  --field-separator CHAR      the CSV field separator (default: \";\" where the\n"
            "                              decimal mark is \",\", \",\" otherwise)\n"
            "  --                          end of the options\n"
            "  -h, --help                  show this help\n"
            "  --version                   show the version\n"
            "\n"
            "Numbers are read and written with the decimal and thousands separators of the\n"
            "regional settings (LC_ALL, LC_NUMERIC, LANG).\n"
            "\n"
            "Exit status: 0 every link solved; 1 some link brought up a message; 2 the\n"
            "command line is not valid, or an option gives a quantity the table has a\n"
            "column for; 3 the input is not a readable table of links; 4 the output\n"
            "could not be written. See spojomer-solve(1).\n";
    return text;
}
