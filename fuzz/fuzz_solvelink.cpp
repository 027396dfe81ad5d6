// SolveLink against a plain table of field texts, in runs of several solves
// on one TLinkState, as the main window does. The input is read line by line:
//   "<n>=<text>"  puts the text into Edit<n> (n = 1..9)
//   "!<m>"        solves in mode m: 1 smZiskVA, 2 smVzdialenost, 3 smZiskPA,
//                 4 smPrijimanyVykon (other bytes wrap round)
//   "s<p>"        switches to separator pair p (0..3, see SeparatorPair)
// other lines are ignored. The table starts with the window's initial texts
// and keeps what the solves write, so results are read back by later solves.
//
// At most 4 solves run per input. Checked for every solve:
//  - what leaves SolveLink is nothing, a plain Exception with one of the two
//    domain messages, or EZeroDivide, EInvalidOp or EOverflow with its own
//    message;
//  - the fields are read in the order of the steps, and every field text that
//    is not a number is answered by that field's message, in read order;
//  - a solve writes either nothing or, after all its reads and messages, the
//    colour and then the four texts in their order; the colour is red exactly
//    when the EIRP is above 20 and the texts are the formats of the values
//    the solve keeps; a solve that ends with a failure writes nothing, and
//    one that ends without output ends at the distance field's message;
//  - afterwards the fault policy is in force and no fault flag is pending.

#include "FuzzSupport.h"

#include "Unit1/LinkSolver.h"
#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/FloatEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

const std::string kFrequencyDomain = "Frekvencia musí byť kladné reálne číslo!";
const std::string kDistanceDomain = "Vzdialenosť musí byť kladné reálne číslo!";

// The conversion message of each field the solver reads.
const std::map<std::string, std::string> kFieldMessages = {
    {"Edit9", "Do políčoka pre frekvenciu musíte zadať kladné číslo!"},
    {"Edit3", "Do políčoka pre Vysielací výkon musíte zadať číslo!"},
    {"Edit2", "Do políčoka pre tlmenie kábla vysielacej antény musíte zadať číslo!"},
    {"Edit7", "Do políčoka pre tlmenie kábla prijímacej antény musíte zadať číslo!"},
    {"Edit6", "Do políčoka pre zisk prijímacej antény musíte zadať číslo!"},
    {"Edit8", "Do políčoka pre prijímaný výkon musíte zadať číslo!"},
    {"Edit1", "Do políčoka pre zisk vysielacej antény musíte zadať číslo!"},
    {"Edit4", "Do políčoka pre vzdialenosť VA a VP musíte zadať kladné číslo!"},
};

struct Call {
    enum Kind { Read, Write, Colour, Inform } What;
    std::string Name;  // field, or message
    std::string Text;  // written text
    TColor Color = TColor::clBlack;
};

class TableFields : public TLinkFields {
public:
    std::map<std::string, std::string> Texts = {
        {"Edit1", "5"}, {"Edit2", "2"},  {"Edit3", "17"}, {"Edit4", ""},   {"Edit5", ""},  {"Edit6", "15"},
        {"Edit7", "2"}, {"Edit8", "-57"}, {"Edit9", "2400"}, {"Edit10", ""}, {"Edit11", ""},
    };
    std::vector<Call> Calls;

    std::string ReadField(const std::string& name) override
    {
        Require(kFieldMessages.count(name) == 1, "the solver reads only its input fields", name);
        Calls.push_back({Call::Read, name, ""});
        return Texts.at(name);
    }
    void WriteField(const std::string& name, const std::string& text) override
    {
        Require(Texts.count(name) == 1, "the solver writes only fields of the window", name);
        Calls.push_back({Call::Write, name, text});
        Texts[name] = text;
    }
    void SetEirpColor(TColor color) override { Calls.push_back({Call::Colour, "", "", color}); }
    void Inform(const std::string& message) override { Calls.push_back({Call::Inform, message, ""}); }
};

// The fields each mode reads after the four common ones, in step order, and
// the field that receives its result.
struct ModeFields {
    std::vector<std::string> Reads;
    std::string Sought;
};

ModeFields FieldsOf(TSolveMode mode)
{
    switch (mode) {
    case TSolveMode::smZiskVA:
        return {{"Edit4", "Edit6", "Edit8"}, "Edit1"};
    case TSolveMode::smVzdialenost:
        return {{"Edit6", "Edit1", "Edit8"}, "Edit4"};
    case TSolveMode::smZiskPA:
        return {{"Edit1", "Edit8", "Edit4"}, "Edit6"};
    case TSolveMode::smPrijimanyVykon:
        return {{"Edit6", "Edit1", "Edit4"}, "Edit8"};
    }
    return {};
}

Extended SoughtValue(const TLinkState& state, TSolveMode mode)
{
    switch (mode) {
    case TSolveMode::smZiskVA:
        return state.GVA;
    case TSolveMode::smVzdialenost:
        return state.L;
    case TSolveMode::smZiskPA:
        return state.GPA;
    case TSolveMode::smPrijimanyVykon:
        return state.Pp;
    }
    return 0.0L;
}

bool IsNumber(const std::string& text)
{
    try {
        ParseNumber(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

enum class Ending { Completed, DomainFailure, ArithmeticFault };

Ending Solve(TLinkState& state, TSolveMode mode, TableFields& fields, std::string& failure)
{
    try {
        SolveLink(state, mode, fields);
        return Ending::Completed;
    } catch (const EConvertError& e) {
        Fail("no EConvertError leaves SolveLink", Printable(e.Message()));
    } catch (const EZeroDivide& e) {
        Require(e.Message() == "Floating point division by zero", "EZeroDivide carries its message", e.Message());
        failure = e.Message();
        return Ending::ArithmeticFault;
    } catch (const EInvalidOp& e) {
        Require(e.Message() == "Invalid floating point operation", "EInvalidOp carries its message", e.Message());
        failure = e.Message();
        return Ending::ArithmeticFault;
    } catch (const EOverflow& e) {
        Require(e.Message() == "Floating point overflow", "EOverflow carries its message", e.Message());
        failure = e.Message();
        return Ending::ArithmeticFault;
    } catch (const Exception& e) {
        Require(typeid(e) == typeid(Exception), "a domain failure is a plain Exception", typeid(e).name());
        Require(e.Message() == kFrequencyDomain || e.Message() == kDistanceDomain,
                "a plain Exception carries one of the two domain messages", Printable(e.Message()));
        failure = e.Message();
        return Ending::DomainFailure;
    } catch (...) {
        Fail("only Exception and its descendants leave SolveLink", "a foreign exception");
    }
}

void CheckSolve(TSolveMode mode, const TLinkState& state, const TableFields& fields, Ending ending,
                const std::string& failure, const std::string& what)
{
    const ModeFields modeFields = FieldsOf(mode);
    std::vector<std::string> order = {"Edit9", "Edit3", "Edit2", "Edit7"};
    order.insert(order.end(), modeFields.Reads.begin(), modeFields.Reads.end());

    std::vector<std::string> reads, informs, expectedInforms;
    std::vector<Call> outputs;
    for (const Call& call : fields.Calls) {
        switch (call.What) {
        case Call::Read:
            Require(outputs.empty(), "nothing is read after the outputs", what);
            reads.push_back(call.Name);
            if (!IsNumber(fields.Texts.at(call.Name)))
                expectedInforms.push_back(kFieldMessages.at(call.Name));
            break;
        case Call::Inform:
            Require(outputs.empty(), "no message comes after the outputs", what);
            informs.push_back(call.Name);
            break;
        default:
            outputs.push_back(call);
        }
    }
    Require(reads.size() <= order.size() && std::equal(reads.begin(), reads.end(), order.begin()),
            "the fields are read in step order", what);
    Require(informs == expectedInforms, "each unreadable field gets its own message, in read order", what);

    if (ending != Ending::Completed) {
        Require(outputs.empty(), "a solve that fails writes nothing", what + ": " + failure);
        if (failure == kDistanceDomain)
            Require(mode != TSolveMode::smVzdialenost && reads.back() == "Edit4",
                    "the distance's domain failure follows the read of the distance", what);
        if (failure == kFrequencyDomain)
            Require(reads == std::vector<std::string>{"Edit9"}, "the frequency's domain failure ends the solve at once",
                    what);
        return;
    }
    if (outputs.empty()) {
        Require(mode != TSolveMode::smVzdialenost && reads.back() == "Edit4" && !informs.empty() &&
                    informs.back() == kFieldMessages.at("Edit4"),
                "a completed solve without output ends at the distance's message", what);
        return;
    }
    Require(reads.size() == order.size(), "a solve with output has read all its fields", what);
    Require(outputs.size() == 5, "a solve with output sets the colour and writes four texts", what);
    Require(outputs[0].What == Call::Colour, "the colour is set before any text", what);
    Require(outputs[0].Color == (state.EIRP > 20.0L ? TColor::clRed : TColor::clBlack),
            "the EIRP is red exactly above 20", what + ": EIRP " + Exact(state.EIRP.Value()));
    const std::vector<std::pair<std::string, std::string>> texts = {
        {modeFields.Sought, FormatGrouped(SoughtValue(state, mode), 3)},
        {"Edit10", FormatGeneral(state.EIRP)},
        {"Edit5", FormatGeneral(state.TS)},
        {"Edit11", FormatGeneral(state.b1max)},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Call& call = outputs[i + 1];
        Require(call.What == Call::Write && call.Name == texts[i].first && call.Text == texts[i].second,
                "the four texts are the formatted results, in their order",
                what + ": " + call.Name + " = " + Printable(call.Text) + ", expected " + texts[i].first + " = " +
                    Printable(texts[i].second));
    }
}

// Names the solve in a failure report; the input itself replays it.
std::string Describe(TSolveMode mode, int solve)
{
    return "solve " + std::to_string(solve + 1) + " of the input, mode " + std::to_string(static_cast<int>(mode) + 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ResetArithmetic();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NumberSeparators() = SeparatorPair(0);
    TLinkState state;
    TableFields fields;
    int solves = 0;

    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start < input.size() && solves < 4) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        const std::string line = input.substr(start, end - start);
        start = end + 1;

        if (line.size() >= 2 && line[0] >= '1' && line[0] <= '9' && line[1] == '=') {
            fields.Texts["Edit" + line.substr(0, 1)] = line.substr(2);
        } else if (line.size() >= 2 && line[0] == 's') {
            NumberSeparators() = SeparatorPair(static_cast<unsigned char>(line[1] - '0'));
        } else if (line.size() >= 2 && line[0] == '!') {
            const auto mode = static_cast<TSolveMode>((static_cast<unsigned char>(line[1]) - '1') & 3);
            const std::string what = Describe(mode, solves);
            fields.Calls.clear();
            std::string failure;
            const Ending ending = Solve(state, mode, fields, failure);
            Require((CurrentFloatControl().X87 & 0x0F3F) == 0x033F && std::fetestexcept(kFaultFlags) == 0,
                    "the fault policy is in force after a solve", what);
            CheckSolve(mode, state, fields, ending, failure, what);
            ++solves;
        }
    }
    return 0;
}
