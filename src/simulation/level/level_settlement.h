// Pays out the level that has just ended, feeds its result to the events and meta features, and announces it.
// All that the end of a level changes, from the payout to the last step of the sequence that it announces, reaches the
// disk in one write: a kill anywhere across it leaves either none of the level's result or all of it.
#pragma once

#include "engine/core/task.h"

namespace LevelSettlement {

// For a level of the saga, or the endless one.
void Settle();
void SettleTLS(bool playedIntroduction);
// Any kind of level, as if it had been won; withMoney makes up its earnings first.
void SettleDebugVictory(bool withMoney);
// Books the level's whole schedule as if every request were served at once.
void SimulatePerfectPlay();

// The pause in which the end of a level acts out its result before its window opens. It ends at once when the game
// closes or goes to the background meanwhile (FinishBeforeClosing), so that the rest of the end runs and its write is
// made whole before the game may be ended.
Task<> ActOut(float seconds);
void FinishBeforeClosing();

}  // namespace LevelSettlement
