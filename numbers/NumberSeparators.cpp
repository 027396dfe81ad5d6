/*
 * Reads the decimal and thousands marks from the environment's numeric locale into the one record
 * that conversions use when no separators are passed. Each setting is brought to UTF-8 and
 * accepted only if it is at most one character long. A setting that is refused leaves the default
 * in place.
 */
#include "NumberText.h"
#include "SeparatorSetting.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <optional>
#include <strings.h>

TNumberSeparators& NumberSeparators()
{
    // Built with the defaults on the first call, so conversions work even before anything is
    // loaded.
    static TNumberSeparators separators;
    return separators;
}

namespace {

bool IsAscii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

bool IsUtf8Codeset(const char* codeset)
{
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0;
}

// The text in UTF-8; nothing when the codeset cannot be converted from.
std::optional<std::string> ToUtf8(const std::string& text, const char* codeset)
{
    // An ASCII text needs no conversion and is accepted even when the codeset is null.
    if (IsAscii(text) || (codeset != nullptr && IsUtf8Codeset(codeset)))
        return text;
    if (codeset == nullptr || *codeset == '\0')
        return std::nullopt;

    iconv_t converter = iconv_open("UTF-8", codeset);
    // iconv_open reports failure as -1, not as null.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string input = text;
    // Four bytes is the longest UTF-8 character, so there is room for one such character per input
    // byte.
    std::string output(text.size() * 4 + 8, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
}

// The number of characters of a UTF-8 text; nothing when it is malformed.
std::optional<std::size_t> CountCharacters(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        if (lead < 0x80)
            length = 1;
        else if ((lead & 0xE0) == 0xC0)
            length = 2;
        else if ((lead & 0xF0) == 0xE0)
            length = 3;
        else if ((lead & 0xF8) == 0xF0)
            length = 4;
        else
            return std::nullopt;
        // Checked before the continuation bytes are read, so a sequence cut short cannot lead past
        // the end.
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return std::nullopt;
        i += length;
    }
    return count;
}

}  // namespace

std::optional<std::string> SeparatorFromSetting(const char* setting, const char* codeset)
{
    if (setting == nullptr)
        return std::nullopt;
    const auto text = ToUtf8(setting, codeset);
    if (!text)
        return std::nullopt;
    const auto characters = CountCharacters(*text);
    // Characters are counted, not bytes: U+202F takes three bytes and passes as one. An empty text
    // passes too.
    if (!characters || *characters > 1)
        return std::nullopt;
    return text;
}

void LoadNumberSeparators()
{
    TNumberSeparators separators;
    // A locale object of our own for the numeric category of the environment;
    // the process-wide C locale stays as it is.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric != static_cast<locale_t>(nullptr)) {
        // The numeric category has its own codeset, which may differ from that of LC_CTYPE.
        const char* codeset = nl_langinfo_l(_NL_NUMERIC_CODESET, numeric);
        const auto decimal = SeparatorFromSetting(nl_langinfo_l(RADIXCHAR, numeric), codeset);
        const auto group = SeparatorFromSetting(nl_langinfo_l(THOUSEP, numeric), codeset);
        // The strings from nl_langinfo_l belong to the locale object; by now both separators are
        // copies, so it can be freed.
        freelocale(numeric);
        // Without a decimal mark no fraction could be typed: keep the default.
        if (decimal && !decimal->empty())
            separators.DecimalMark = *decimal;
        // Unlike the decimal mark, an empty group mark is accepted and switches grouping off.
        if (group)
            separators.GroupMark = *group;
    }
    // When no locale object could be made, this stores the defaults over whatever the record held.
    NumberSeparators() = separators;
}
