#pragma once

// The shared UI sprites of the panel; each member's picture lives at "Sprites/" + its resource name.
enum class PanelSprite {
    GravityBall,
    HammerUpgrade,
    GrinderUpgrade,
    PipeUpgrade,
    Ball,
    BoostsLightning,
    BoostsClock,
    PlayVideo,
    Gold1,
    GameCentre,
    Facebook,
    Twitter,
    Padlock,
    Speaker,
    MusicNote,
    Num
};
