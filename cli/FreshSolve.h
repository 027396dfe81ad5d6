#pragma once

#include "Quantities.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The texts of one link: for each quantity of Quantities(), in its order,
// the text given for it, or nothing to keep the main window's initial text.
using LinkTexts = std::array<std::optional<std::string>, LinkInputCount>;

// One result as the main window writes it, with the number behind the text.
struct WrittenValue {
    std::string Text;
    long double Value = 0.0L;
};

// What one press of OK writes, and the messages it brings up.
struct LinkSolution {
    TSolveMode Mode = DefaultMode;
    bool Solved = false;  // the four results below were written
    WrittenValue Sought;  // the sought quantity, 3 decimals, grouped
    WrittenValue Eirp;
    bool EirpAboveLimit = false;  // the EIRP field turned red
    WrittenValue PropagationLoss;
    WrittenValue FirstZoneRadius;
    // The information boxes' messages in their order, then the error box's
    // message when a failure ended the solve.
    std::vector<std::string> Messages;

    // A link is in error when any box came up or nothing was written.
    bool Failed() const { return !Solved || !Messages.empty(); }
};

// Solves one link as the program would right after its start: the window's
// initial texts with the given ones put in, the sought field emptied by its
// radio button, a fresh link state, one press of OK.
LinkSolution SolveFromFreshStart(const LinkTexts& texts, TSolveMode mode);

// The same with the texts where they are, nothing for the initial text.
using LinkTextViews = std::array<std::optional<std::string_view>, LinkInputCount>;
LinkSolution SolveFromFreshStart(const LinkTextViews& texts, TSolveMode mode);

// Solves links one after another, each as SolveFromFreshStart does, keeping
// the memory of its field texts and of its solution from one link to the
// next, so that a long table allocates next to nothing per row.
class FreshSolver {
public:
    FreshSolver();
    ~FreshSolver();
    FreshSolver(const FreshSolver&) = delete;
    FreshSolver& operator=(const FreshSolver&) = delete;

    // The solution stays as it is until the next call.
    const LinkSolution& Solve(const LinkTextViews& texts, TSolveMode mode);

private:
    class Fields;
    std::unique_ptr<Fields> fields_;
    LinkSolution solution_;
};
