/*
 * Formats a LinkSolution as lines of text or as a JSON object. Both find the sought quantity from
 * the solution's mode and take names and units from the quantity table, then show the solver's
 * texts unchanged; exact numbers go through ShortestDecimal. They differ for an unsolved link: the
 * lines are empty, while the JSON object is still complete and carries the messages.
 */
#include "OneLinkOutput.h"

#include "ShortestDecimal.h"

#include "numbers/NumberText.h"

#include <cstdio>
#include <string_view>

namespace {

// The three results written after the sought quantity.
constexpr const TLinkQuantity& Eirp = LinkQuantityOf("EIRP");
constexpr const TLinkQuantity& PropagationLoss = LinkQuantityOf("TS");
constexpr const TLinkQuantity& FirstZoneRadius = LinkQuantityOf("b1max");

// Escapes what JSON forbids inside a string and copies all other bytes, so UTF-8 text passes
// through unchanged.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// The shortest decimal text that reads back as the same extended number;
// independent of any locale.
std::string JsonNumber(long double value)
{
    // JSON allows only a point as the decimal mark, whatever the settings in force.
    return ShortestDecimal(value, ".", 'e');
}

std::string JsonValue(const WrittenValue& value, std::string_view unit)
{
    return "{\"text\": " + JsonString(value.Text) + ", \"value\": " + JsonNumber(value.Value) + ", \"unit\": " + JsonString(unit) + "}";
}

std::string Line(std::string_view name, const WrittenValue& value, std::string_view unit)
{
    return std::string(name) + ": " + value.Text + " " + std::string(unit) + "\n";
}

}  // namespace

std::string ResultLines(const LinkSolution& solution, bool values)
{
    // Messages are not part of the lines, so a caller has to report them itself.
    if (!solution.Solved)
        return {};
    const Quantity& sought = SoughtQuantity(solution.Mode);
    std::string eirp = Line(Eirp.Name, solution.Eirp, Eirp.Unit);
    // Line ends its text with a line break; inserting one position before the end puts the note in
    // front of it.
    eirp.insert(eirp.size() - 1, solution.EirpAboveLimit ? " (above the 20 dBm limit)" : " (not above the 20 dBm limit)");
    std::string lines = Line(sought.Name, solution.Sought, sought.Unit) + eirp +
                        Line(PropagationLoss.Name, solution.PropagationLoss, PropagationLoss.Unit) +
                        Line(FirstZoneRadius.Name, solution.FirstZoneRadius, FirstZoneRadius.Unit);
    if (values) {
        // Unlike JsonNumber, these lines use the decimal mark in force, to match the texts above
        // them.
        const auto value = [](std::string_view name, const WrittenValue& written, std::string_view unit) {
            return std::string(name) + "-value: " + ShortestDecimal(written.Value, NumberSeparators().DecimalMark, 'E') + " " +
                   std::string(unit) + "\n";
        };
        lines += value(sought.Name, solution.Sought, sought.Unit) + value(Eirp.Name, solution.Eirp, Eirp.Unit) +
                 value(PropagationLoss.Name, solution.PropagationLoss, PropagationLoss.Unit) +
                 value(FirstZoneRadius.Name, solution.FirstZoneRadius, FirstZoneRadius.Unit);
    }
    return lines;
}

std::string ResultJson(const LinkSolution& solution)
{
    // The key of the sought result changes with the mode, so "find" tells a reader which key to
    // look up.
    const Quantity& sought = SoughtQuantity(solution.Mode);
    std::string json = "{\n  \"find\": " + JsonString(sought.Name) + ",\n  \"solved\": ";
    json += solution.Solved ? "true" : "false";
    json += ",\n";
    // An unsolved link leaves the results out, as their zeros would look like real numbers. Each
    // entry may end in a comma because "messages" always follows.
    if (solution.Solved) {
        json += "  " + JsonString(sought.Name) + ": " + JsonValue(solution.Sought, sought.Unit) + ",\n";
        json += "  " + JsonString(Eirp.Name) + ": " + JsonValue(solution.Eirp, Eirp.Unit) + ",\n";
        json += "  \"eirp-above-limit\": ";
        json += solution.EirpAboveLimit ? "true" : "false";
        json += ",\n";
        json += "  " + JsonString(PropagationLoss.Name) + ": " + JsonValue(solution.PropagationLoss, PropagationLoss.Unit) + ",\n";
        json += "  " + JsonString(FirstZoneRadius.Name) + ": " + JsonValue(solution.FirstZoneRadius, FirstZoneRadius.Unit) + ",\n";
    }
    json += "  \"messages\": [";
    for (std::size_t i = 0; i < solution.Messages.size(); ++i)
        json += (i == 0 ? "" : ", ") + JsonString(solution.Messages[i]);
    json += "]\n}\n";
    return json;
}
