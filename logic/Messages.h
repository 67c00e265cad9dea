#pragma once

// The game's words to the player: what the message line shows after a press of Roll Dice.
namespace message {

inline constexpr char won[] = "You Win!!!";
inline constexpr char lost[] = "You Lose :-(";
inline constexpr char standoff[] = "Standoff";
inline constexpr char notEnoughMoney[] = "Not Enough Money!";

} // namespace message
