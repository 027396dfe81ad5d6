#pragma once

#include <string>
#include <string_view>

// Appends one cell to a CSV line, quoted when it holds the separator, a
// quote, a line break, or blanks at either end.
void AppendCell(std::string& line, std::string_view cell, char separator);
