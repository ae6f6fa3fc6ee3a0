#pragma once

// Names of the flags kept in the key-value store beside the save file.
struct PreferenceKeys {
    static constexpr const char* hasShownConsent = "hasShownConsent";
    static constexpr const char* analyticConsent = "analyticConsent";
    static constexpr const char* adConsent = "adConsent";
};
