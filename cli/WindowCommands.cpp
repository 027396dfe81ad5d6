// The two windows' calculations as spojomer-solve runs them, named after
// their windows' quantity tables.

#include "WindowCommand.h"

#include "Unit4/UnitConversion.h"
#include "Unit5/FresnelZone.h"

namespace {

// A quantity of a window's table as the command names it.
template <class TQuantity>
CommandField Named(const TQuantity& quantity)
{
    return {quantity.Field, quantity.Name, quantity.Unit, quantity.InitialText, quantity.Meaning};
}

std::vector<CommandField> ConversionFields(const auto& fields)
{
    std::vector<CommandField> named;
    for (const char* field : fields) {
        if (field == nullptr)
            continue;
        named.push_back(Named(ConversionQuantity(field)));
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

WindowCommand MakeFresnelCommand()
{
    WindowCalculation calculation;
    for (const TFresnelQuantity& quantity : FresnelQuantities)
        (quantity.Input ? calculation.Reads : calculation.Writes).push_back(Named(quantity));
    calculation.Run = ComputeFresnelZone;
    WindowCommand command;
    command.Name = "fresnel";
    command.Summary = "Computes as Spojomer's Fresnel zone window does: for a point of a radio path\n"
                      "at l1 from the transmitting and l2 from the receiving antenna, the radius of\n"
                      "the n-th Fresnel zone there and the maximum radius of the first zone, in the\n"
                      "middle of the path. The results are the texts the window writes.\n";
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
