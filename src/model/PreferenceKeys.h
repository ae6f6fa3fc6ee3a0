#pragma once

// The names under which the game keeps its flags in the key-value store. Every flag is 0 or 1 and
// any non-zero value reads as true; frameRate and buyAmount hold a choice (FrameRateChoice, BuyAmount),
// the two volumes a percentage (SoundSettings).
struct PreferenceKeys {
    // The player has been through the consent choice (default 0).
    static constexpr char hasShownConsent[] = "hasShownConsent";
    // Analytics allowed (default 1).
    static constexpr char analyticConsent[] = "analyticConsent";
    // Personalised adverts allowed (default 1).
    static constexpr char adConsent[] = "adConsent";
    // The maker's first social page has been opened from the settings tab and its gold paid (default 0).
    static constexpr char facebook[] = "facebook";
    // The same for the second social page (default 0).
    static constexpr char twitter[] = "twitter";
    // An automatic leaderboard sign-in has been started at start-up (default 0).
    static constexpr char everAttemptedSignIn[] = "EverAttemptedSignIn";
    // A leaderboard sign-in has succeeded (default 0).
    static constexpr char everSuccessfullySignedIn[] = "everSuccessfullySignedIn";
    // How often the window draws, chosen in the settings tab (default 0).
    static constexpr char frameRate[] = "frameRate";
    // The sound effects' volume, 0 to 100 (default 100).
    static constexpr char effectsVolume[] = "effectsVolume";
    // The music's volume, 0 to 100 (default 75).
    static constexpr char musicVolume[] = "musicVolume";
    // Every sound is muted (default 0).
    static constexpr char soundMuted[] = "soundMuted";
    // The sound is muted while the window is minimised or has no focus (default 1).
    static constexpr char muteInBackground[] = "muteInBackground";
    // How many levels a press on a Balls or Upgrades cell buys (BuyAmount::Choice, default 0: one).
    static constexpr char buyAmount[] = "buyAmount";
};
