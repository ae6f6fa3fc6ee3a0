#pragma once

#include "model/PendingReward.h"
#include "platform/scene/Component.h"
#include "scene/GameScene.h"
#include "services/AdvertisedGame.h"
#include "services/SocialPages.h"

class Scene;

// The player's actions, each one function: what the screens and the scripted player call to
// change the game. It sits on the scene controller's object, whose factory it fits to what is
// bought, and answers the advertising bridge for the game. The screens reach it through their
// scene (of) and read what they show from the model.
class Game : public Component, public AdvertisedGame {
public:
    // The game of the scene, or null when its content has none.
    static Game* of(const Scene& scene);

    // The next level of a generator (its unlock at level 0); false, and no change, when it cannot be had.
    bool buyGenerator(int index);
    // The next level of a machine upgrade; false, and no change, when it cannot be had.
    bool buyUpgrade(GameScene::Upgrade upgrade);
    // Banks the idle income waiting, or else the factory's cash.
    void gather();
    // Asks a rewarded advert to double the gathering: the idle income's plain share is banked at
    // once, the cash waits for the advert.
    void gatherDoubled();
    // Takes a boost cell; an advert cell asks for its reward, shown by showAdvert.
    bool buyBoost(int cell);
    // Commits a prestige; false (and nothing changes) when the bank falls short.
    bool prestige();
    // Shows the rewarded advert for the reward last asked for.
    void showAdvert();
    // Asks for reward and shows the rewarded advert that pays it.
    void watchAdvertFor(PendingReward reward);
    // Asks for the prize of the lucky ball now on offer, doubled by an advert.
    void watchAdvertForLuckyPrize();
    // Gathers an achievement's gold; false when it cannot be gathered.
    bool gatherAchievement(int index);
    // Gathers an achievement's gold and asks an advert for it once more; false when it cannot be gathered.
    bool gatherAchievementDoubled(int index);
    // The achievements overlay closed: the second gathering it asked for is given up.
    void giveUpAchievementGold();
    // Opens a social page; the first visit to each pays its gold (saved at once).
    void visitSocialPage(SocialPages::Page page);
    // The player's consent choices, which decide the doubled gathering's multiple; the
    // advertising network hears them.
    void chooseConsent(bool analytics, bool advertising);
    // The world's update stands still while a gathering overlay is up.
    void holdWorld(bool held);

    bool noAdsPurchased() const override;
    bool hasChosenConsent() const override;
    bool adConsentGiven() const override;
    void consentRulesDoNotApply() override;
    void fullScreenAdvertShowing(bool showing) override;
    void rewardedAdvertWatched() override;
    void rewardedAdvertNotShown() override;

protected:
    void awake() override;

private:
    GameScene* factory = nullptr;
};
