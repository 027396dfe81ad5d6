/*
 * Checks the separators given as options, writes the two number marks into the separators the
 * whole process shares, and returns the character that splits CSV cells. The marks are settled
 * before the field separator is looked at, because its default and one of its checks depend on the
 * decimal mark in force. Each refusal is an EdgeError with ExitUsage.
 */
#include "Separators.h"

#include "ExitCodes.h"
#include "Utf8.h"

#include "numbers/NumberText.h"

#include <string_view>

namespace {

// At most one character, read as UTF-8.
bool IsOneCharacter(std::string_view text)
{
    if (text.empty() || FirstInvalidUtf8Byte(text))
        return false;
    std::size_t characters = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so each character counts once:
    // the three bytes E2 82 AC of the euro sign give 1. This holds because the text is known to be
    // valid UTF-8 here.
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters == 1;
}

// A mark that could be taken for part of a number; a blank, which numbers
// may have around them, only as the thousands separator.
bool ClashesWithNumbers(std::string_view mark, bool blankAllowed)
{
    const std::string_view taken = blankAllowed ? "0123456789+-Ee" : "0123456789+-Ee ";
    return mark.size() == 1 && taken.find(mark[0]) != std::string_view::npos;
}

}  // namespace

char ApplySeparators(const SeparatorOptions& settings)
{
    TNumberSeparators& separators = NumberSeparators();
    if (settings.DecimalMark) {
        if (!IsOneCharacter(*settings.DecimalMark) || ClashesWithNumbers(*settings.DecimalMark, false))
            throw EdgeError(ExitUsage, "--decimal-mark " + Quoted(*settings.DecimalMark) +
                                           ": one character is needed, other than a digit, a sign, E, e and a blank");
        separators.DecimalMark = *settings.DecimalMark;
    }
    if (settings.GroupMark) {
        // Empty is a valid choice here and has to be let through before IsOneCharacter, which
        // refuses it.
        if ((!settings.GroupMark->empty() && !IsOneCharacter(*settings.GroupMark)) || ClashesWithNumbers(*settings.GroupMark, true))
            throw EdgeError(ExitUsage, "--group-mark " + Quoted(*settings.GroupMark) +
                                           ": one character or none is needed, other than a digit, a sign, E and e");
        separators.GroupMark = *settings.GroupMark;
    }
    // This also catches one new mark that meets the other's earlier value: a comma given as
    // decimal mark alone fails where the comma already separates thousands.
    if (separators.GroupMark == separators.DecimalMark)
        throw EdgeError(ExitUsage, "the decimal mark and the thousands separator are both " + Quoted(separators.DecimalMark) +
                                       "; give --group-mark as well");

    if (!settings.FieldSeparator)
        return separators.DecimalMark == "," ? ';' : ',';
    const std::string& field = *settings.FieldSeparator;
    if (field.size() != 1 || static_cast<unsigned char>(field[0]) >= 0x80 || field == "\"" || field == "\n" || field == "\r" ||
        field == separators.DecimalMark)
        throw EdgeError(ExitUsage, "--field-separator " + Quoted(field) +
                                       ": one ASCII character is needed, other than a quote, a line break and the "
                                       "decimal mark");
    return field[0];
}
