#include "FreshSolve.h"

#include "numbers/Exceptions.h"

#include <cstdlib>
#include <utility>

namespace {

// The main window's eleven edit fields as plain texts, numbered as their
// names are ("Edit1" to "Edit11").
class FieldTable final : public TLinkFields {
public:
    std::array<std::string, 12> Texts;
    std::vector<std::string>* Messages = nullptr;
    bool Written = false;
    bool Red = false;

    std::string ReadField(const std::string& name) override { return Texts[Index(name)]; }
    void WriteField(const std::string& name, const std::string& text) override
    {
        Texts[Index(name)] = text;
        Written = true;
    }
    void SetEirpColor(TColor color) override { Red = color == TColor::clRed; }
    void Inform(const std::string& message) override { Messages->push_back(message); }

    static std::size_t Index(std::string_view name)
    {
        // "Edit" and one or two digits.
        std::size_t index = 0;
        for (char c : name.substr(4))
            index = index * 10 + static_cast<std::size_t>(c - '0');
        return index;
    }
};

}  // namespace

LinkSolution SolveFromFreshStart(const LinkTexts& texts, TSolveMode mode)
{
    LinkTextViews views{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        views[i] = texts[i] ? &*texts[i] : nullptr;
    return SolveFromFreshStart(views, mode);
}

LinkSolution SolveFromFreshStart(const LinkTextViews& texts, TSolveMode mode)
{
    LinkSolution solution;
    solution.Mode = mode;

    FieldTable fields;
    fields.Messages = &solution.Messages;
    const auto quantities = Quantities();
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        const Quantity& quantity = quantities[i];
        std::string& text = fields.Texts[FieldTable::Index(quantity.Field)];
        if (texts[i] != nullptr)
            text = *texts[i];
        else
            text = quantity.InitialText;
    }
    const Quantity& sought = SoughtQuantity(mode);
    const std::size_t soughtField = FieldTable::Index(sought.Field);
    fields.Texts[soughtField].clear();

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
    solution.Sought = {std::move(fields.Texts[soughtField]), soughtValue};
    solution.Eirp = {std::move(fields.Texts[10]), state.EIRP.Value()};
    solution.EirpAboveLimit = fields.Red;
    solution.PropagationLoss = {std::move(fields.Texts[5]), state.TS.Value()};
    solution.FirstZoneRadius = {std::move(fields.Texts[11]), state.b1max.Value()};
    return solution;
}
