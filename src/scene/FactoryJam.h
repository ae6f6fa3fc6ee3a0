#pragma once

// What the flow control has stopped: the hammers wait while the grinders are full, production
// waits while the space above the hammers is full. With both stopped the grinders are named:
// the hammers' stop follows from theirs.
enum class FactoryJam { None, HammersFull, GrindersFull };
