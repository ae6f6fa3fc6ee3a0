/*
 * Maps each purchase amount to its label and level count through one table, and keeps the chosen
 * one in the preferences as its enum number. Changing the enum's numbers would therefore change
 * the meaning of values already stored.
 */
#include "model/BuyAmount.h"

#include "model/PreferenceKeys.h"
#include "platform/Platform.h"
#include "platform/StoredChoice.h"

#include <array>
#include <limits>

namespace {

struct ChoiceRow {
    const char* label;
    std::int32_t levels;
};

// Indexed by the Choice value, so the rows must stay in the enum's order.
constexpr std::array<ChoiceRow, BuyAmount::choiceCount> choiceRows{{
    {"\u00d71", 1},
    {"\u00d710", 10},
    {"\u00d7100", 100},
    {"Max", std::numeric_limits<std::int32_t>::max()},
}};

const ChoiceRow& rowOf(BuyAmount::Choice choice) { return choiceRows[static_cast<std::size_t>(choice)]; }

} // namespace

BuyAmount::Choice BuyAmount::chosen() {
    return storedChoice(PreferenceKeys::buyAmount, choiceCount, Choice::One);
}

void BuyAmount::choose(Choice choice) { Platform::preferences().setInt(PreferenceKeys::buyAmount, static_cast<int>(choice)); }

std::string BuyAmount::label(Choice choice) { return rowOf(choice).label; }

std::int32_t BuyAmount::levelsWanted(Choice choice) { return rowOf(choice).levels; }
