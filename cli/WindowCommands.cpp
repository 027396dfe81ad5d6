// The two windows' calculations as spojomer-solve runs them, named after
// their windows' quantity tables.

#include "WindowCommand.h"

#include "Unit4/UnitConversion.h"
#include "Unit5/FresnelZone.h"

namespace {

// What a field means, for --help.
std::string_view ConversionMeaning(std::string_view field)
{
    // Built on the first call and kept. The keys are compared by their characters, not by address.
    static const std::map<std::string_view, std::string_view> meanings = {
        {WattsField, "power in W"},
        {DbwField, "power in dBW"},
        {DbmField, "power in dBm"},
        {TransmitPowerDbwField, "transmit power in dBW"},
        {AntennaGainDbiField, "antenna gain in dBi"},
        {DbdField, "relative antenna gain Gr in dBd"},
        {DbiField, "absolute antenna gain Ga in dBi"},
        {ErpDbwField, "ERP in dBW"},
        {EirpDbwField, "EIRP in dBW"},
        {ErpWattsField, "ERP in W"},
        {EirpWattsField, "EIRP in W"},
    };
    // Throws std::out_of_range for a field without an entry, so a field added to a conversion
    // needs its meaning in this table too.
    return meanings.at(field);
}

// Serves both the Reads and the Writes of a conversion. A null entry is an unused place and is
// skipped.
std::vector<CommandField> ConversionFields(const auto& fields)
{
    std::vector<CommandField> named;
    for (const char* field : fields) {
        if (field == nullptr)
            continue;
        // The initial text is empty, so a conversion input that is not given is typed in as
        // nothing.
        const TConversionQuantity& quantity = ConversionQuantity(field);
        named.push_back({quantity.Field, quantity.Name, quantity.Unit, "", ConversionMeaning(field)});
    }
    return named;
}

WindowCommand MakeConvertCommand()
{
    WindowCommand command;
    command.Name = "convert";
    command.Summary = "Converts as Spojomer's unit conversion window does: a power between W, dBW\n"
                      "and dBm; the ERP and EIRP, in dBW and in W, from a transmit power in dBW and\n"
                      "an antenna gain in dBi; an antenna gain between dBd and dBi. The options\n"
                      "given choose the conversion; the results are the texts the window writes.\n";
    for (const TConversionFields& conversion : Conversions()) {
        // Copied so that the lambda holds the value itself and does not depend on the loop's
        // variable.
        const TConversion which = conversion.Conversion;
        command.Calculations.push_back({ConversionFields(conversion.Reads), ConversionFields(conversion.Writes),
                                        [which](TFieldPort& fields) { Convert(which, fields); }});
        // Taken right after the push_back, when the last index is this conversion's.
        if (which == TConversion::ErpEirp)
            command.SwitchChooses = command.Calculations.size() - 1;
    }
    // Written without dashes, as the parser compares it with what follows them.
    command.Switch = "erp";
    return command;
}

std::string_view FresnelMeaning(std::string_view field)
{
    static const std::map<std::string_view, std::string_view> meanings = {
        {FirstDistanceField, "l1, distance from the transmitting antenna to the point"},
        {SecondDistanceField, "l2, distance from the point to the receiving antenna"},
        {ZoneFrequencyField, "frequency"},
        {ZoneNumberField, "n, number of the Fresnel zone, need not be whole"},
        {ZoneRadiusField, "bn, radius of the n-th zone at the point"},
        {ZoneMaxRadiusField, "bn max, maximum radius of the first zone"},
    };
    // Throws for an unlisted field, as ConversionMeaning does.
    return meanings.at(field);
}

WindowCommand MakeFresnelCommand()
{
    WindowCalculation calculation;
    // The quantities are split by their Input flag and keep their order, which becomes the order
    // of the table's columns: l1, l2, frequency and zone on one side, zone-radius and
    // first-fresnel-radius on the other.
    for (const TFresnelQuantity& quantity : FresnelQuantities())
        (quantity.Input ? calculation.Reads : calculation.Writes)
            .push_back({quantity.Field, quantity.Name, quantity.Unit, quantity.InitialText, FresnelMeaning(quantity.Field)});
    calculation.Run = ComputeFresnelZone;
    WindowCommand command;
    command.Name = "fresnel";
    command.Summary = "Computes as Spojomer's Fresnel zone window does: for a point of a radio path\n"
                      "at l1 from the transmitting and l2 from the receiving antenna, the radius of\n"
                      "the n-th Fresnel zone there and the maximum radius of the first zone, in the\n"
                      "middle of the path. The results are the texts the window writes.\n";
    // The only calculation, so ChosenCalculation picks it even when no input is given. Switch
    // stays empty.
    command.Calculations.push_back(std::move(calculation));
    return command;
}

}  // namespace

const WindowCommand& ConvertCommand()
{
    // Built on the first call and alive until the program ends, so pointers and views into it stay
    // valid.
    static const WindowCommand command = MakeConvertCommand();
    return command;
}

const WindowCommand& FresnelCommand()
{
    static const WindowCommand command = MakeFresnelCommand();
    return command;
}

// The names repeat those set in the two Make functions and have to match them, because messages
// and help print command.Name.
const WindowCommand* FindWindowCommand(std::string_view name)
{
    if (name == "convert")
        return &ConvertCommand();
    if (name == "fresnel")
        return &FresnelCommand();
    return nullptr;
}
