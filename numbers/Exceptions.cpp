#include "Exceptions.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

EUnderflow::EUnderflow() : EMathError("Floating point underflow") {}

void RaiseDomainError(const std::string& text)
{
    throw Exception(text);
}
