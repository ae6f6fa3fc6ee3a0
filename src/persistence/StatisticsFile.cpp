/*
 * Keeps the counters as one flat JSON object. Loading and writing walk the same table of names and
 * members, so a key and the counter behind it cannot drift apart. A file that could not be read is
 * left alone and reported as not writable, while one with the wrong content is moved away and
 * counting starts afresh.
 */
#include "persistence/StatisticsFile.h"

#include "persistence/JsonAmount.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <span>
#include <string>

namespace {

struct Figure {
    const char* name;
    double PlayStatistics::Counters::*value;
};

using Counters = PlayStatistics::Counters;

// The names are the keys in files already written: after a rename here, the old figure is no
// longer found and reads 0.
constexpr std::array<Figure, 9> figures{{
    {"ballsProduced", &Counters::ballsProduced},
    {"ballsGround", &Counters::ballsGround},
    {"ballsPaidOut", &Counters::ballsPaidOut},
    {"bestIncomePerSecond", &Counters::bestIncomePerSecond},
    {"fastestPrestigeMinutes", &Counters::fastestPrestigeMinutes},
    {"minutesAtLastPrestige", &Counters::minutesAtLastPrestige},
    {"goldEarned", &Counters::goldEarned},
    {"goldSpent", &Counters::goldSpent},
    {"advertsWatched", &Counters::advertsWatched},
}};

} // namespace

StatisticsFile::StatisticsFile(std::filesystem::path file) : file(std::move(file)) {}

StatisticsFile::Loaded StatisticsFile::load() const {
    const AtomicFile::Contents contents = AtomicFile::read(file, maxFileBytes);
    if (contents.status == AtomicFile::Contents::Status::Missing) {
        return {};
    }
    if (contents.status == AtomicFile::Contents::Status::Failed) {
        Log::write("The statistics file " + file.string() + " could not be read (" + contents.error +
                   "); it is kept as it is and this run's figures are not written");
        return {{}, false};
    }
    // With exceptions off, text that does not parse gives a discarded value, and a file over
    // maxFileBytes gives null. Neither is an object, so both end in the branch below.
    const nlohmann::json document =
        contents.status == AtomicFile::Contents::Status::Read
            ? nlohmann::json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false)
            : nlohmann::json();
    if (!document.is_object()) {
        Log::write("The statistics file " + file.string() + " holds no statistics; it is set aside");
        AtomicFile::setAside(file);
        return {};
    }
    Counters counters;
    for (const Figure& figure : figures) {
        counters.*figure.value = positiveAmountIn(document, figure.name);
    }
    return {counters, true};
}

// The document is built from nothing, so a key in the old file that the table lacks is not carried
// over.
AtomicFile::Result StatisticsFile::write(const PlayStatistics::Counters& counters) const {
    nlohmann::json document = nlohmann::json::object();
    for (const Figure& figure : figures) {
        document[figure.name] = counters.*figure.value;
    }
    const std::string text = document.dump(1) + "\n";
    return AtomicFile::writeText(file, text);
}
