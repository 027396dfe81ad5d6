#include "Json.h"

#include "ShortestDecimal.h"

#include <cstdio>

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string JsonResult(std::string_view text, long double value, std::string_view unit)
{
    return "{\"text\": " + JsonString(text) + ", \"value\": " + ShortestDecimal(value, ".", 'e') + ", \"unit\": " + JsonString(unit) + "}";
}

std::string JsonStrings(const std::vector<std::string>& texts)
{
    std::string list = "[";
    for (std::size_t i = 0; i < texts.size(); ++i)
        list += (i == 0 ? "" : ", ") + JsonString(texts[i]);
    return list + "]";
}
