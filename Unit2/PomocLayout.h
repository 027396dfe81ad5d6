#pragma once

#include "app/ControlTable.h"

#include <span>

// The controls of the help window: the group box with its fixed text, then the Close button.
std::span<const TControlRow> PomocLayout();
