// The fault policy and the mathematical functions: each fault with its class
// and message, the fault arising at the very operation (built at -O2 like
// the program), the state left behind, and the values of the functions.

#include "TestSupport.h"

#include "numbers/Arithmetic.h"
#include "numbers/Exceptions.h"
#include "numbers/Formula.h"

#include <cfloat>
#include <cstring>
#include <typeinfo>

using Operation = Extended (*)();
// Lets the pointer type serve as a column of test data. The rows fill it with lambdas that capture
// nothing, since only those convert to a plain function pointer.
Q_DECLARE_METATYPE(Operation)

// Four quantities a formula assigns in turn.
struct Registers {
    // formulaMatchesStepByStep starts r[0] at 2 and the others at -1, so that a quantity the
    // formula did not reach can be told from one it assigned.
    Extended r[4];
};
using FormulaBody = void (*)(Registers&);
Q_DECLARE_METATYPE(FormulaBody)

class ArithmeticTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the tests start from the control word and
    // flags that the policy prescribes.
    void initTestCase() { ResetArithmetic(); }

    void faults_data();
    void faults();
    void failureClasses();
    void domainError();
    void values_data();
    void values();
    void silentUnderflow();
    void faultWithConstantOperands();
    void faultEndsTheCalculationThere();
    void identicalOperationFaultsAgain();
    void staleFlagsIgnored();
    void resetRestoresThePolicy();
    void extendedPrecisionKept();
    void formulaMatchesStepByStep_data();
    void formulaMatchesStepByStep();
};

namespace {

// The order matters: faults() uses the value as an index into its tables of messages and types.
enum class Fault { ZeroDivide, InvalidOp, Overflow };

// What a caught failure was: its most derived class and its message.
struct Caught {
    // Null means that nothing was thrown. A type_info object lives as long as the program, so the
    // pointer outlasts the exception it was taken from.
    const std::type_info* type = nullptr;
    std::string message;
    bool mathError = false;
    bool external = false;
};

// Runs the operation for its failure alone and drops the result. Only Exception and its
// descendants are recorded; anything else passes on to the test framework.
Caught Run(Operation operation)
{
    Caught caught;
    try {
        operation();
    } catch (const Exception& failure) {
        // Through a reference to a polymorphic class, typeid gives the class actually thrown, not
        // Exception.
        caught.type = &typeid(failure);
        caught.message = failure.Message();
        caught.mathError = dynamic_cast<const EMathError*>(&failure) != nullptr;
        caught.external = dynamic_cast<const EExternal*>(&failure) != nullptr;
    }
    return caught;
}

// Whether a block catching Base catches the failure.
template <typename Base, typename Thrown>
bool CatchesAs(const Thrown& failure)
{
    // A real throw tests what a handler in the program would see. The copy thrown has the static
    // type Thrown, so callers must pass the object as its own class, not through a base reference.
    try {
        throw failure;
    } catch (const Base&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Operands the compiler cannot see through from the call site.
Extended Max()
{
    return LDBL_MAX;
}

}  // namespace

void ArithmeticTest::faults_data()
{
    QTest::addColumn<Operation>("operation");
    // Fault travels as an int, which needs no metatype declaration.
    QTest::addColumn<int>("fault");

    auto row = [](const char* name, Operation operation, Fault fault) { QTest::newRow(name) << operation << static_cast<int>(fault); };
    row(
        "one divided by zero", [] { return Extended(1.0L) / Extended(0.0L); }, Fault::ZeroDivide);
    // The sign of the zero does not matter: a nonzero dividend over either zero is a division by
    // zero. Only 0 / 0, in the next row, is an invalid operation.
    row(
        "negative divided by zero", [] { return Extended(-5.0L) / Extended(-0.0L); }, Fault::ZeroDivide);
    row(
        "zero divided by zero", [] { return Extended(0.0L) / Extended(0.0L); }, Fault::InvalidOp);
    row(
        "sum beyond the largest", [] { return Max() + Max(); }, Fault::Overflow);
    row(
        "difference beyond the largest", [] { return -Max() - Max(); }, Fault::Overflow);
    row(
        "product beyond the largest", [] { return Max() * Extended(2.0L); }, Fault::Overflow);
    row(
        "quotient beyond the largest", [] { return Max() / Extended(0.5L); }, Fault::Overflow);
    // The logarithm has a pole at zero, which counts as a division by zero, whereas a negative
    // argument lies outside its domain and is invalid.
    row(
        "common log of zero", [] { return CommonLog(0.0L); }, Fault::ZeroDivide);
    row(
        "common log of negative zero", [] { return CommonLog(-0.0L); }, Fault::ZeroDivide);
    row(
        "common log below zero", [] { return CommonLog(-1.0L); }, Fault::InvalidOp);
    row(
        "square root below zero", [] { return SquareRoot(-1.0L); }, Fault::InvalidOp);
    // The largest finite value is about 1.19e4932, so 10^4933 is beyond it.
    row(
        "whole power 4933", [] { return PowerOf(10.0L, 4933.0L); }, Fault::Overflow);
    row(
        "whole power -10000", [] { return PowerOf(10.0L, -10000.0L); }, Fault::Overflow);
    // A negative whole power is formed as the reciprocal of the positive one. 10^-4933 would fit
    // as a denormal, but 10^4933 on the way to it overflows, and that is the fault expected.
    row(
        "whole power -4933", [] { return PowerOf(10.0L, -4933.0L); }, Fault::Overflow);
    // One step past the limit: 2^16384 is the first power of two beyond the range, while 2^-16383
    // succeeds in values_data().
    row(
        "2^-16384 through 2^16384", [] { return PowerOf(2.0L, -16384.0L); }, Fault::Overflow);
    row(
        "power 4932.5", [] { return PowerOf(10.0L, 4932.5L); }, Fault::Overflow);
    // 10^4932.1 is about 1.26e4932, just over the largest value. silentUnderflow() checks
    // 10^4932.07, about 1.17e4932, which is still finite.
    row(
        "power 4932.1", [] { return PowerOf(10.0L, 4932.1L); }, Fault::Overflow);
    row(
        "whole power beyond 32 bits", [] { return PowerOf(10.0L, 1e30L); }, Fault::Overflow);
    row(
        "zero to a negative whole power", [] { return PowerOf(0.0L, -1.0L); }, Fault::ZeroDivide);
    row(
        "zero to a negative fraction", [] { return PowerOf(0.0L, -0.5L); }, Fault::ZeroDivide);
    row(
        "negative base, fraction", [] { return PowerOf(-2.0L, 0.5L); }, Fault::InvalidOp);
    // 3e9 does not fit a signed 32-bit integer, so the exponent is treated like a fraction, for
    // which a negative base is invalid, although it is a whole number.
    row(
        "negative base, whole power beyond 32 bits", [] { return PowerOf(-2.0L, 3e9L); }, Fault::InvalidOp);
}

void ArithmeticTest::faults()
{
    QFETCH(Operation, operation);
    QFETCH(int, fault);

    // Both tables follow the order of Fault.
    const char* const messages[] = {"Floating point division by zero", "Invalid floating point operation", "Floating point overflow"};
    const std::type_info* const types[] = {&typeid(EZeroDivide), &typeid(EInvalidOp), &typeid(EOverflow)};

    const Caught caught = Run(operation);
    // Must come before the type is used: QVERIFY2 leaves the function on failure, so the null
    // pointer is not followed below.
    QVERIFY2(caught.type != nullptr, "no failure");
    // Compares the most derived class, so a base class such as EMathError would not do. Names are
    // compared because QCOMPARE can print them.
    QCOMPARE(caught.type->name(), types[fault]->name());
    QCOMPARE(caught.message, std::string(messages[fault]));
    QVERIFY(caught.mathError);
    QVERIFY(caught.external);
    // The failure was raised after the reset: nothing is left pending.
    QCOMPARE(PendingFlags(), 0);
    // The mask leaves out the reserved bits of the control word and keeps the exception masks, the
    // precision and the rounding.
    QCOMPARE(X87ControlWord() & kControlBitsInUse, kPolicyControlBits);
}

void ArithmeticTest::failureClasses()
{
    // Built by hand, because the arithmetic lets underflow pass in silence, as silentUnderflow()
    // shows.
    const EUnderflow underflow;
    QCOMPARE(underflow.Message(), std::string("Floating point underflow"));
    QVERIFY(CatchesAs<EMathError>(underflow));
    QVERIFY(CatchesAs<EExternal>(underflow));
    QVERIFY(!CatchesAs<EOverflow>(underflow));

    const EConvertError convert("'x' is not a valid floating point value");
    QVERIFY(CatchesAs<Exception>(convert));
    QVERIFY(CatchesAs<std::exception>(convert));
    // Conversion failures and arithmetic faults are separate branches below Exception, so a
    // handler for one does not catch the other.
    QVERIFY(!CatchesAs<EMathError>(convert));
    QVERIFY(!CatchesAs<EExternal>(convert));
    QVERIFY(!CatchesAs<EConvertError>(Exception("domain")));
    QVERIFY(!CatchesAs<EZeroDivide>(EInvalidOp()));

    // A block that catches conversion failures lets an arithmetic fault pass.
    bool passedConvertBlock = false;
    try {
        try {
            // The quotient is not used, yet the division must still be carried out and fault.
            Extended(1.0L) / Extended(0.0L);
        } catch (const EConvertError&) {
            QFAIL("an arithmetic fault caught as a conversion failure");
        }
    } catch (const EMathError&) {
        passedConvertBlock = true;
    }
    QVERIFY(passedConvertBlock);
}

void ArithmeticTest::domainError()
{
    try {
        try {
            RaiseDomainError("Frekvencia musí byť väčšia ako 0!");
        } catch (const EConvertError&) {
            QFAIL("a domain failure caught as a conversion failure");
        }
        // Reached only if RaiseDomainError comes back. QFAIL returns from the test and does not
        // throw, so the handler below does not take it for the domain failure.
        QFAIL("RaiseDomainError returned");
    } catch (const Exception& failure) {
        // The class must be Exception itself. A handler for conversion or arithmetic failures
        // therefore lets a domain failure through to one that catches Exception.
        QCOMPARE(typeid(failure).name(), typeid(Exception).name());
        QCOMPARE(failure.Message(), std::string("Frekvencia musí byť väčšia ako 0!"));
        QCOMPARE(std::string(failure.what()), failure.Message());
    }
}

void ArithmeticTest::values_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<long double>("expected");
    // The tolerance in representable steps; 0 asks for the same value with the same sign.
    QTest::addColumn<int>("ulps");

    auto row = [](const char* name, Operation operation, long double expected, int ulps = 0) {
        QTest::newRow(name) << operation << expected << ulps;
    };
    row(
        "10^3 exactly", [] { return PowerOf(10.0L, 3.0L); }, 1000.0L);
    row(
        "10^0", [] { return PowerOf(10.0L, 0.0L); }, 1.0L);
    // Exponent 0 gives 1 even for the base 0, and in the next row for a negative base.
    row(
        "0^0", [] { return PowerOf(0.0L, 0.0L); }, 1.0L);
    row(
        "negative base to the 0", [] { return PowerOf(-3.0L, 0.0L); }, 1.0L);
    row(
        "zero to a positive fraction", [] { return PowerOf(0.0L, 0.5L); }, 0.0L);
    // 30 / 10 is exactly 3, so the power is taken as a whole one and no rounding of a logarithm
    // shows.
    row(
        "10^(30/10) exactly", [] { return PowerOf(10.0L, Extended(30.0L) / Extended(10.0L)); }, 1000.0L);
    // 10^27 is 5^27 times 2^27, and 5^27 fits the 64-bit significand, so the repeated products
    // stay exact.
    row(
        "10^27 exactly", [] { return PowerOf(10.0L, 27.0L); }, 1e27L);
    // 100 is exact, so the one division rounds once and gives the value nearest to 0.01.
    // Multiplying by an already rounded 0.1 could miss it.
    row(
        "10^-2 by one division", [] { return PowerOf(10.0L, -2.0L); }, 0.01L);
    row(
        "negative base, odd power", [] { return PowerOf(-2.0L, 3.0L); }, -8.0L);
    // LDBL_MIN is 2^-16382, so the result is a denormal, still exact because it is a power of two.
    row(
        "2^-16383 through 2^16383", [] { return PowerOf(2.0L, -16383.0L); }, LDBL_MIN / 2.0L);
    row(
        "10^0.5", [] { return PowerOf(10.0L, 0.5L); }, 3.16227766016837933200L, 64);
    row(
        "10^-3.5", [] { return PowerOf(10.0L, -3.5L); }, 3.16227766016837933200e-4L, 64);
    row(
        "10^4932", [] { return PowerOf(10.0L, 4932.0L); }, 1e4932L, 64);
    // A fractional exponent does not go through the reciprocal, so the result fades to 0 without a
    // fault, while the whole power -10000 in faults_data() overflows.
    row(
        "10^-10000.5 vanishes", [] { return PowerOf(10.0L, -10000.5L); }, 0.0L);
    row(
        "common log of 1", [] { return CommonLog(1.0L); }, 0.0L);
    row(
        "common log of 1000", [] { return CommonLog(1000.0L); }, 3.0L, 1);
    row(
        "common log of 2", [] { return CommonLog(2.0L); }, 0.301029995663981195214L, 1);
    row(
        "square root of 16", [] { return SquareRoot(16.0L); }, 4.0L);
    // A square root is correctly rounded, so no tolerance is given.
    row(
        "square root of 2", [] { return SquareRoot(2.0L); }, 1.41421356237309504880L);
    row(
        "square root of negative zero", [] { return SquareRoot(-0.0L); }, -0.0L);
}

void ArithmeticTest::values()
{
    QFETCH(Operation, operation);
    QFETCH(long double, expected);
    QFETCH(int, ulps);

    const long double value = operation().Value();
    if (ulps == 0) {
        QCOMPARE(value, expected);
        // The comparison above holds for 0 and -0 alike; only this one tells them apart, as the
        // square root of negative zero requires.
        QCOMPARE(std::signbit(value), std::signbit(expected));
    } else {
        // Counting may stop one step past the tolerance, which is enough to fail.
        QVERIFY2(UlpsApart(value, expected, ulps + 1) <= ulps, ExactText(value).c_str());
    }
}

void ArithmeticTest::silentUnderflow()
{
    const Extended tiny = LDBL_MIN;
    QCOMPARE((tiny / Extended(1e10L)).Value(), LDBL_MIN / 1e10L);
    QCOMPARE((tiny * tiny).Value(), 0.0L);
    // About 3.16e-4932, just below LDBL_MIN at about 3.36e-4932, so the result is a denormal and
    // no fault is raised.
    const long double denormal = PowerOf(10.0L, -4931.5L).Value();
    QCOMPARE(std::fpclassify(denormal), FP_SUBNORMAL);
    QVERIFY(std::isfinite(PowerOf(10.0L, 4932.07L).Value()));
}

void ArithmeticTest::faultWithConstantOperands()
{
    // Constant operands give the compiler every chance to fold the division.
    const Extended one = 1.0L;
    const Extended zero = 0.0L;
    QVERIFY_THROWS_EXCEPTION(EZeroDivide, one / zero);
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, zero / zero);
    QVERIFY_THROWS_EXCEPTION(EZeroDivide, Extended(7.0L) / Extended(0.0L));
}

void ArithmeticTest::faultEndsTheCalculationThere()
{
    struct Quantities {
        Extended before;
        Extended faulting;
        // The -1 marks a quantity that has not been assigned.
        Extended after;
    } q{-1.0L, -1.0L, -1.0L};
    const Extended zero = 0.0L;
    bool reachedAfter = false;
    try {
        q.before = Extended(2.0L) * Extended(3.0L);
        // The division throws before the assignment takes place, so faulting keeps its -1.
        q.faulting = q.before / zero;
        q.after = q.before + Extended(1.0L);
        reachedAfter = true;
    } catch (const EZeroDivide&) {}
    QCOMPARE(q.before.Value(), 6.0L);
    QCOMPARE(q.faulting.Value(), -1.0L);
    QCOMPARE(q.after.Value(), -1.0L);
    QVERIFY(!reachedAfter);

    // Inside one expression: the fault leaves before the rest is combined.
    Extended result = 5.0L;
    try {
        // Were the fault noticed only at the end, 7 times minus infinity plus 1 would have been
        // stored; result must still be 5.
        result = (q.before + Extended(1.0L)) * CommonLog(zero) + Extended(1.0L);
    } catch (const EZeroDivide&) {}
    QCOMPARE(result.Value(), 5.0L);
}

void ArithmeticTest::identicalOperationFaultsAgain()
{
    const Extended one = 1.0L;
    const Extended zero = 0.0L;
    int faults = 0;
    // The operands do not change between the rounds, so a compiler could be tempted to reuse the
    // first quotient. Each round must divide and fault anew.
    for (int i = 0; i < 3; ++i) {
        try {
            const Extended quotient = one / zero;
            // Reached only when no fault was raised; printing the quotient also makes use of it.
            QFAIL(ExactText(quotient.Value()).c_str());
        } catch (const EZeroDivide&) {
            ++faults;
        }
        QCOMPARE(PendingFlags(), 0);
    }
    QCOMPARE(faults, 3);
}

void ArithmeticTest::staleFlagsIgnored()
{
    // Flags left by other code, on the x87 unit and in the SSE unit (where
    // double arithmetic raises them), make no clean operation fault.
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    // volatile keeps the compiler from working out the quotient itself, so the division really
    // runs and raises its flag.
    volatile double dividend = 1.0;
    volatile double divisor = 0.0;
    volatile double infinite = dividend / divisor;
    Q_UNUSED(infinite);
    // Confirms that flags are pending; otherwise the sum below would prove nothing.
    QVERIFY(PendingFlags() != 0);
    QCOMPARE((Extended(1.0L) + Extended(2.0L)).Value(), 3.0L);

    // Raised afresh before each operation, so that every one meets pending flags even if the one
    // before cleared them.
    std::feraiseexcept(FE_ALL_EXCEPT);
    QCOMPARE((Extended(6.0L) / Extended(3.0L)).Value(), 2.0L);
    std::feraiseexcept(FE_ALL_EXCEPT);
    QCOMPARE(SquareRoot(9.0L).Value(), 3.0L);
    std::feraiseexcept(FE_ALL_EXCEPT);
    QCOMPARE(CommonLog(100.0L).Value(), 2.0L);
    std::feraiseexcept(FE_ALL_EXCEPT);
    QCOMPARE(PowerOf(10.0L, 0.0L).Value(), 1.0L);
    std::feraiseexcept(FE_ALL_EXCEPT);
    QCOMPARE(ParseNumber("2,5", Separators(",", " ")).Value(), 2.5L);
    // Leaves no raised flags to the tests that follow.
    ResetArithmetic();
}

void ArithmeticTest::resetRestoresThePolicy()
{
    // Clears bits 8 to 11, then sets bits 9 and 11: the precision field becomes 53 bits and the
    // rounding field upwards, both different from the policy.
    SetX87ControlWord(static_cast<std::uint16_t>((X87ControlWord() & ~0x0F00) | 0x0A00));  // 53 bits, upwards
    std::feraiseexcept(FE_ALL_EXCEPT);
    ResetArithmetic();
    QCOMPARE(X87ControlWord() & kControlBitsInUse, kPolicyControlBits);
    // Here the inexact flag counts too, which PendingFlags() leaves out.
    QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), 0);
    QCOMPARE(std::fegetround(), FE_TONEAREST);
}

void ArithmeticTest::extendedPrecisionKept()
{
    // One third to a 64-bit significand, not to the 53 bits of a double.
    const Extended third = Extended(1.0L) / Extended(3.0L);
    QCOMPARE(third.Value(), 1.0L / 3.0L);
    QVERIFY(third.Value() != static_cast<long double>(1.0 / 3.0));
    // 2^64 + 1 is not representable; 2^63 + 1 is.
    QCOMPARE((Extended(9223372036854775808.0L) + Extended(1.0L)).Value(), 9223372036854775809.0L);
}

void ArithmeticTest::formulaMatchesStepByStep_data()
{
    QTest::addColumn<FormulaBody>("formula");
    // Whether the formula is expected to fail, and so to run a second time.
    QTest::addColumn<bool>("faults");

    auto row = [](const char* name, FormulaBody formula, bool faults) { QTest::newRow(name) << formula << faults; };
    row(
        "no fault",
        [](Registers& q) {
            // With r[0] = 2 this gives r[1] = 6, r[2] about -15.56 and r[3] = √12 / 2 + 1/6, about
            // 1.899.
            q.r[1] = q.r[0] * Extended(3.0L);
            q.r[2] = CommonLog(q.r[1]) * Extended(-20.0L);
            q.r[3] = SquareRoot(q.r[1] * q.r[0]) / Extended(2.0L) + PowerOf(10.0L, q.r[2] / Extended(20.0L));
        },
        false);
    row(
        "silent underflow on the way",
        [](Registers& q) {
            // 2e-8000 is far below the smallest denormal, so r[1] becomes 0 and r[2] becomes 1.
            // None of this may cause a second run.
            q.r[1] = q.r[0] * Extended(1e-4000L) * Extended(1e-4000L);
            q.r[2] = q.r[1] + Extended(1.0L);
            q.r[3] = PowerOf(10.0L, -4940.5L);
        },
        false);
    row(
        "first operation divides by zero",
        [](Registers& q) {
            q.r[1] = q.r[0] / (q.r[0] - q.r[0]);
            q.r[2] = q.r[0] + Extended(1.0L);
        },
        true);
    row(
        "fault after two assignments",
        [](Registers& q) {
            // r[1] becomes 3 and r[2] becomes 9; the root of -9 then faults, so r[3] stays -1 and
            // r[0] stays 2.
            q.r[1] = q.r[0] + Extended(1.0L);
            q.r[2] = q.r[1] * q.r[1];
            q.r[3] = SquareRoot(-q.r[2]);
            q.r[0] = Extended(9.0L);
        },
        true);
    row(
        "faulting value hidden by a later step",
        [](Registers& q) {
            // Untested, all the quantities end up finite, with r[2] = 0 and r[3] = 1. The fault
            // cannot be seen in the results, only in the flags.
            q.r[1] = Extended(5.0L);
            q.r[2] = Extended(1.0L) / (Extended(1.0L) / (q.r[0] - q.r[0]));  // 1 / inf = 0
            q.r[3] = q.r[2] + Extended(1.0L);
        },
        true);
    row(
        "underflow to zero, then its logarithm",
        [](Registers& q) {
            // The underflow is silent and r[1] = 0 is kept; the fault is the logarithm of that
            // zero.
            q.r[1] = q.r[0] * Extended(1e-4000L) * Extended(1e-4000L);
            q.r[2] = CommonLog(q.r[1]);
        },
        true);
    row(
        "overflow inside the power's loop, a formula that reads what it wrote",
        [](Registers& q) {
            // r[0] becomes 4933 and 10^4933 overflows. The second run must start from the original
            // 2: starting from what the first run left, r[0] would end as 9864.
            q.r[0] = q.r[0] + Extended(4931.0L);
            q.r[1] = PowerOf(10.0L, q.r[0]);
        },
        true);
    row(
        "overflow of the last operation",
        [](Registers& q) {
            // Nothing follows the overflow, so it is caught only if the flags are examined after
            // the last operation.
            q.r[1] = q.r[0] - Extended(1.0L);
            q.r[2] = Extended(LDBL_MAX) * Extended(1.5L);
        },
        true);
}

// A formula on the fast path runs once, untested, when nothing faults; when
// something does, it runs again step by step, and the caller sees what a
// step-by-step run alone gives: the same failure, the same assignments.
void ArithmeticTest::formulaMatchesStepByStep()
{
    QFETCH(FormulaBody, formula);
    QFETCH(bool, faults);

    const Registers start{{2.0L, -1.0L, -1.0L, -1.0L}};
    Registers expected = start;
    Caught expectedFailure;
    try {
        // The reference run: called directly, each operation tests for its own fault.
        formula(expected);
    } catch (const Exception& failure) {
        expectedFailure.type = &typeid(failure);
        expectedFailure.message = failure.Message();
    }
    // Checks the row itself: its flag must agree with what the reference run did.
    QCOMPARE(expectedFailure.type != nullptr, faults);

    // Stale fault flags from before do not count against the formula.
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    Registers q = start;
    QList<bool> runs;  // whether the operations went untested, per run
    Caught caught;
    try {
        // The list of runs lies outside q, so it keeps its entries when q is put back for the
        // second run.
        EvaluateFormula(q, [&] {
            runs << FaultTestsDeferred;
            formula(q);
        });
    } catch (const Exception& failure) {
        caught.type = &typeid(failure);
        caught.message = failure.Message();
    }
    // A clean formula runs once, untested; a faulting one runs untested first and then with the
    // tests on.
    QCOMPARE(runs, (faults ? QList<bool>{true, false} : QList<bool>{true}));
    QCOMPARE(caught.type != nullptr, faults);
    if (faults) {
        QCOMPARE(caught.type->name(), expectedFailure.type->name());
        QCOMPARE(caught.message, expectedFailure.message);
        QCOMPARE(PendingFlags(), 0);
        QCOMPARE(X87ControlWord() & kControlBitsInUse, kPolicyControlBits);
    }
    // Must be false again after a failure as well, or later operations would go untested.
    QVERIFY(!FaultTestsDeferred);
    // Compares bit by bit, which also tells 0 from -0. Only the first 10 bytes hold the x87 value;
    // the rest of a long double is padding with no defined content.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::memcmp(&q.r[i], &expected.r[i], 10) == 0,
                 qPrintable(QString("r%1: %2, step by step %3")
                                .arg(i)
                                .arg(QString::fromStdString(ExactText(q.r[i].Value())))
                                .arg(QString::fromStdString(ExactText(expected.r[i].Value())))));
    ResetArithmetic();
}

// These tests need no application object. The class with Q_OBJECT is defined in this source file,
// so the output of moc is included after it.
QTEST_APPLESS_MAIN(ArithmeticTest)
#include "tst_arithmetic.moc"
