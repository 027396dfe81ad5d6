#pragma once

#include "FloatEnvironment.h"

#include <utility>

// Testing the fault flags after every operation costs more than the
// operations themselves, and almost no formula faults. So a formula runs
// first with its operations untested, between one clearing of the flags and
// one test of them; only when that test finds a fault flag is the state put
// back as it was and the formula run again with every operation tested. That
// second run computes the same numbers, so its fault arises at the very
// operation that caused it, after exactly the assignments that precede it.
//
// A formula is arithmetic on Extended numbers (and the functions of
// Arithmetic.h) that assigns its results to `state` or to its own locals,
// and does nothing else: it reads and writes no field and raises no failure
// of its own, so that running it twice is the same as running it once.
template <class State, class Body>
void EvaluateFormula(State& state, Body&& formula)
{
    if (FaultTestsDeferred) {
        formula();  // inside another formula, which tests for both
        return;
    }

    const State before = state;
    bool faulted = false;
    {
        struct FastPath {
            FastPath()
            {
                ClearFlagsIfRaised(kFaultFlags);
                FaultTestsDeferred = true;
            }
            ~FastPath() { FaultTestsDeferred = false; }
        } fastPath;
        try {
            formula();
        } catch (...) {
            if (RaisedFaultFlags() == 0)
                throw;
            faulted = true;
        }
        faulted = faulted || RaisedFaultFlags() != 0;
    }
    if (faulted) [[unlikely]] {
        state = before;
        std::forward<Body>(formula)();
    }
}
