#pragma once

#include "app/ControlTable.h"

#include <span>

// The controls of the about window: the program icon, its name and version, and the Close button.
std::span<const TControlRow> InfoLayout();
