#pragma once

// The advertising network's verdict on whether consent rules apply to this player.
enum class ConsentApplicability { Undetermined = 0, Applies = 1, DoesNotApply = 2 };
