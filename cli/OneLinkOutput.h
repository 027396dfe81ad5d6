#pragma once

#include "FreshSolve.h"

#include <string>

// The results of one link as lines of text: the sought quantity, the EIRP
// and whether it is above the 20 dBm limit, the propagation loss and the
// first Fresnel zone's radius, each "name: text unit"; with `values`, then
// the exact value of each, "name-value: value unit" (ShortestDecimal.h).
// Empty when the solve wrote nothing.
std::string ResultLines(const LinkSolution& solution, bool values = false);

// The same as one JSON object with the texts, the numbers behind them and
// the messages.
std::string ResultJson(const LinkSolution& solution);
