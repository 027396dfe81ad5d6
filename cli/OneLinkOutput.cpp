#include "OneLinkOutput.h"

#include "ExactValues.h"
#include "Json.h"

#include <string_view>

namespace {

// The three results written after the sought quantity.
constexpr const TLinkQuantity& Eirp = LinkQuantityOf("EIRP");
constexpr const TLinkQuantity& PropagationLoss = LinkQuantityOf("TS");
constexpr const TLinkQuantity& FirstZoneRadius = LinkQuantityOf("b1max");

std::string JsonValue(const WrittenValue& value, std::string_view unit)
{
    return JsonResult(value.Text, value.Value, unit);
}

std::string Line(std::string_view name, const WrittenValue& value, std::string_view unit)
{
    return std::string(name) + ": " + value.Text + " " + std::string(unit) + "\n";
}

}  // namespace

std::string ResultLines(const LinkSolution& solution, bool values)
{
    if (!solution.Solved)
        return {};
    const Quantity& sought = SoughtQuantity(solution.Mode);
    std::string eirp = Line(Eirp.Name, solution.Eirp, Eirp.Unit);
    eirp.insert(eirp.size() - 1, solution.EirpAboveLimit ? " (above the 20 dBm limit)" : " (not above the 20 dBm limit)");
    std::string lines = Line(sought.Name, solution.Sought, sought.Unit) + eirp +
                        Line(PropagationLoss.Name, solution.PropagationLoss, PropagationLoss.Unit) +
                        Line(FirstZoneRadius.Name, solution.FirstZoneRadius, FirstZoneRadius.Unit);
    if (values) {
        const auto value = [](std::string_view name, const WrittenValue& written, std::string_view unit) {
            return ValueName(name) + ": " + ExactValueText(written.Value) + " " + std::string(unit) + "\n";
        };
        lines += value(sought.Name, solution.Sought, sought.Unit) + value(Eirp.Name, solution.Eirp, Eirp.Unit) +
                 value(PropagationLoss.Name, solution.PropagationLoss, PropagationLoss.Unit) +
                 value(FirstZoneRadius.Name, solution.FirstZoneRadius, FirstZoneRadius.Unit);
    }
    return lines;
}

std::string ResultJson(const LinkSolution& solution)
{
    const Quantity& sought = SoughtQuantity(solution.Mode);
    std::string json = "{\n  \"find\": " + JsonString(sought.Name) + ",\n  \"solved\": ";
    json += solution.Solved ? "true" : "false";
    json += ",\n";
    if (solution.Solved) {
        json += "  " + JsonString(sought.Name) + ": " + JsonValue(solution.Sought, sought.Unit) + ",\n";
        json += "  " + JsonString(Eirp.Name) + ": " + JsonValue(solution.Eirp, Eirp.Unit) + ",\n";
        json += "  \"eirp-above-limit\": ";
        json += solution.EirpAboveLimit ? "true" : "false";
        json += ",\n";
        json += "  " + JsonString(PropagationLoss.Name) + ": " + JsonValue(solution.PropagationLoss, PropagationLoss.Unit) + ",\n";
        json += "  " + JsonString(FirstZoneRadius.Name) + ": " + JsonValue(solution.FirstZoneRadius, FirstZoneRadius.Unit) + ",\n";
    }
    json += "  \"messages\": " + JsonStrings(solution.Messages) + "\n}\n";
    return json;
}
