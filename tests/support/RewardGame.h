#pragma once

#include "model/BankTimer.h"
#include "model/Brain.h"
#include "platform/services/AdvertisingError.h"
#include "platform/ui/Finger.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/AdManager.h"
#include "support/FakeAdvertising.h"
#include "support/HeadlessGame.h"
#include "ui/Panel.h"
#include "ui/PanelBoosts.h"

#include <cstdint>
#include <ostream>
#include <string>

// The whole game with a fake advertising network that has started its adverts, the factory
// quiet, and ways to press the reward screens' buttons and to run an advert.
class RewardGame : public HeadlessGame {
public:
    static constexpr const char* luckyPath = "Panel/OverlayLuckyCanvas/OverlayLucky";
    static constexpr const char* collectPath = "Panel/OverlayCollectCanvas/OverlayCollect";
    static constexpr const char* noticePath = "Panel/OverlayBoostsCollectCanvas/OverlayBoostsCollect";
    static constexpr const char* toastBoxPath = "Panel/ToastCanvas/Box";

    // What the rewards change, with the bank's animated top-up counted in full.
    struct Wealth {
        double bank = 0;
        double cash = 0;
        double gold = 0;
        float globalMultiplier = 1;
        std::int32_t doubleIncomeEnd = 0;
        std::int32_t quadEnd = 0;
        std::int32_t octaEnd = 0;
        std::int32_t lastAdDrop = 0;
        bool operator==(const Wealth&) const = default;
        friend void PrintTo(const Wealth& w, std::ostream* out) {
            *out << "bank " << w.bank << " cash " << w.cash << " gold " << w.gold << " multiplier "
                 << w.globalMultiplier << " x2 until " << w.doubleIncomeEnd << " x4 until " << w.quadEnd
                 << " x8 until " << w.octaEnd << " cash drop at " << w.lastAdDrop;
        }
    };

    void configure(GameSession::Services& services) override { services.advertising = advertising; }
    void SetUp() override {
        HeadlessGame::SetUp();
        stopGenerators();
        advertising->events().sdkInitialised(ConsentApplicability::DoesNotApply);
        Brain::world().setIncomePerSecond(10.0);
        frames(2);
    }

    static Wealth wealth() {
        if (BankTimer* timer = BankTimer::self()) {
            timer->creditPendingTicks();
        }
        const Components::boost& boost = Brain::boost();
        const Components::luckyball& lucky = Brain::luckyball();
        return {Brain::world().bank(),          Brain::world().cash(),        Brain::world().gold(),
                boost.globalMultiplier(),       boost.doubleIncomeEndTimeStamp(), lucky.quadIncomeEndTimeStamp(),
                lucky.octaIncomeEndTimeStamp(), boost.timeSinceLastAdDrop()};
    }

    // A rewarded advert finishes loading: the screens offering one enable their buttons.
    void advertLoads() {
        advertising->rewardedReady = true;
        advertising->events().rewardedLoaded(AdManager::AdUnitIds::reward());
        frames(1);
    }
    // The network reports that the advert asked for could not be displayed.
    void failToDisplay() {
        advertising->rewardedReady = false;
        advertising->events().rewardedDisplayFailed(AdManager::AdUnitIds::reward(), AdvertisingError::displayFailed);
        frames(2);
    }
    // The line the toast over the screens shows; empty while it shows none.
    std::string toastLine() const {
        const GameObject* box = scene->find(toastBoxPath);
        const GameObject* text = box ? box->find("Text") : nullptr;
        const auto* label = text && box->activeInHierarchy() ? text->getComponent<Label>() : nullptr;
        return label ? label->text() : "";
    }
    // The advert asked for runs: shown, then either watched to its reward or closed early.
    void runAdvert(bool watchedToTheEnd) {
        const std::string& unit = AdManager::AdUnitIds::reward();
        advertising->rewardedReady = false;
        advertising->events().rewardedDisplayed(unit);
        frames(1);
        if (watchedToTheEnd) {
            advertising->events().rewardedReceivedReward(unit, "reward", 1);
        }
        advertising->events().rewardedHidden(unit);
        frames(2);
    }

    using HeadlessGame::frames;
    using HeadlessGame::seconds;
    bool pressPath(const std::string& path) { return press(path); }

    // Opens the Boosts tab, swipes its strip until the cell is in view and presses its button.
    bool pressBoostCell(int index) {
        if (Panel::self()->activeTab() != Panel::PanelType::Boosts) {
            if (!press("Panel/ButtonBoosts")) {
                return false;
            }
            frames(2);
        }
        GameObject* cell = PanelBoosts::self()->cell(index);
        GameObject* button = cell ? cell->find("Button") : nullptr;
        for (int swipe = 0; button && swipe < 4; ++swipe) {
            if (press(*button)) {
                return true;
            }
            const Rect area = button->getComponent<RectTransform>()->screenRect();
            const float y = (area.min.y + area.max.y) * 0.5f;
            Finger finger(*scene, input);
            frames(finger.drag({420.0f, y}, {120.0f, y}, 10, 48) + 1);
        }
        return false;
    }

    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
};
