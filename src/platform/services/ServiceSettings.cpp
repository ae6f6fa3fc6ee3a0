/*
 * Turns JSON text into advertising and leaderboard settings. readFile loads the bytes and hands
 * them to readText, which parses them and passes each section present to its own reader. The
 * readers offer the current value as the fallback for a key, so a key left out changes nothing.
 * Values are stored as they are read, so those read before a fault stay changed.
 */
#include "platform/services/ServiceSettings.h"

#include "platform/AtomicFile.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/content/ContentObject.h"

#include <nlohmann/json.hpp>

namespace {

// The position of a word is the number of its ConsentApplicability value, cast both ways below, so
// the order here must follow the enumerators.
constexpr std::string_view consentWords[] = {"undetermined", "applies", "does-not-apply"};

double share(const ContentObject& s, std::string_view key, double fallback) {
    const double value = s.number(key, static_cast<float>(fallback));
    if (value < 0.0 || value > 1.0) {
        s.fail(key, "must be from 0 to 1");
    }
    return value;
}

// Game seconds a setting may take: long enough for any test of the stand-ins, short enough
// that no advert, load or sign-in keeps the game waiting for good.
struct SecondsRange {
    int low;
    int high;
};
constexpr SecondsRange waitSeconds{0, 60};
constexpr SecondsRange advertLength{0, 120};
// The lower end is 1, not 0, because a banner load schedules the next one after this delay and
// would otherwise repeat without a pause.
constexpr SecondsRange bannerRefresh{1, 3600};

double seconds(const ContentObject& s, std::string_view key, double fallback, SecondsRange range) {
    const double value = s.number(key, static_cast<float>(fallback));
    // Both ends are allowed. Written as a negated test so that NaN, which fails both comparisons,
    // is refused too.
    if (!(value >= range.low && value <= range.high)) {
        s.fail(key, "must be from " + std::to_string(range.low) + " to " + std::to_string(range.high) +
                        " seconds");
    }
    return value;
}

void readAdvertising(const ContentObject& s, AdvertisingSettings& a) {
    a.consentApplicability = static_cast<ConsentApplicability>(s.choice(
        "consentApplicability", {consentWords[0], consentWords[1], consentWords[2]}, static_cast<int>(a.consentApplicability)));
    a.initialiseSeconds = seconds(s, "initialiseSeconds", a.initialiseSeconds, waitSeconds);
    a.loadSeconds = seconds(s, "loadSeconds", a.loadSeconds, waitSeconds);
    a.fillRate = share(s, "fillRate", a.fillRate);
    a.displayFailureRate = share(s, "displayFailureRate", a.displayFailureRate);
    a.advertSeconds = seconds(s, "advertSeconds", a.advertSeconds, advertLength);
    // choice gives the position of the word in the list, so "simulated" is 1 and the current flag
    // is turned into the same numbering for the fallback.
    a.simulatedViewer = s.choice("viewer", {"player", "simulated"}, a.simulatedViewer ? 1 : 0) == 1;
    a.earlyCloseRate = share(s, "earlyCloseRate", a.earlyCloseRate);
    a.clickRate = share(s, "clickRate", a.clickRate);
    a.bannerRefreshSeconds = seconds(s, "bannerRefreshSeconds", a.bannerRefreshSeconds, bannerRefresh);
    // Must follow all the reads above, or a valid key not yet read would be refused as unknown.
    s.rejectUnreadKeys();
}

void readLeaderboard(const ContentObject& s, LeaderboardSettings& l) {
    l.signInSucceeds = s.choice("signIn", {"cancel", "succeed"}, l.signInSucceeds ? 1 : 0) == 1;
    l.signInSeconds = seconds(s, "signInSeconds", l.signInSeconds, waitSeconds);
    l.playerName = s.string("playerName", l.playerName);
    s.rejectUnreadKeys();
}

} // namespace

// The match is exact, so "Applies" is not found; verdict is left untouched when the result is
// false.
bool parseConsentApplicability(std::string_view word, ConsentApplicability& verdict) {
    for (std::size_t i = 0; i < std::size(consentWords); ++i) {
        if (word == consentWords[i]) {
            verdict = static_cast<ConsentApplicability>(i);
            return true;
        }
    }
    return false;
}

// Indexes the table without a check, so verdict must be one of its three values.
std::string consentApplicabilityName(ConsentApplicability verdict) {
    return std::string(consentWords[static_cast<std::size_t>(verdict)]);
}

void ServiceSettings::readFile(const std::filesystem::path& file) {
    const AtomicFile::Contents contents = AtomicFile::read(file, maxFileBytes);
    if (contents.status != AtomicFile::Contents::Status::Read) {
        throw ContentError(file.string(), "", "cannot be read: " + contents.error);
    }
    // The view borrows the bytes of contents, which stays alive until readText returns.
    readText(std::string_view(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size()),
             file.string());
}

void ServiceSettings::readText(std::string_view text, const std::string& fileName) {
    const nlohmann::json json = parseContent(text, fileName);
    const ContentObject root(json, fileName, "");
    if (root.has("advertising")) {
        readAdvertising(root.object("advertising"), advertising);
    }
    if (root.has("leaderboard")) {
        readLeaderboard(root.object("leaderboard"), leaderboard);
    }
    root.rejectUnreadKeys();
}
