#pragma once

#include "ui/Panel.h"

class Scene;

// What the consent screens share: moving between them, storing the player's choices and
// handing them to the advertising network, and leaving the screens.
namespace ConsentFlow {

// Stores both choices through the scene's game (which also records that the player has
// chosen) and tells the advertising network the stored advertising choice.
void store(const Scene& scene, bool analytics, bool advertising);
// Replaces the consent screen showing by another.
void moveTo(Panel::Overlay overlay);
// Leaves the consent screens: the network hears the stored choice first, then the screens
// close (ending the start-up screens starts the adverts), and adverts that a run without a
// verdict never started start now.
void leave();

} // namespace ConsentFlow
