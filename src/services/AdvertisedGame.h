#pragma once

// What the advertising bridge asks of the game it serves: the player's consent and no-ads
// purchase, which decide what it may show, and where its adverts' outcomes go. The bridge
// knows nothing more of the game; the game implements this and hands it in.
class AdvertisedGame {
public:
    virtual ~AdvertisedGame() = default;

    virtual bool noAdsPurchased() const = 0;
    virtual bool hasChosenConsent() const = 0;
    // The advertising consent the player has given; none until they have chosen.
    virtual bool adConsentGiven() const = 0;
    // The network says consent rules do not apply to this player: both consents count as given.
    virtual void consentRulesDoNotApply() = 0;
    // A full-screen advert went up (true) or went again (false).
    virtual void fullScreenAdvertShowing(bool showing) = 0;
    // The rewarded advert asked for was watched to its end.
    virtual void rewardedAdvertWatched() = 0;
    // The rewarded advert asked for could not be shown.
    virtual void rewardedAdvertNotShown() = 0;
};
