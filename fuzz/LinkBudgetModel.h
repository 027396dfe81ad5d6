#pragma once

// A second, straightforward evaluation of the link budget for the solver's
// fuzz target: the same steps, fields, messages and fault rules, written
// without the solver's code. Every operation runs in long double and tests
// the fault flags itself; the logarithm and the power come from the C
// library, so where they enter, a value carries a bound on how far the
// solver's value of the same quantity may lie from it. Where such a bound
// leaves a fault or a comparison open, the solve is "undecided" and the
// target takes the solver's state over instead of judging it.
//
// Field texts are converted by ParseNumber (its own target checks it), but
// whether a text is a number at all is decided by the number syntax.

#include "NumberSyntax.h"

#include "numbers/NumberText.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace linkmodel {

// A value and a bound on the distance of the solver's value from it; 0 where
// both evaluate the same operations on the same operands.
struct Approx {
    long double V = 0.0L;
    long double D = 0.0L;
};

struct State {
    Approx EIRP, b1max, f, L, lambda, TS, Pp, Pv, TkVA, TkPA, GVA, GPA;
};

enum class Mode { ZiskVA, Vzdialenost, ZiskPA, PrijimanyVykon };

enum class Ending {
    Completed,        // with its four texts, or without them after the distance's message
    FrequencyDomain,  // "Frekvencia musí byť kladné reálne číslo!"
    DistanceDomain,   // "Vzdialenosť musí byť kladné reálne číslo!"
    Fault,            // Fault holds the flag: FE_INVALID, FE_DIVBYZERO or FE_OVERFLOW
    Undecided,
};

struct Outcome {
    Ending End = Ending::Completed;
    int Fault = 0;
    std::vector<int> Reads;       // field numbers, in order
    std::vector<int> Unreadable;  // fields whose message came, in order
    bool Output = false;          // colour and texts written
    bool Red = false;
    bool ColourDecided = true;
};

constexpr long double kEpsilon = 0x1p-63L;  // one unit in the last place of 1

// Keeps the compiler from folding an operation or moving it past the flag test.
[[gnu::always_inline]] inline void Pin(long double& value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

struct Stop {
    Ending End;
    int Fault = 0;
};

// One unit in the last place at the magnitude of x.
inline long double Unit(long double x)
{
    if (x == 0.0L)
        return LDBL_TRUE_MIN;
    int exponent = 0;
    std::frexp(std::fabs(x), &exponent);
    return std::ldexp(1.0L, std::max(exponent - 64, LDBL_MIN_EXP - 64));
}

class Evaluation {
public:
    Evaluation(State& state, const std::string (&texts)[12], const TNumberSeparators& separators)
        : s_(state), texts_(texts), separators_(separators)
    {}

    Outcome Run(Mode mode)
    {
        try {
            Solve(mode);
        } catch (const Stop& stop) {
            outcome_.End = stop.End;
            outcome_.Fault = stop.Fault;
        }
        std::feclearexcept(FE_ALL_EXCEPT);
        return outcome_;
    }

private:
    State& s_;
    const std::string (&texts_)[12];
    const TNumberSeparators& separators_;
    Outcome outcome_;

    // --- reads: a span ends at the first text that is not a number -----------

    struct Unreadable {};

    Approx Read(int field)
    {
        outcome_.Reads.push_back(field);
        const std::string& text = texts_[field];
        switch (ExpectedVerdict(text, separators_.DecimalMark)) {
        case Verdict::NotANumber: throw Unreadable{};
        case Verdict::Either: throw Stop{Ending::Undecided};
        case Verdict::Number: break;
        }
        return {ParseNumber(text, separators_).Value(), 0.0L};
    }

    template <typename Span>
    void Guard(int field, Span&& span)
    {
        try {
            span();
        } catch (const Unreadable&) {
            outcome_.Unreadable.push_back(field);
        }
    }

    // --- operations ----------------------------------------------------------

    // Runs one operation, raising the model's fault when the flags say so.
    // A fault that the bounds leave open makes the solve undecided.
    template <typename Operation>
    static long double Checked(Operation&& operation, bool boundsAgree)
    {
        std::feclearexcept(FE_ALL_EXCEPT);
        long double r = operation();
        Pin(r);
        const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
        if (flags != 0) {
            if (!boundsAgree)
                throw Stop{Ending::Undecided};
            throw Stop{Ending::Fault, flags & FE_INVALID ? FE_INVALID : flags & FE_DIVBYZERO ? FE_DIVBYZERO : FE_OVERFLOW};
        }
        return r;
    }

    // The bound of a result r whose operands were off by `spread`, plus the
    // rounding of r on both sides; undecided when the result may lie beyond
    // the largest number on the solver's side.
    static Approx Bounded(long double r, long double spread)
    {
        if (spread == 0.0L)
            return {r, 0.0L};
        const long double d = spread * (1.0L + 0x1p-50L) + 2.0L * Unit(std::fabs(r) + spread);
        if (!std::isfinite(d) || std::fabs(r) + d >= LDBL_MAX)
            throw Stop{Ending::Undecided};
        return {r, d};
    }

    static Approx Add(Approx a, Approx b)
    {
        const long double r = Checked(
            [&] {
                long double x = a.V, y = b.V;
                Pin(x);
                Pin(y);
                return x + y;
            },
            a.D == 0.0L && b.D == 0.0L);
        return Bounded(r, a.D + b.D);
    }

    static Approx Sub(Approx a, Approx b)
    {
        const long double r = Checked(
            [&] {
                long double x = a.V, y = b.V;
                Pin(x);
                Pin(y);
                return x - y;
            },
            a.D == 0.0L && b.D == 0.0L);
        return Bounded(r, a.D + b.D);
    }

    static Approx Negate(Approx a) { return {-a.V, a.D}; }

    static Approx Mul(Approx a, Approx b)
    {
        const long double r = Checked(
            [&] {
                long double x = a.V, y = b.V;
                Pin(x);
                Pin(y);
                return x * y;
            },
            a.D == 0.0L && b.D == 0.0L);
        return Bounded(r, std::fabs(a.V) * b.D + std::fabs(b.V) * a.D + a.D * b.D);
    }

    static Approx Div(Approx a, Approx b)
    {
        if (b.D != 0.0L && std::fabs(b.V) <= 2.0L * b.D)
            throw Stop{Ending::Undecided};  // the divisor may be 0 or of the other sign
        const long double r = Checked(
            [&] {
                long double x = a.V, y = b.V;
                Pin(x);
                Pin(y);
                return x / y;
            },
            a.D == 0.0L && b.D == 0.0L);
        if (a.D == 0.0L && b.D == 0.0L)
            return {r, 0.0L};
        return Bounded(r, (a.D + std::fabs(r) * b.D) / (std::fabs(b.V) - b.D));
    }

    // log10 of 0 divides by zero, of a negative number is invalid. Where the
    // operand is exact, the C library's logarithm and the solver's may still
    // differ by a few units.
    static Approx Log10(Approx x)
    {
        if (x.D != 0.0L && std::fabs(x.V) <= 2.0L * x.D)
            throw Stop{Ending::Undecided};
        const long double r = Checked(
            [&] {
                long double v = x.V;
                Pin(v);
                return std::log10(v);
            },
            true);
        const long double spread = x.D / (std::fabs(x.V) - x.D) / std::numbers::ln10_v<long double>;
        return {r, spread * (1.0L + 0x1p-50L) + 16.0L * Unit(r) + 0x1p-62L};
    }

    // 10^y. The solver squares for whole exponents and goes through e^(y ln 10)
    // otherwise; both lose about |y| units in the last place at worst. Near the
    // ends of the range (overflow, or a power so small that the next division
    // faults) the model leaves the solve undecided.
    static Approx PowerOfTen(Approx y)
    {
        if (std::fabs(y.V) + y.D > 4900.0L || y.D > 1e-6L)
            throw Stop{Ending::Undecided};
        if (y.V == 0.0L && y.D == 0.0L)
            return {1.0L, 0.0L};
        const long double r = Checked(
            [&] {
                long double v = y.V;
                Pin(v);
                return std::pow(10.0L, v);
            },
            true);
        const long double relative =
            (8.0L * std::fabs(y.V) + 64.0L) * kEpsilon + std::numbers::ln10_v<long double> * y.D * (1.0L + 0x1p-20L);
        return {r, std::fabs(r) * relative + 4.0L * Unit(r)};
    }

    static Approx Root(Approx x)
    {
        if (x.D != 0.0L && std::fabs(x.V) <= 2.0L * x.D)
            throw Stop{Ending::Undecided};
        const long double r = Checked(
            [&] {
                long double v = x.V;
                Pin(v);
                return std::sqrt(v);
            },
            true);
        if (x.D == 0.0L)
            return {r, 0.0L};  // both roots are correctly rounded
        return {r, x.D / std::sqrt(x.V - x.D) + 2.0L * Unit(r)};
    }

    // --- the budget ------------------------------------------------------------

    static constexpr Approx kFourPi{4.0L * std::numbers::pi_v<long double>, 0.0L};

    Approx FirstZoneRadius() { return Div(Root(Mul(s_.L, s_.lambda)), {2.0L, 0.0L}); }

    Approx PropagationLoss() { return Mul(Log10(Div(s_.lambda, Mul(kFourPi, s_.L))), {-20.0L, 0.0L}); }

    Approx Eirp() { return Add(Sub(s_.Pv, s_.TkVA), s_.GVA); }

    void RequirePositiveDistance()
    {
        if (!(s_.L.V > 0.0L))
            throw Stop{Ending::DistanceDomain};
    }

    void Finish()
    {
        outcome_.Output = true;
        outcome_.Red = s_.EIRP.V > 20.0L;
        outcome_.ColourDecided = std::fabs(s_.EIRP.V - 20.0L) > s_.EIRP.D;
    }

    void Solve(Mode mode)
    {
        Guard(9, [&] {
            s_.f = Mul(Read(9), {1000000.0L, 0.0L});
            if (!(s_.f.V > 0.0L))
                throw Stop{Ending::FrequencyDomain};
        });
        Guard(3, [&] { s_.Pv = Read(3); });
        Guard(2, [&] { s_.TkVA = Read(2); });
        Guard(7, [&] { s_.TkPA = Read(7); });
        s_.lambda = Div({3e8L, 0.0L}, s_.f);

        switch (mode) {
        case Mode::ZiskVA:
            Guard(4, [&] {
                s_.L = Read(4);
                RequirePositiveDistance();
                Guard(6, [&] { s_.GPA = Read(6); });
                Guard(8, [&] { s_.Pp = Read(8); });
                s_.b1max = FirstZoneRadius();
                s_.TS = PropagationLoss();
                s_.GVA = Add(Sub(Add(Add(Sub(s_.Pp, s_.Pv), s_.TkVA), s_.TS), s_.GPA), s_.TkPA);
                s_.EIRP = Eirp();
                Finish();
            });
            break;
        case Mode::Vzdialenost: {
            Guard(6, [&] { s_.GPA = Read(6); });
            Guard(1, [&] { s_.GVA = Read(1); });
            Guard(8, [&] { s_.Pp = Read(8); });
            s_.TS = Add(Sub(Sub(Add(Sub(s_.GVA, s_.Pp), s_.Pv), s_.TkVA), s_.TkPA), s_.GPA);
            const Approx p = PowerOfTen(Div(Negate(s_.TS), {20.0L, 0.0L}));
            s_.L = Div(s_.lambda, Mul(p, kFourPi));
            s_.EIRP = Eirp();
            s_.b1max = FirstZoneRadius();
            Finish();
            break;
        }
        case Mode::ZiskPA:
            Guard(1, [&] { s_.GVA = Read(1); });
            Guard(8, [&] { s_.Pp = Read(8); });
            Guard(4, [&] {
                s_.L = Read(4);
                RequirePositiveDistance();
                s_.TS = PropagationLoss();
                s_.GPA = Add(Add(Sub(Add(Sub(s_.Pp, s_.Pv), s_.TkPA), s_.GVA), s_.TS), s_.TkVA);
                s_.EIRP = Eirp();
                s_.b1max = FirstZoneRadius();
                Finish();
            });
            break;
        case Mode::PrijimanyVykon:
            Guard(6, [&] { s_.GPA = Read(6); });
            Guard(1, [&] { s_.GVA = Read(1); });
            Guard(4, [&] {
                s_.L = Read(4);
                RequirePositiveDistance();
                s_.TS = PropagationLoss();
                s_.Pp = Sub(Add(Sub(Add(Sub(s_.Pv, s_.TkVA), s_.GVA), s_.TS), s_.GPA), s_.TkPA);
                s_.EIRP = Eirp();
                s_.b1max = FirstZoneRadius();
                Finish();
            });
            break;
        }
    }
};

}  // namespace linkmodel
