#pragma once

// Creates the five windows once, in this order: Form1 (shown at once, the main
// window; minimised and not activated if the program was started with
// "-iconic", maximised with "-maximized"), then Pomoc, Info, Form4 and Form5, which stay hidden and build
// their controls when first shown.
void CreateApplicationWindows();
// Destroys them, the last created first.
void DestroyApplicationWindows();

// The program: fault policy and separators first, then the application, the
// windows and the event loop. Returns 0 once the main window has been closed.
// beforeEventLoop, if given, runs after the windows have been created.
int RunSpojomer(int& argc, char** argv, void (*beforeEventLoop)() = nullptr);
