#include "FreshSolve.h"

#include "numbers/Exceptions.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

constexpr std::size_t kFieldCount = std::size(LinkQuantities);

// The field names of the quantity table, measured once.
constexpr auto FieldNames = [] {
    std::array<std::string_view, kFieldCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = LinkQuantities[i].Field;
    return names;
}();

// A field found by its name's length and last character, with one comparison
// to confirm it, instead of comparing the name with each field's in turn at
// every read and write.
constexpr std::size_t kSlots = 64;
constexpr std::size_t Slot(std::string_view name)
{
    return name.empty() ? 0 : (name.size() * 16 + static_cast<unsigned char>(name.back())) % kSlots;
}
constexpr auto FieldBySlot = [] {
    std::array<std::size_t, kSlots> fields{};
    fields.fill(kFieldCount);
    for (std::size_t i = 0; i < FieldNames.size(); ++i) {
        if (fields[Slot(FieldNames[i])] != kFieldCount)
            throw "two field names share a slot";
        fields[Slot(FieldNames[i])] = i;
    }
    return fields;
}();

// Names of a few characters, compared here four bytes at a time rather than
// by a call of the library's comparison.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    std::size_t k = 0;
    for (; k + 4 <= a.size(); k += 4) {
        std::uint32_t x, y;
        std::memcpy(&x, a.data() + k, sizeof x);
        std::memcpy(&y, b.data() + k, sizeof y);
        if (x != y)
            return false;
    }
    for (; k < a.size(); ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

[[noreturn, gnu::cold, gnu::noinline]] void RaiseNoField(std::string_view field)
{
    throw std::logic_error("no field " + std::string(field));
}

std::size_t FieldIndex(std::string_view field)
{
    const std::size_t i = FieldBySlot[Slot(field)];
    if (i == kFieldCount || !SameName(field, FieldNames[i]))
        RaiseNoField(field);
    return i;
}

// The field of each quantity given, in the order of Quantities(): the inputs of the table.
constexpr auto InputFields = [] {
    std::array<std::size_t, LinkInputCount> fields{};
    std::size_t input = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (LinkQuantities[i].Input)
            fields[input++] = i;
    return fields;
}();

// The field of the quantity each mode seeks.
std::size_t SoughtFieldIndex(TSolveMode mode)
{
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (LinkQuantities[i].SoughtAs == mode)
            return i;
    throw std::logic_error("a mode without its quantity");
}

// The fields' initial texts.
constexpr auto InitialTexts = [] {
    std::array<std::string_view, kFieldCount> initial{};
    for (std::size_t i = 0; i < kFieldCount; ++i)
        initial[i] = LinkQuantities[i].InitialText;
    return initial;
}();

}  // namespace

// The main window's edit fields as plain texts, in the order of the quantity
// table: a given text is read where it is, and only a text the solver writes
// is kept here.
class FreshSolver::Fields final : public TLinkFields {
public:
    std::array<std::string_view, kFieldCount> Current{};
    std::array<std::string, kFieldCount> WrittenTexts;
    std::array<bool, kFieldCount> WrittenHere{};  // Current is WrittenTexts
    std::vector<std::string>* Messages = nullptr;
    bool Written = false;
    bool Red = false;

    std::string ReadField(const std::string& name) override { return std::string(Current[FieldIndex(name)]); }
    Extended ReadNumber(const std::string& name) override { return ReadLinkNumber({FieldIndex(name)}); }
    void WriteField(const std::string& name, const std::string& text) override { WriteLinkField({FieldIndex(name)}, text); }
    void WriteGeneral(const std::string& name, Extended value) override { WriteLinkGeneral({FieldIndex(name)}, value); }

    // The solver's own reads and writes: the row is the field's index here.
    Extended ReadLinkNumber(TLinkField field) override { return ParseNumber(Current[field.Row], Separators); }
    void WriteLinkField(TLinkField field, const std::string& text) override
    {
        WrittenTexts[field.Row] = text;
        Wrote(field.Row);
    }
    void WriteLinkGeneral(TLinkField field, Extended value) override
    {
        FormatGeneral(value, Separators, WrittenTexts[field.Row]);
        Wrote(field.Row);
    }
    void WriteLinkGrouped(TLinkField field, Extended value, int decimals) override
    {
        FormatGrouped(value, decimals, Separators, WrittenTexts[field.Row]);
        Wrote(field.Row);
    }
    void Wrote(std::size_t field)
    {
        Current[field] = WrittenTexts[field];
        WrittenHere[field] = true;
        Written = true;
    }
    void SetEirpColor(TColor color) override { Red = color == TColor::clRed; }
    void Inform(const std::string& message) override { Messages->push_back(message); }

    // The one record of the process, whose contents each conversion reads at its call.
    const TNumberSeparators& Separators = NumberSeparators();

    // Swapped out, so that the field keeps a buffer for the next link.
    void TakeWritten(std::size_t field, std::string& into)
    {
        if (WrittenHere[field])
            into.swap(WrittenTexts[field]);
        else
            into = Current[field];
    }
};

FreshSolver::FreshSolver() : fields_(std::make_unique<Fields>()) {}

FreshSolver::~FreshSolver() = default;

const LinkSolution& FreshSolver::Solve(const LinkTextViews& texts, TSolveMode mode)
{
    LinkSolution& solution = solution_;
    solution.Mode = mode;
    solution.Solved = false;
    solution.EirpAboveLimit = false;
    solution.Messages.clear();
    for (WrittenValue* value : {&solution.Sought, &solution.Eirp, &solution.PropagationLoss, &solution.FirstZoneRadius}) {
        value->Text.clear();
        value->Value = 0.0L;
    }

    Fields& fields = *fields_;
    fields.Messages = &solution.Messages;
    fields.Written = false;
    fields.Red = false;
    fields.Current.fill({});
    fields.WrittenHere.fill(false);
    for (std::size_t i = 0; i < InputFields.size(); ++i) {
        const std::size_t field = InputFields[i];
        fields.Current[field] = texts[i] ? *texts[i] : InitialTexts[field];
    }
    const std::size_t soughtField = SoughtFieldIndex(mode);
    fields.Current[soughtField] = {};

    TLinkState state;
    try {
        SolveLink(state, mode, fields);
    } catch (const Exception& failure) {
        solution.Messages.push_back(WithFullStop(failure.Message()));
    }
    if (!fields.Written)
        return solution;

    long double soughtValue = 0.0L;
    switch (mode) {
    case TSolveMode::smZiskVA: soughtValue = state.GVA.Value(); break;
    case TSolveMode::smVzdialenost: soughtValue = state.L.Value(); break;
    case TSolveMode::smZiskPA: soughtValue = state.GPA.Value(); break;
    case TSolveMode::smPrijimanyVykon: soughtValue = state.Pp.Value(); break;
    }
    solution.Solved = true;
    fields.TakeWritten(soughtField, solution.Sought.Text);
    solution.Sought.Value = soughtValue;
    fields.TakeWritten(LinkFieldOf("EIRP").Row, solution.Eirp.Text);
    solution.Eirp.Value = state.EIRP.Value();
    solution.EirpAboveLimit = fields.Red;
    fields.TakeWritten(LinkFieldOf("TS").Row, solution.PropagationLoss.Text);
    solution.PropagationLoss.Value = state.TS.Value();
    fields.TakeWritten(LinkFieldOf("b1max").Row, solution.FirstZoneRadius.Text);
    solution.FirstZoneRadius.Value = state.b1max.Value();
    return solution;
}

LinkSolution SolveFromFreshStart(const LinkTexts& texts, TSolveMode mode)
{
    LinkTextViews views{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i])
            views[i] = *texts[i];
    return SolveFromFreshStart(views, mode);
}

LinkSolution SolveFromFreshStart(const LinkTextViews& texts, TSolveMode mode)
{
    FreshSolver solver;
    return solver.Solve(texts, mode);
}
