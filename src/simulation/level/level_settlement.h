// Pays out the level that has just ended, feeds its result to the events and meta features, and announces it.
#pragma once

namespace LevelSettlement {

// For a level of the saga, or the endless one.
void Settle();
void SettleTLS(bool playedIntroduction);
// Any kind of level, as if it had been won; withMoney makes up its earnings first.
void SettleDebugVictory(bool withMoney);
// Books the level's whole schedule as if every request were served at once.
void SimulatePerfectPlay();

}  // namespace LevelSettlement
