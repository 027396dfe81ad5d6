#pragma once

#include "app/ControlTable.h"

#include <span>

// The controls of the main window, from the bottom (the link diagram) up.
std::span<const TControlRow> Form1Layout();
