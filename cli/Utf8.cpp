#include "Utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The length of the well-formed character starting at `at`; 0 when there is none.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Needs at < text.size(), which both callers ensure by their loop condition.
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so byte(at + 1) is not read past the end.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

}  // namespace

std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text)
{
    // Eight bytes at a time while all of them are ASCII, as nearly all cells are.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & 0x8080808080808080ULL) != 0)
            break;
    }
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;  // the common case, without the call
            continue;
        }
        const std::size_t length = CharacterLength(text, i);
        if (length == 0)
            return i;
        i += length;
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text)
{
    std::string out = "'";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = CharacterLength(text, i);
        if (length > 1 || (length == 1 && c >= 0x20 && c != 0x7F)) {
            // Escaped as well, so that a backslash in the text cannot pass for an escape: a line
            // break becomes \x0A, while the four typed characters \x0A become \\x0A.
            if (c == '\'' || c == '\\')
                out += '\\';
            out.append(text.substr(i, length));
            i += length;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
            ++i;
        }
    }
    return out + "'";
}
