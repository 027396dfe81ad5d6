// The program's own start-up, exactly as the program runs it, reporting the
// first paint of the main window (for the start-up benchmark only).

#include "FirstPaint.h"

#include "program/Startup.h"
#include "Unit1/Form1.h"

namespace {

void WatchFirstPaint()
{
    new TFirstPaintReporter(Form1);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunSpojomer(argc, argv, &WatchFirstPaint);
}
