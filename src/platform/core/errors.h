#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace quor {

// Base of the errors that Quor raises itself.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Something absent or destroyed was used.
class NullReferenceError : public Error {
public:
    explicit NullReferenceError(
        const std::string& what = "Object reference not set to an instance of an object")
        : Error(what) {}
};

// A value was not of the type asked for.
class InvalidCastError : public Error {
public:
    using Error::Error;
};

class KeyNotFoundError : public Error {
public:
    using Error::Error;
};

class OutOfRangeError : public Error {
public:
    using Error::Error;
};

// What a pointer, smart pointer or optional holds; throws NullReferenceError when it is empty.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer) {
    if (!pointer) throw NullReferenceError();
    return *pointer;
}

// The message of any caught error.
std::string Describe(const std::exception_ptr& error);

}  // namespace quor
