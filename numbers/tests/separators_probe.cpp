// Reads the separators from this process's environment the way the program
// does at start-up and prints what it found, one item a line:
//   the decimal mark and the group mark, as hex bytes ("-" for none);
//   the name of the process-wide numeric C locale afterwards;
//   "global" when the thread still uses the process-wide locale.
// The environment is a property of the process, so the tests start one of
// these per case instead of changing their own environment under Qt's threads.

#include "numbers/NumberText.h"

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <string>

namespace {

void PrintHex(const std::string& bytes)
{
    if (bytes.empty())
        std::fputs("-", stdout);
    for (unsigned char c : bytes)
        std::printf("%02x", c);
    std::fputs("\n", stdout);
}

}  // namespace

int main()
{
    LoadNumberSeparators();
    PrintHex(NumberSeparators().DecimalMark);
    PrintHex(NumberSeparators().GroupMark);
    std::printf("%s\n", std::setlocale(LC_NUMERIC, nullptr));
    std::printf("%s\n", uselocale(static_cast<locale_t>(nullptr)) == LC_GLOBAL_LOCALE ? "global" : "own");
    return 0;
}
