/*
 * Three choices of vertical placement: top, middle or bottom.
 */
#pragma once

enum class VerticalAlignment { Top, Middle, Bottom };
