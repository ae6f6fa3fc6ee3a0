#pragma once

struct FrameTiming;

// How often the window draws, as the player chose in the settings tab and the preferences keep:
// 60 frames a second and 30 without the focus (the default); 60 always; 30; or the battery
// saver, which also runs the game's frames at 30 a second. At any choice a frame that would show
// nothing new is not drawn.
class FrameRateChoice {
public:
    enum Choice { Standard = 0, AlwaysFull = 1, Half = 2, Saver = 3, count = 4 };

    // The stored choice; a value that names none reads as the default.
    static Choice stored();
    static void store(Choice choice);
    // The choice after this one, round the cycle the settings cell steps through.
    static Choice next(Choice choice);
    // The choice as the settings cell shows it.
    static const char* label(Choice choice);
    // Sets the frame and drawing rates of the choice.
    static void apply(Choice choice, FrameTiming& timing);
};
