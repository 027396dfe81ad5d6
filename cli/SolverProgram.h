#pragma once

// The whole of spojomer-solve: reads the command line, solves one link or a
// table of links, writes the results and gives the exit code.
int RunSolver(int argc, const char* const* argv);
