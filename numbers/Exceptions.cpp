#include "Exceptions.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

EUnderflow::EUnderflow() : EMathError("Floating point underflow") {}

std::string WithFullStop(const std::string& message)
{
    // In UTF-8 the last byte of a character of more than one byte is above
    // 0x7F, so the last byte decides as the last character's code would.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

void RaiseDomainError(const std::string& text)
{
    throw Exception(text);
}
