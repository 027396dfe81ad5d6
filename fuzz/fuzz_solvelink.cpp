// SolveLink against a plain table of field texts, in runs of several solves
// on one TLinkState, as the main window does. The input is read line by line:
//   "<n>=<text>"  puts the text into Edit<n> (n = 1..9)
//   "!<m>"        solves in mode m: 1 smZiskVA, 2 smVzdialenost, 3 smZiskPA,
//                 4 smPrijimanyVykon (other bytes wrap round)
//   "s<p>"        switches to separator pair p (0..7, see SeparatorPair)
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
//  - afterwards the fault policy is in force and no fault flag is pending;
//  - against a second evaluation of the budget (LinkBudgetModel.h), which
//    keeps a state of its own through the input: the solve ends the same way
//    (completed, which domain failure, which fault), reads the same fields
//    and answers the same ones with their messages, writes output exactly
//    when the model does, with the model's colour; each of the twelve
//    quantities it keeps equals the model's (within the model's bound where
//    the logarithm or the power entered), and the four texts it writes stand
//    for the model's values to within the format's last kept digit.

#include "FuzzSupport.h"
#include "LinkBudgetModel.h"
#include "NumberSyntax.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/FloatEnvironment.h"
#include "Unit1/LinkSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

const std::string kFrequencyDomain = "Frekvencia musí byť kladné reálne číslo!";
const std::string kDistanceDomain = "Vzdialenosť musí byť kladné reálne číslo!";

// The conversion message of each field the solver reads, by field number;
// empty for the fields it never reads.
const std::array<std::string, 12> kFieldMessages = {
    "",
    "Do políčoka pre zisk vysielacej antény musíte zadať číslo!",
    "Do políčoka pre tlmenie kábla vysielacej antény musíte zadať číslo!",
    "Do políčoka pre Vysielací výkon musíte zadať číslo!",
    "Do políčoka pre vzdialenosť VA a VP musíte zadať kladné číslo!",
    "",
    "Do políčoka pre zisk prijímacej antény musíte zadať číslo!",
    "Do políčoka pre tlmenie kábla prijímacej antény musíte zadať číslo!",
    "Do políčoka pre prijímaný výkon musíte zadať číslo!",
    "Do políčoka pre frekvenciu musíte zadať kladné číslo!",
    "",
    "",
};

// The number of a field "Edit<n>" of the window (1..11), or 0.
int FieldNumber(const std::string& name)
{
    if (name.size() < 5 || name.size() > 6 || name.compare(0, 4, "Edit") != 0)
        return 0;
    const int n = std::atoi(name.c_str() + 4);
    return n >= 1 && n <= 11 && name == "Edit" + std::to_string(n) ? n : 0;
}

std::string FieldName(int n)
{
    return "Edit" + std::to_string(n);
}

struct Call {
    enum Kind { Read, Write, Colour, Inform } What;
    int Field = 0;     // read or written field
    std::string Text;  // written text, or message
    TColor Color = TColor::clBlack;
};

class TableFields : public TLinkFields {
public:
    // Edit1..Edit11 at their numbers, with the window's initial texts.
    std::string Texts[12];
    std::vector<Call> Calls;

    TableFields()
    {
        for (const TLinkQuantity& quantity : LinkQuantities)
            Texts[FieldNumber(quantity.Field)] = quantity.InitialText;
        Calls.reserve(32);
    }

    std::string ReadField(const std::string& name) override
    {
        const int n = FieldNumber(name);
        Require(n != 0 && !kFieldMessages[n].empty(), "the solver reads only its input fields", [&] { return name; });
        Calls.push_back({Call::Read, n, {}});
        return Texts[n];
    }
    void WriteField(const std::string& name, const std::string& text) override
    {
        const int n = FieldNumber(name);
        Require(n != 0, "the solver writes only fields of the window", [&] { return name; });
        Calls.push_back({Call::Write, n, text});
        Texts[n] = text;
    }
    void SetEirpColor(TColor color) override { Calls.push_back({Call::Colour, 0, {}, color}); }
    void Inform(const std::string& message) override { Calls.push_back({Call::Inform, 0, message}); }
};

// The fields each mode reads, the four common ones first, in step order, and
// the field that receives its result.
struct ModeFields {
    std::vector<int> Reads;
    int Sought;
};

const ModeFields& FieldsOf(TSolveMode mode)
{
    static const ModeFields fields[] = {
        {{9, 3, 2, 7, 4, 6, 8}, 1},  // smZiskVA
        {{9, 3, 2, 7, 6, 1, 8}, 4},  // smVzdialenost
        {{9, 3, 2, 7, 1, 8, 4}, 6},  // smZiskPA
        {{9, 3, 2, 7, 6, 1, 4}, 8},  // smPrijimanyVykon
    };
    return fields[static_cast<int>(mode)];
}

Extended SoughtValue(const TLinkState& state, TSolveMode mode)
{
    switch (mode) {
    case TSolveMode::smZiskVA: return state.GVA;
    case TSolveMode::smVzdialenost: return state.L;
    case TSolveMode::smZiskPA: return state.GPA;
    case TSolveMode::smPrijimanyVykon: return state.Pp;
    }
    return 0.0L;
}

// Whether ParseNumber takes the text: the number syntax says so; ParseNumber
// itself is asked only at the border of the range.
bool IsNumber(const std::string& text)
{
    switch (ExpectedVerdict(text, NumberSeparators().DecimalMark)) {
    case Verdict::Number: return true;
    case Verdict::NotANumber: return false;
    case Verdict::Either: break;
    }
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
                "a plain Exception carries one of the two domain messages", [&] { return Printable(e.Message()); });
        failure = e.Message();
        return Ending::DomainFailure;
    } catch (...) {
        Fail("only Exception and its descendants leave SolveLink", "a foreign exception");
    }
}

// Names the solve in a failure report; the input itself replays it.
struct SolveName {
    TSolveMode Mode;
    int Index;
    std::string operator()() const
    {
        return "solve " + std::to_string(Index + 1) + " of the input, mode " + std::to_string(static_cast<int>(Mode) + 1);
    }
};

void CheckSolve(TSolveMode mode, const TLinkState& state, const TableFields& fields, Ending ending, const std::string& failure,
                const SolveName& what)
{
    const std::vector<int>& order = FieldsOf(mode).Reads;

    std::vector<int> reads;
    std::vector<std::string> informs, expectedInforms;
    std::vector<const Call*> outputs;
    for (const Call& call : fields.Calls) {
        switch (call.What) {
        case Call::Read:
            Require(outputs.empty(), "nothing is read after the outputs", what);
            reads.push_back(call.Field);
            if (!IsNumber(fields.Texts[call.Field]))
                expectedInforms.push_back(kFieldMessages[call.Field]);
            break;
        case Call::Inform:
            Require(outputs.empty(), "no message comes after the outputs", what);
            informs.push_back(call.Text);
            break;
        default: outputs.push_back(&call);
        }
    }
    Require(reads.size() <= order.size() && std::equal(reads.begin(), reads.end(), order.begin()), "the fields are read in step order",
            what);
    Require(informs == expectedInforms, "each unreadable field gets its own message, in read order", what);

    if (ending != Ending::Completed) {
        Require(outputs.empty(), "a solve that fails writes nothing", [&] { return what() + ": " + failure; });
        if (failure == kDistanceDomain)
            Require(mode != TSolveMode::smVzdialenost && reads.back() == 4,
                    "the distance's domain failure follows the read of the distance", what);
        if (failure == kFrequencyDomain)
            Require(reads == std::vector<int>{9}, "the frequency's domain failure ends the solve at once", what);
        return;
    }
    if (outputs.empty()) {
        Require(mode != TSolveMode::smVzdialenost && reads.back() == 4 && !informs.empty() && informs.back() == kFieldMessages[4],
                "a completed solve without output ends at the distance's message", what);
        return;
    }
    Require(reads.size() == order.size(), "a solve with output has read all its fields", what);
    Require(outputs.size() == 5, "a solve with output sets the colour and writes four texts", what);
    Require(outputs[0]->What == Call::Colour, "the colour is set before any text", what);
    Require(outputs[0]->Color == (state.EIRP > 20.0L ? TColor::clRed : TColor::clBlack), "the EIRP is red exactly above 20",
            [&] { return what() + ": EIRP " + Exact(state.EIRP.Value()); });
    const std::pair<int, std::string> texts[] = {
        {FieldsOf(mode).Sought, FormatGrouped(SoughtValue(state, mode), 3)},
        {10, FormatGeneral(state.EIRP)},
        {5, FormatGeneral(state.TS)},
        {11, FormatGeneral(state.b1max)},
    };
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const Call& call = *outputs[i + 1];
        Require(call.What == Call::Write && call.Field == texts[i].first && call.Text == texts[i].second,
                "the four texts are the formatted results, in their order", [&] {
                    return what() + ": " + FieldName(call.Field) + " = " + Printable(call.Text) + ", expected " +
                           FieldName(texts[i].first) + " = " + Printable(texts[i].second);
                });
    }
}

// --- against the second evaluation -------------------------------------------

using linkmodel::Approx;

// The twelve quantities side by side: the solver's and the model's.
struct Quantity {
    const char* Name;
    Extended TLinkState::*Solver;
    Approx linkmodel::State::*Model;
};

const Quantity kQuantities[] = {
    {"EIRP", &TLinkState::EIRP, &linkmodel::State::EIRP},
    {"b1max", &TLinkState::b1max, &linkmodel::State::b1max},
    {"f", &TLinkState::f, &linkmodel::State::f},
    {"L", &TLinkState::L, &linkmodel::State::L},
    {"lambda", &TLinkState::lambda, &linkmodel::State::lambda},
    {"TS", &TLinkState::TS, &linkmodel::State::TS},
    {"Pp", &TLinkState::Pp, &linkmodel::State::Pp},
    {"Pv", &TLinkState::Pv, &linkmodel::State::Pv},
    {"TkVA", &TLinkState::TkVA, &linkmodel::State::TkVA},
    {"TkPA", &TLinkState::TkPA, &linkmodel::State::TkPA},
    {"GVA", &TLinkState::GVA, &linkmodel::State::GVA},
    {"GPA", &TLinkState::GPA, &linkmodel::State::GPA},
};

// Where the model could not judge a solve, it takes the solver's state over.
void TakeOver(linkmodel::State& model, const TLinkState& state)
{
    for (const Quantity& q : kQuantities)
        model.*q.Model = {(state.*q.Solver).Value(), 0.0L};
}

bool Agrees(long double solver, Approx model)
{
    if (model.D == 0.0L)
        return solver == model.V && std::signbit(solver) == std::signbit(model.V);
    return std::fabs(solver - model.V) <= model.D;
}

// The value a written text stands for: without group marks, with a point for
// the decimal mark, read by the C library (the process keeps the "C" locale).
long double WrittenValue(std::string text, const TNumberSeparators& separators)
{
    if (!separators.GroupMark.empty())
        for (std::size_t at; (at = text.find(separators.GroupMark)) != std::string::npos;)
            text.erase(at, separators.GroupMark.size());
    if (const std::size_t at = text.find(separators.DecimalMark); at != std::string::npos)
        text.replace(at, separators.DecimalMark.size(), ".");
    return std::strtold(text.c_str(), nullptr);
}

// Half a unit of the last digit that a format keeps at this magnitude (the
// 15th significant digit in the general form, the 3rd decimal but at most ten
// significant digits in the grouped one), and a little more: the formats
// round to 18 digits first, and then once more at the kept digit.
long double HalfLastDigit(long double magnitude, bool grouped)
{
    const long double e = magnitude == 0.0L ? -4000.0L : std::floor(std::log10(magnitude)) + 1.0L;
    const long double last = grouped ? std::max(e - 10.0L, -3.0L) : e - 15.0L;
    return 0.5L * std::pow(10.0L, last) * 1.01L;
}

std::string ModelEnding(const linkmodel::Outcome& model)
{
    switch (model.End) {
    case linkmodel::Ending::FrequencyDomain: return kFrequencyDomain;
    case linkmodel::Ending::DistanceDomain: return kDistanceDomain;
    case linkmodel::Ending::Fault:
        return model.Fault == FE_INVALID     ? "Invalid floating point operation"
               : model.Fault == FE_DIVBYZERO ? "Floating point division by zero"
                                             : "Floating point overflow";
    default: return "completes";
    }
}

void CompareWithModel(const linkmodel::Outcome& model, const linkmodel::State& modelState, Ending ending, const std::string& failure,
                      const TLinkState& state, const TableFields& fields, TSolveMode mode, const SolveName& what)
{
    const std::string expected = ModelEnding(model);
    const std::string got = ending == Ending::Completed ? "completes" : failure;
    Require(got == expected, "the solve ends as the model's does",
            [&] { return what() + ": " + Printable(got) + ", the model: " + Printable(expected); });

    std::vector<int> reads;
    std::vector<std::string> informs, modelInforms;
    bool output = false, red = false;
    for (const Call& call : fields.Calls) {
        if (call.What == Call::Read) {
            reads.push_back(call.Field);
        } else if (call.What == Call::Inform) {
            informs.push_back(call.Text);
        } else if (call.What == Call::Colour) {
            output = true;
            red = call.Color == TColor::clRed;
        }
    }
    for (int field : model.Unreadable)
        modelInforms.push_back(kFieldMessages[field]);
    Require(reads == model.Reads, "the solve reads the fields the model reads", what);
    Require(informs == modelInforms, "the solve answers the fields the model cannot read", what);
    Require(output == model.Output, "the solve writes output exactly when the model does", what);
    if (output && model.ColourDecided)
        Require(red == model.Red, "the EIRP colour is the model's",
                [&] { return what() + ": EIRP " + Exact(state.EIRP.Value()) + ", the model's " + Exact(modelState.EIRP.V); });

    for (const Quantity& q : kQuantities) {
        const long double solver = (state.*q.Solver).Value();
        const Approx expectedValue = modelState.*q.Model;
        Require(Agrees(solver, expectedValue), "each quantity kept is the model's", [&] {
            return what() + ": " + q.Name + " = " + Exact(solver) + ", the model's " + Exact(expectedValue.V) + " within " +
                   Exact(expectedValue.D);
        });
    }
    if (!output)
        return;

    Approx linkmodel::State::*const sought[] = {&linkmodel::State::GVA, &linkmodel::State::L, &linkmodel::State::GPA,
                                                &linkmodel::State::Pp};
    const std::pair<int, Approx> written[] = {
        {FieldsOf(mode).Sought, modelState.*sought[static_cast<int>(mode)]},
        {10, modelState.EIRP},
        {5, modelState.TS},
        {11, modelState.b1max},
    };
    for (std::size_t i = 0; i < std::size(written); ++i) {
        const std::string& text = fields.Texts[written[i].first];
        const long double value = WrittenValue(text, NumberSeparators());
        const Approx m = written[i].second;
        const long double allowed = HalfLastDigit(std::max(std::fabs(value), std::fabs(m.V)), i == 0) + m.D;
        Require(std::fabs(value - m.V) <= allowed, "the texts written stand for the model's values", [&] {
            return what() + ": " + FieldName(written[i].first) + " = " + Printable(text) + ", the model's " + Exact(m.V) + " within " +
                   Exact(m.D);
        });
    }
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
    linkmodel::State modelState;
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
            fields.Texts[line[0] - '0'] = line.substr(2);
        } else if (line.size() >= 2 && line[0] == 's') {
            NumberSeparators() = SeparatorPair(static_cast<unsigned char>(line[1] - '0'));
        } else if (line.size() >= 2 && line[0] == '!') {
            const auto mode = static_cast<TSolveMode>((static_cast<unsigned char>(line[1]) - '1') & 3);
            const SolveName what{mode, solves};
            const linkmodel::Outcome model =
                linkmodel::Evaluation(modelState, fields.Texts, NumberSeparators()).Run(static_cast<linkmodel::Mode>(mode));
            fields.Calls.clear();
            std::string failure;
            const Ending ending = Solve(state, mode, fields, failure);
            Require((CurrentFloatControl().X87 & 0x0F3F) == 0x033F && std::fetestexcept(kFaultFlags) == 0,
                    "the fault policy is in force after a solve", what);
            CheckSolve(mode, state, fields, ending, failure, what);
            if (model.End == linkmodel::Ending::Undecided)
                TakeOver(modelState, state);
            else
                CompareWithModel(model, modelState, ending, failure, state, fields, mode, what);
            std::feclearexcept(FE_ALL_EXCEPT);
            ++solves;
        }
    }
    return 0;
}
