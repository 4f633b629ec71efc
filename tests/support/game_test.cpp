#include "support/game_test.h"

#include <sstream>

#include "drive/on_screen.h"
#include "drive/script.h"

void GameTest::Boot() {
  game.Boot();
  game.WaitUntilReady();
}

void GameTest::Play(const std::string& script) {
  std::istringstream lines(script);
  Script(game, 1).Run(lines, "script");
}

bool GameTest::Sees(std::string_view name) { return static_cast<bool>(OnScreen::Find(name)); }
