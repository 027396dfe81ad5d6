#pragma once

#include "app/ControlTable.h"

#include <span>

// The controls of the Fresnel zone window: the picture, the group box with
// its labels, button and results, the four input fields over the group box,
// and the Close button.
std::span<const TControlRow> Form5Layout();
