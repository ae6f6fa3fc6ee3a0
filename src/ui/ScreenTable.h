#pragma once

#include <array>
#include <cstddef>

// Whether each row of a screen table is that of the key its position stands for; a row left
// out leaves a default one at the end, which fails.
template <class Row, std::size_t N, class Key>
constexpr bool rowsInKeyOrder(const std::array<Row, N>& rows, Key Row::*key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) {
            return false;
        }
    }
    return true;
}
