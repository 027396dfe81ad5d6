#pragma once

#include <cstddef>
#include <string_view>

// The row of a window's quantity table (rows with a member Field, the
// objectName of the edit field) that holds a field; a field without a row
// does not compile.
template <class TQuantity, std::size_t Count>
consteval const TQuantity& QuantityInField(const TQuantity (&table)[Count], std::string_view field)
{
    for (const TQuantity& quantity : table)
        if (std::string_view(quantity.Field) == field)
            return quantity;
    throw "not a field of the quantity table";
}

// Whether every accessible name of the table ends in its quantity's unit in
// brackets ("Frekvencia [MHz]"), and a quantity without a unit has none.
template <class TQuantity, std::size_t Count>
constexpr bool AccessibleNamesEndInTheirUnits(const TQuantity (&table)[Count])
{
    for (const TQuantity& quantity : table) {
        const std::string_view name = quantity.AccessibleName;
        const std::size_t open = name.rfind('[');
        if (quantity.Unit.empty()) {
            if (open != std::string_view::npos)
                return false;
        } else if (open == std::string_view::npos || name.back() != ']' || name.substr(open + 1, name.size() - open - 2) != quantity.Unit) {
            return false;
        }
    }
    return true;
}
