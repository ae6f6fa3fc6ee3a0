#pragma once

#include <stdexcept>

// A renderer, window or picture file could not be made.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
