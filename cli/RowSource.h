#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where the rows of a table of links come from: a CSV file, or a sweep.
class RowSource {
public:
    virtual ~RowSource() = default;
    // The next record into `cells`; false at the end.
    virtual bool Next(std::vector<std::string>& cells) = 0;
    // The row of the record last returned, counted from 1 for the header.
    virtual std::size_t Row() const = 0;
    // The input as error messages name it.
    virtual const std::string& Source() const = 0;
    // Whether the record last returned is ASCII throughout, known without
    // looking at its bytes again; false where the source does not know.
    virtual bool AsciiRecord() const { return false; }
};
