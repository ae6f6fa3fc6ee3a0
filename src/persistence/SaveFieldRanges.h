#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The values the game can play, for each field of the save record: one row per field, in
// record order. Importing a save refuses a record with a field outside its row; loading one
// brings each such field into its row.
class SaveFieldRanges {
public:
    struct Range {
        std::string_view name;
        double lowest;
        double highest;
        // What a value that is not a number becomes.
        double fallback = 0;
        // A time stamp: highest counts in seconds after the current time.
        bool afterNow = false;
        // Nothing reads the field, so any value stands.
        bool anyValue = false;
    };

    // A field found outside its range, and the value in range that stands for it.
    struct Correction {
        // The field's name in the record; an element of the levels array carries its index.
        std::string field;
        double held;
        double sound;
        double lowest;
        double highest;

        // Why the field cannot be played, for a player ("prestigeLevel is -1 (it must be from 0 to 4554)").
        std::string problem() const;
        // What loading made of it, for the log.
        std::string change() const;
    };

    // The fields of record outside their ranges at the time stamp now; none when it is sound.
    static std::vector<Correction> problems(GameState record, std::int32_t now);
    // Brings each field of record into its range at the time stamp now: a value that is not a
    // number becomes the field's fallback, any other is held at the nearer end. Returns what changed.
    static std::vector<Correction> makeSound(GameState& record, std::int32_t now);
};
