// What the bot could do next, in a level and in the menus. Each list comes best first.
#pragma once

#include "engine/scene/scene_object.h"

struct BotMove {
  Ref<SceneObject> target;
  Vec2 point;
  std::optional<Vec2> dragTo;  // Without it, a tap.
};

// Only those that nothing covers, so a tutorial's mask leaves what it points at.
std::vector<BotMove> LevelMoves();
// Buys, with coins only, the upgrades that the next level assumes.
std::vector<BotMove> UpgradeMoves();
// Whether the last UpgradeMoves() is waiting for the card that it means to buy, so that no other move is made.
bool IsHeldByUpgrades();
// Into the home when the stars open it or buy a piece for its newest room, and there a piece at a time; out when done.
std::vector<BotMove> HomeMoves();
// Never one that spends gems or money, or that leaves a running level.
std::vector<BotMove> MenuMoves(bool inLevel);
