/*
 * Solves one link without a window: a FieldTable takes the place of the edit fields, is loaded
 * with the given or initial texts, handed to SolveLink and then read for the results. The fields
 * and the link state are made anew in each call, so no link affects the next. Whether a link
 * counts as solved depends on a field having been written, not on the absence of messages.
 */
#include "FreshSolve.h"

#include "numbers/Exceptions.h"

#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// The field names of the quantity table, measured once.
constexpr auto FieldNames = [] {
    std::array<std::string_view, std::size(LinkQuantities)> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = LinkQuantities[i].Field;
    return names;
}();

// The main window's edit fields as plain texts, in the order of the quantity table.
class FieldTable final : public TLinkFields {
public:
    std::array<std::string, std::size(LinkQuantities)> Texts;
    // Points into the solution being built and must be set before the solve, as Inform uses it
    // unchecked.
    std::vector<std::string>* Messages = nullptr;
    bool Written = false;
    bool Red = false;

    // The name must be a field of LinkQuantities; the search relies on finding it.
    std::string& Text(std::string_view field)
    {
        std::size_t i = 0;
        while (FieldNames[i] != field)
            ++i;
        return Texts[i];
    }

    std::string ReadField(const std::string& name) override { return Text(name); }
    void WriteField(const std::string& name, const std::string& text) override
    {
        Text(name) = text;
        Written = true;
    }
    void SetEirpColor(TColor color) override { Red = color == TColor::clRed; }
    void Inform(const std::string& message) override { Messages->push_back(message); }
};

}  // namespace

// The views point into texts and are used only during this call. A given empty text stays a given
// text; only an absent one becomes nullptr.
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
        // Found by field name, not by i: texts follows the inputs alone, while the FieldTable has
        // a place for every quantity.
        std::string& text = fields.Text(quantity.Field);
        if (texts[i] != nullptr)
            text = *texts[i];
        else
            text = quantity.InitialText;
    }
    const std::string_view soughtField = SoughtQuantity(mode).Field;
    // Comes after the loop so that it empties a given text as well as an initial one.
    fields.Text(soughtField).clear();

    TLinkState state;
    // Messages already brought up are kept, and the failure's own message goes after them.
    try {
        SolveLink(state, mode, fields);
    } catch (const Exception& failure) {
        solution.Messages.push_back(WithFullStop(failure.Message()));
    }
    if (!fields.Written)
        return solution;

    // The number is taken from the link state, since the written text is rounded.
    long double soughtValue = 0.0L;
    switch (mode) {
    case TSolveMode::smZiskVA: soughtValue = state.GVA.Value(); break;
    case TSolveMode::smVzdialenost: soughtValue = state.L.Value(); break;
    case TSolveMode::smZiskPA: soughtValue = state.GPA.Value(); break;
    case TSolveMode::smPrijimanyVykon: soughtValue = state.Pp.Value(); break;
    }
    solution.Solved = true;
    solution.Sought = {std::move(fields.Text(soughtField)), soughtValue};
    solution.Eirp = {std::move(fields.Text(EirpField)), state.EIRP.Value()};
    solution.EirpAboveLimit = fields.Red;
    solution.PropagationLoss = {std::move(fields.Text(PropagationLossField)), state.TS.Value()};
    solution.FirstZoneRadius = {std::move(fields.Text(FresnelRadiusField)), state.b1max.Value()};
    return solution;
}
