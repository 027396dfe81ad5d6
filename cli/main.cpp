/*
 * Hands the command line to RunSolver and returns its exit code.
 */
#include "SolverProgram.h"

int main(int argc, char** argv)
{
    return RunSolver(argc, argv);
}
