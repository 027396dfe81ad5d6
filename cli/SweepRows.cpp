/*
 * Turns FROM, TO and STEP into whole numbers on one common decimal scale, so that stepping is
 * exact integer addition and no rounding builds up. The constructor parses and checks the three
 * texts, Next hands out the header and then one value at a time, and Text writes a value back as a
 * decimal. The decimal mark is read from the shared separators both times, so it must be set
 * before the sweep is constructed and left alone until the last row.
 */
#include "SweepRows.h"

#include "ExitCodes.h"
#include "Utf8.h"

#include "numbers/NumberText.h"

#include <algorithm>

namespace {

// A decimal text as a whole number of 10^-decimals.
struct Decimal {
    __int128 Mantissa = 0;
    int Decimals = 0;
};

constexpr int kMostDecimals = 18;
// At most 18 digits, which scaled to 18 decimals stay far below 2^127.
constexpr __int128 kLargest = 100000000000000000LL;  // 10^17

// Needs a freshly initialised Decimal, since digits are added onto what it holds. With a point as
// the mark, .5 and 5. are accepted; a lone mark or sign and an empty text are not.
bool ReadDecimal(const std::string& text, const std::string& mark, Decimal& decimal)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    bool digits = false;
    bool afterMark = false;
    while (i < text.size()) {
        if (text[i] >= '0' && text[i] <= '9') {
            // Tested before the digit is added: a mantissa under 10^17 still has room for an
            // eighteenth digit, and leading zeros before the mark cost nothing.
            if (decimal.Mantissa >= kLargest || (afterMark && decimal.Decimals == kMostDecimals))
                return false;
            decimal.Mantissa = decimal.Mantissa * 10 + (text[i] - '0');
            decimal.Decimals += afterMark;
            digits = true;
            ++i;
        } else if (!afterMark && !mark.empty() && text.compare(i, mark.size(), mark) == 0) {
            afterMark = true;
            i += mark.size();
        } else {
            return false;
        }
    }
    if (negative)
        decimal.Mantissa = -decimal.Mantissa;
    return digits;
}

__int128 Scaled(const Decimal& decimal, int decimals)
{
    __int128 mantissa = decimal.Mantissa;
    for (int k = decimal.Decimals; k < decimals; ++k)
        mantissa *= 10;
    return mantissa;
}

}  // namespace

// source_ is built from quantity_, so quantity_ must stay declared ahead of it.
SweepRows::SweepRows(const SweepSetting& sweep, TSolveMode mode)
    : quantity_(Quantities()[sweep.Quantity].Name), sought_(SoughtQuantity(mode).Name), source_("the sweep of " + quantity_)
{
    const std::string& mark = NumberSeparators().DecimalMark;
    const std::string where = "--sweep (argument " + std::to_string(sweep.Argument) + "): ";
    Decimal from, to, step;
    const auto read = [&](const std::string& text, Decimal& decimal, const char* name) {
        if (!ReadDecimal(text, mark, decimal))
            throw EdgeError(ExitUsage, where + name + " " + Quoted(text) + " is not a decimal number with the decimal mark " +
                                           Quoted(mark) + " (at most 18 digits, no exponent)");
    };
    read(sweep.From, from, "FROM");
    read(sweep.To, to, "TO");
    read(sweep.Step, step, "STEP");
    // FROM 1, TO 2 and STEP 0.25 give scale 2 and the whole numbers 100, 200 and 25.
    scale_ = std::max({from.Decimals, to.Decimals, step.Decimals});
    from_ = Scaled(from, scale_);
    to_ = Scaled(to, scale_);
    step_ = Scaled(step, scale_);
    if (step_ == 0)
        throw EdgeError(ExitUsage, where + "the step is 0");
    if ((step_ > 0 && from_ > to_) || (step_ < 0 && from_ < to_))
        throw EdgeError(ExitUsage, where + "the step " + Quoted(sweep.Step) + " leads away from " + Quoted(sweep.To));
    next_ = from_;
}

std::string SweepRows::Text(__int128 mantissa) const
{
    const bool negative = mantissa < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(mantissa) : static_cast<unsigned __int128>(mantissa);
    std::string digits;
    do {
        digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    // Pads until at least one digit stands before the mark: 5 at scale 2 becomes 005, hence 0.05.
    while (static_cast<int>(digits.size()) <= scale_)
        digits += '0';
    std::reverse(digits.begin(), digits.end());

    std::string text = negative ? "-" : "";
    const std::size_t whole = digits.size() - static_cast<std::size_t>(scale_);
    text.append(digits, 0, whole);
    std::string fraction = digits.substr(whole);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += NumberSeparators().DecimalMark + fraction;
    return text;
}

bool SweepRows::Next(std::vector<std::string>& cells)
{
    cells.resize(2);
    if (row_ == 0) {
        ++row_;
        cells[0] = quantity_;
        cells[1] = sought_;
        return true;
    }
    // TO itself is included, and a step that misses it stops short: 0 to 1 by 0.3 ends at 0.9. If
    // FROM equals TO there is one row.
    if (step_ > 0 ? next_ > to_ : next_ < to_)
        return false;
    ++row_;
    cells[0] = Text(next_);
    cells[1].clear();
    next_ += step_;
    return true;
}
