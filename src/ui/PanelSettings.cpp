/*
 * Builds the strip of settings cells and turns each press into a change of a stored setting, a
 * visit or an overlay. Entries are fixed ids, while cell positions depend on which entries were
 * given a cell, so the entries list translates between them. onEnable only marks a rebuild; update
 * then builds, scrolls to a requested cell and redraws, in that order. A press acts first and
 * redraws its own cell last, so the cell shows the new stored value.
 */
#include "ui/PanelSettings.h"

#include "model/NumberNotation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "scene/FrameRateChoice.h"
#include "scene/SoundCues.h"
#include "scene/SoundSettings.h"
#include "game/Game.h"
#include "services/AdManager.h"
#include "services/LeaderBoardManager.h"
#include "services/SocialPages.h"
#include "ui/Panel.h"
#include "ui/ScreenState.h"

#include <algorithm>
#include <array>

namespace {

struct EntryText {
    Panel::PanelSprite image;
    const char* title;
    const char* info;
    const char* button;
};

// Indexed by the Entry value, so the rows must stay in the order of that enum. An empty info text
// is filled in by SetInfo; the "+25 gold" texts are blanked there once the page has been visited.
const std::array<EntryText, PanelSettings::entryCount> entryTexts{{
    {Panel::PanelSprite::GameCentre, "Leaderboard", "Ranking", "Sign In"},
    {Panel::PanelSprite::Facebook, "Facebook", "+25 gold", "Like"},
    {Panel::PanelSprite::Twitter, "Twitter", "+25 gold", "Follow"},
    {Panel::PanelSprite::Padlock, "Privacy", "Settings", "Open"},
    {Panel::PanelSprite::GameCentre, "Statistics", "Your factory", "Open"},
    {Panel::PanelSprite::BoostsClock, "Frame rate", "", "Change"},
    {Panel::PanelSprite::Gold1, "Notation", "", "Change"},
    {Panel::PanelSprite::Speaker, "Effects", "", "Change"},
    {Panel::PanelSprite::MusicNote, "Music", "", "Change"},
    {Panel::PanelSprite::Speaker, "Sound", "", "Change"},
    {Panel::PanelSprite::Speaker, "Background", "", "Change"},
}};

// What a sound cell shows under its title.
std::string soundInfo(int entry, const SoundSettings& settings) {
    switch (entry) {
    case PanelSettings::EffectsVolume:
        return SoundSettings::volumeLabel(settings.effectsPercent);
    case PanelSettings::MusicVolume:
        return SoundSettings::volumeLabel(settings.musicPercent);
    case PanelSettings::Mute:
        return settings.muted ? "Muted" : "On";
    // Only MuteInBackground gets here, as SetInfo calls this just for entries from EffectsVolume
    // (7) up.
    default:
        return settings.muteInBackground ? "Silent" : "Plays";
    }
}

const char* leaderboardLabel() {
    return LeaderBoardManager::LoggedIn() ? "Open" : "Sign In";
}

} // namespace

PanelSettings* PanelSettings::self() {
    return InstanceSlot<PanelSettings>::get();
}

// One slot of the session's array of flags, picked by tab type, so it can be set while no Settings
// tab exists.
bool& PanelSettings::forceRefresh() {
    return ScreenState::current().forceRefresh[static_cast<std::size_t>(Panel::PanelType::Settings)];
}

bool PanelSettings::hasClickedFacebook() {
    return SocialPages::hasVisited(SocialPages::Page::Facebook);
}

bool PanelSettings::hasClickedTwitter() {
    return SocialPages::hasVisited(SocialPages::Page::Twitter);
}

void PanelSettings::awake() {
    // From here on self() finds this tab.
    slot.claim(*this);
}

// The cells are made in the first frame the tab shows, when the scene can make objects.
void PanelSettings::onEnable() {
    // Needed at each showing because whether Privacy gets a cell is decided only in build.
    rebuildDue = true;
}

void PanelSettings::build() {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        gameObject().child(i).destroy();
    }
    // Emptied together with the old cells, so that positions found from now on refer to the new
    // ones.
    buttonObjects.clear();
    entries.clear();
    Panel* panel = Panel::self();
    for (int e = 0; e < entryCount; ++e) {
        if (e == Privacy && !AdManager::ShowConsentsButton()) {
            continue;
        }
        const EntryText& text = entryTexts[static_cast<std::size_t>(e)];
        GameObject* copy = addCell(e, [this](int entry) { buttonPressed(entry); });
        if (!copy) {
            continue;
        }
        // Must come before Refresh below, which finds the cell through this list. Skipped entries
        // leave no gap: without Privacy, Statistics (entry 4) sits in cell 3.
        entries.push_back(e);
        setText(*copy, "TextTitle", text.title);
        setButton(*copy, e == Leaderboard ? leaderboardLabel() : text.button, true);
        if (GameObject* image = copy->find("Image")) {
            if (auto* picture = image->getComponent<Image>()) {
                picture->setSprite(panel ? panel->GetSpriteImage(text.image) : nullptr);
            }
        }
        setText(*copy, "TextLevel", text.info);
        hideButtonImage(*copy);
        Refresh(e);
    }
    cacheLayout();
}

// Returns true when the request is finished with, which includes having no scroll view to move,
// and false to be called again in a later frame.
bool PanelSettings::scrollToCell(int entry) {
    GameObject* view = gameObject().parent();
    auto* scroll = view ? view->getComponent<ScrollView>() : nullptr;
    RectTransform* content = scroll ? scroll->content() : nullptr;
    RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    if (!content || !viewport) {
        return true;
    }
    const float width = content->rect().width();
    // Before layout the content has no useful width, so positions read now would be meaningless.
    if (rebuildDue || width <= viewport->rect().width()) {
        return false;
    }
    const auto* first = cell(0) ? cell(0)->getComponent<RectTransform>() : nullptr;
    const auto* shown = cellOf(entry) ? cellOf(entry)->getComponent<RectTransform>() : nullptr;
    // The distance from the first cell to the wanted one: with cells at x 100 and 700 the content
    // moves 600 to the left. If either is missing, the whole content width is used, and
    // clampContent then stops the strip at its end.
    const float offset = first && shown ? shown->anchoredPosition().x - first->anchoredPosition().x : width;
    const Vector2 start = content->anchoredPosition();
    content->setAnchoredPosition({start.x - offset, start.y});
    scroll->clampContent();
    return true;
}

int PanelSettings::cellIndexOf(int entry) const {
    const auto found = std::find(entries.begin(), entries.end(), entry);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

GameObject* PanelSettings::cellOf(int entry) const {
    return cell(cellIndexOf(entry));
}

void PanelSettings::update() {
    // Building comes first, so that the scroll and the redraw below work on the new cells.
    if (rebuildDue) {
        rebuildDue = false;
        build();
    }
    // The request is kept until scrollToCell accepts it, since cells built in this frame may not
    // be laid out yet.
    if (cellDue && scrollToCell(*cellDue)) {
        cellDue.reset();
    }
    if (forceRefresh()) {
        forceRefresh() = false;
        for (int e = 0; e < entryCount; ++e) {
            Refresh(e);
        }
    }
}

void PanelSettings::Refresh(int entry) {
    SetText(entry);
    SetInfo(entry);
}

// Leaderboard is the only entry whose button label changes, following the log-in state; the others
// keep the label given in build.
void PanelSettings::SetText(int entry) {
    GameObject* target = entry == Leaderboard ? cellOf(entry) : nullptr;
    if (target && target->find("Button")) {
        setButton(*target, leaderboardLabel(), true);
    }
}

void PanelSettings::SetInfo(int entry) {
    GameObject* target = cellOf(entry);
    if (entry == FrameRate && target && target->find("TextLevel")) {
        setText(*target, "TextLevel", FrameRateChoice::label(FrameRateChoice::stored()));
    }
    if (entry == Notation && target && target->find("TextLevel")) {
        setText(*target, "TextLevel", NumberNotation::label(NumberNotation::stored()));
    }
    // Takes every entry from 7 up as a sound setting, so an entry of another kind added at the end
    // of the enum would need its own case here.
    if (entry >= EffectsVolume && target && target->find("TextLevel")) {
        setText(*target, "TextLevel", soundInfo(entry, SoundSettings::stored()));
    }
    if (entry != Facebook && entry != Twitter) {
        return;
    }
    if (target && target->find("TextLevel")) {
        // The reward text goes once the page has been visited, as the gold is paid only for the
        // first visit.
        const bool paid = entry == Facebook ? hasClickedFacebook() : hasClickedTwitter();
        setText(*target, "TextLevel", paid ? "" : entryTexts[static_cast<std::size_t>(entry)].info);
    }
}

void PanelSettings::buttonPressed(int e) {
    if (pressIgnored()) {
        return;
    }
    // Flashing needs the position in the strip, while the switch and Refresh work with the entry
    // id.
    const int cellIndex = cellIndexOf(e);
    switch (e) {
    case Leaderboard:
        FlashCell(cellIndex);
        LeaderBoardManager::ShowLeaderBoardOrSignIn();
        break;
    case Facebook:
    case Twitter: {
        const SocialPages::Page page =
            e == Facebook ? SocialPages::Page::Facebook : SocialPages::Page::Twitter;
        // Asked before the visit below, so that only a first visit requests a redraw of the whole
        // tab.
        if (!SocialPages::hasVisited(page)) {
            forceRefresh() = true;
        }
        FlashCell(cellIndex);
        if (Game* game = Game::of(scene())) {
            game->visitSocialPage(page);
        }
        break;
    }
    case Privacy:
        // Asked again at the press, because the cell was made when the tab was last built and the
        // answer may have changed since.
        if (AdManager::ShowConsentsButton()) {
            if (Panel* panel = Panel::self()) {
                panel->showOverlay(Panel::Overlay::GDPRSelection);
            }
            ScreenState::Consent& consent = ScreenState::current().consent;
            // Both flags are written together, so that exactly one of them is true whatever an
            // earlier opening left behind.
            consent.enteredFromSettingsPanel = true;
            consent.enteredFromStartup = false;
        }
        break;
    case Statistics:
        if (Panel* panel = Panel::self()) {
            panel->showOverlay(Panel::Overlay::Statistics);
        }
        break;
    case FrameRate:
        FlashCell(cellIndex);
        stepFrameRate();
        break;
    case Notation:
        FlashCell(cellIndex);
        stepNotation();
        break;
    case EffectsVolume:
    case MusicVolume:
    case Mute:
    case MuteInBackground:
        FlashCell(cellIndex);
        changeSound(e);
        break;
    default:
        // An unknown entry leaves without a redraw.
        return;
    }
    Refresh(e);
}

void PanelSettings::stepFrameRate() {
    const FrameRateChoice::Choice chosen = FrameRateChoice::next(FrameRateChoice::stored());
    FrameRateChoice::store(chosen);
    // The choice is also applied to the running scene's timing, besides being stored.
    FrameRateChoice::apply(chosen, scene().timing());
}

void PanelSettings::stepNotation() {
    NumberNotation::store(NumberNotation::next(NumberNotation::stored()));
    // Sets the flag of every tab and not just this one, because amounts written in the old
    // notation may stand on any of them.
    ScreenState::current().forceRefresh.fill(true);
}

void PanelSettings::changeSound(int entry) {
    SoundSettings settings = SoundSettings::stored();
    switch (entry) {
    case EffectsVolume:
        settings.effectsPercent = SoundSettings::nextVolume(settings.effectsPercent);
        break;
    case MusicVolume:
        settings.musicPercent = SoundSettings::nextVolume(settings.musicPercent);
        break;
    case Mute:
        settings.muted = !settings.muted;
        break;
    // MuteInBackground, the last of the four entries that buttonPressed sends here.
    default:
        settings.muteInBackground = !settings.muteInBackground;
        break;
    }
    // applySettings is handed no values, so the new settings are stored before the cues are told.
    settings.store();
    for (SoundCues* cues : scene().findObjectsOfType<SoundCues>()) {
        cues->applySettings();
    }
}
