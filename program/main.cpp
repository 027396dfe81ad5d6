/*
 * Runs the whole program through RunSpojomer, with no beforeEventLoop hook, and exits with its
 * result.
 */
#include "program/Startup.h"

int main(int argc, char** argv)
{
    return RunSpojomer(argc, argv);
}
