#pragma once

// The three sizes of ball: generators drop Large ones, hammers crush them into Medium ones,
// grinders grind those into Small ones, which pay when they leave the factory.
enum class BallType { Large = 0, Medium = 1, Small = 2 };
