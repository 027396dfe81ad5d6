/*
 * Collects the input rows of the main window's table at compile time and finds them by name or by
 * solve mode. Results point into that one array, so callers can turn them into indexes or compare
 * addresses.
 */
#include "Quantities.h"

#include <array>
#include <stdexcept>

namespace {

// The inputs of the main window's quantity table, in its order.
constexpr std::array<Quantity, LinkInputCount> kQuantities = [] {
    // More input rows than LinkInputCount would not compile, as the index would leave the array.
    std::array<Quantity, LinkInputCount> quantities{};
    std::size_t i = 0;
    for (const TLinkQuantity& quantity : LinkQuantities)
        if (quantity.Input)
            quantities[i++] = {quantity.Name, quantity.Field, quantity.Unit, quantity.InitialText, quantity.Meaning, quantity.SoughtAs};
    return quantities;
}();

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
    // An entry without SoughtAs matches no mode.
    for (const Quantity& quantity : kQuantities)
        if (quantity.SoughtAs == mode)
            return quantity;
    throw std::logic_error("a mode without its quantity");
}
