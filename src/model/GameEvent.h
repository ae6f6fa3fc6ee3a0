#pragma once

// What happens in the game that the player would notice beyond the screen: told to whoever
// listens (the sound cues), which changes nothing in the game itself.
enum class GameEvent {
    BallExited,
    HammerStruck,
    BallGround,
    LargeBallTapped,
    Purchase,
    CashGathered,
    IdleIncomeGathered,
    RewardPaid,
    Prestige,
    ButtonPressed,
    ProductionJammed,
};
