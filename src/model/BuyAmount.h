#pragma once

#include <cstdint>
#include <string>

// How many levels one press on a Balls or Upgrades cell buys: one, ten, a hundred, or as many as
// the bank pays for. The player's choice is kept in the preferences.
class BuyAmount {
public:
    enum class Choice { One = 0, Ten = 1, Hundred = 2, Max = 3 };
    static constexpr int choiceCount = 4;

    // The stored choice; One when none is stored or the stored value is not a choice.
    static Choice chosen();
    static void choose(Choice choice);
    // "×1", "×10", "×100" or "Max".
    static std::string label(Choice choice);
    // The levels a press asks for; Max asks for every level up to the cap.
    static std::int32_t levelsWanted(Choice choice);
};
