#pragma once

#include "Unit1/LinkSolver.h"

#include <optional>
#include <span>
#include <string_view>

// The eight quantities of a link as the main window holds them, by the
// names the command line and the CSV header use.
struct Quantity {
    std::string_view Name;               // option and column name, e.g. "transmit-power"
    std::string_view Field;              // the main window's edit field the solver reads
    std::string_view Unit;               // "dBm", "dB", "dBi", "m" or "MHz"
    std::string_view InitialText;        // the field's text when the program starts
    std::string_view Meaning;            // for --help
    std::optional<TSolveMode> SoughtAs;  // set for the four quantities that can be sought
};

// In the order of the link: transmitter, path, receiver, frequency.
std::span<const Quantity> Quantities();

// The quantity of that name; nullptr when there is none.
const Quantity* FindQuantity(std::string_view name);

// The quantity a mode solves for.
const Quantity& SoughtQuantity(TSolveMode mode);

// The quantity sought when none is named: distance, as the main window
// starts with its distance button selected.
inline constexpr TSolveMode DefaultMode = TSolveMode::smVzdialenost;
