// Pays out the level that has just ended, feeds its result to the events and meta features, and announces it.
#pragma once

namespace LevelSettlement {

// For a level of the saga, or the endless one.
void Settle();
void SettleTLS(bool playedIntroduction);
// Any kind of level, as if it had been won; withMoney makes up its earnings first.
void SettleDebugVictory(bool withMoney);

}  // namespace LevelSettlement
