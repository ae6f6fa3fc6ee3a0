/*
 * Names how text lines up across the width of its rectangle.
 */
#pragma once

enum class HorizontalAlignment { Left, Center, Right };
