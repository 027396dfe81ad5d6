#include "Quantities.h"

#include <array>
#include <stdexcept>

namespace {

// The initial texts are those of the main window's fields; the distance
// field starts empty.
constexpr std::array<Quantity, 8> kQuantities = {{
    {"transmit-power", "Edit3", "dBm", "17", "transmit power", std::nullopt},
    {"transmit-cable-loss", "Edit2", "dB", "2", "cable loss at the transmitter", std::nullopt},
    {"transmit-antenna-gain", "Edit1", "dBi", "5", "transmit antenna gain", TSolveMode::smZiskVA},
    {"distance", "Edit4", "m", "", "distance between antennas", TSolveMode::smVzdialenost},
    {"receive-antenna-gain", "Edit6", "dBi", "15", "receive antenna gain", TSolveMode::smZiskPA},
    {"receive-cable-loss", "Edit7", "dB", "2", "cable loss at the receiver", std::nullopt},
    {"received-power", "Edit8", "dBm", "-57", "received power", TSolveMode::smPrijimanyVykon},
    {"frequency", "Edit9", "MHz", "2400", "frequency", std::nullopt},
}};

}  // namespace

std::span<const Quantity> Quantities()
{
    return kQuantities;
}

const Quantity* FindQuantity(std::string_view name)
{
    for (const Quantity& quantity : kQuantities)
        if (quantity.Name == name)
            return &quantity;
    return nullptr;
}

const Quantity& SoughtQuantity(TSolveMode mode)
{
    for (const Quantity& quantity : kQuantities)
        if (quantity.SoughtAs == mode)
            return quantity;
    throw std::logic_error("a mode without its quantity");
}
