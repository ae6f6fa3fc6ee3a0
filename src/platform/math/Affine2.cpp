/*
 * Inverts the linear part as its adjugate over the determinant, then sends the negated translation
 * through it; determinant zero skips the division.
 */
#include "platform/math/Affine2.h"

#include <cmath>

Affine2 Affine2::inverse() const {
    const float det = determinant();
    if (det == 0.0f) {
        return {1.0f, 0.0f, 0.0f, 1.0f, -tx, -ty};
    }
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}
