#pragma once

#include <stdexcept>

// A save stream that is not a readable record; what() describes the fault.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
