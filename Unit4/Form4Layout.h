#pragma once

#include "app/ControlTable.h"

#include <span>

// The controls of the unit conversion window: three group boxes side by side,
// their captions above them, and the Close button.
std::span<const TControlRow> Form4Layout();
