#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where the rows of a table of links come from: a CSV file, or a sweep.
class RowSource {
public:
    virtual ~RowSource() = default;
    // The next record into `cells`; false at the end.
    virtual bool Next(std::vector<std::string>& cells) = 0;
    // The same as views of its cells, valid until the next call; a source
    // that holds the record itself hands out its cells without copies.
    virtual bool NextViews(std::vector<std::string_view>& cells)
    {
        if (!Next(kept_))
            return false;
        cells.assign(kept_.begin(), kept_.end());
        return true;
    }
    // The row of the record last returned, counted from 1 for the header.
    virtual std::size_t Row() const = 0;
    // The input as error messages name it.
    virtual const std::string& Source() const = 0;
    // Whether the record last returned is ASCII throughout, known without
    // looking at its bytes again; false where the source does not know.
    virtual bool AsciiRecord() const { return false; }
    // Whether no cell of the record last returned holds a quote, a line
    // break or the separator, known without looking at its bytes again.
    virtual bool PlainRecord() const { return false; }

private:
    std::vector<std::string> kept_;  // the record NextViews hands out
};
