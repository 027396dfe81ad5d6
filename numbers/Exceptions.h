#pragma once

#include <exception>
#include <string>

// Every failure of the program is an Exception (or a descendant) carrying one
// message text in UTF-8. A catch of a class catches it and its descendants only.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A field text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Failures reported by the processor.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

class EUnderflow : public EMathError {
public:
    EUnderflow();
};

// The error box's full-stop rule: a message whose last character has a code
// above that of "." (46) gets a "." appended; an empty message stays empty.
std::string WithFullStop(const std::string& message);

// Raises a plain Exception with the given message; never returns.
[[noreturn]] void RaiseDomainError(const std::string& text);
