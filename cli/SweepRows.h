#pragma once

#include "CommandLine.h"
#include "RowSource.h"

// The rows of a sweep: a header naming the swept quantity and the one
// sought, then one row per value, FROM, FROM + STEP, ... up to TO (down to
// it for a negative step), each value written exactly, with the decimal
// mark in force, and the sought cell empty. FROM, TO and STEP are decimal
// numbers (digits with at most one decimal mark, an optional sign, no
// exponent, at most 18 decimals); other texts, a step of 0 and a step that
// leads away from TO are EdgeErrors with ExitUsage.
class SweepRows final : public RowSource {
public:
    SweepRows(const SweepSetting& sweep, TSolveMode mode);

    bool Next(std::vector<std::string>& cells) override;
    std::size_t Row() const override { return row_; }
    const std::string& Source() const override { return source_; }

private:
    std::string Text(__int128 mantissa) const;

    std::string quantity_;
    std::string sought_;
    std::string source_;
    __int128 from_ = 0, to_ = 0, step_ = 0;  // in units of 10^-scale_
    int scale_ = 0;
    __int128 next_ = 0;
    std::size_t row_ = 0;
};
