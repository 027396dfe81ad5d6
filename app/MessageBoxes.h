#pragma once

#include "numbers/Exceptions.h"

#include <string>

// The application title: caption of both boxes and of the main window.
inline constexpr const char* ApplicationTitle = "Spojomer";

// The information box: the text unchanged, no icon, one "OK" button that Enter
// and Escape press; modal for the whole application; returns once it is closed.
void ShowInfoMessage(const std::string& text);

// The error box for a failure that left a handler: its message after the
// full-stop rule, a stop icon and one OK button; modal for the whole
// application; afterwards the window that was active is activated again.
void ShowErrorBox(const Exception& failure);
