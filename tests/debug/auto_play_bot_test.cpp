// The bot plays on by itself at high speed, passes over warnings, and stops on what was thrown, with the state that it
// was working on in its report.
#include <gtest/gtest.h>

#include <fstream>

#include "app/g.h"
#include "app/main.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/scenes/auto_play_bot.h"
#include "drive/driven_game.h"
#include "drive/start_at.h"
#include "engine/core/frame.h"
#include "framework/zoq.h"
#include "support/engine_test.h"

namespace {

class AutoPlayBotTest : public EngineTest {
 protected:
  AutoPlayBotTest() {
    const auto settings = tempFolder / "settings.json";
    std::ofstream(settings) << R"({"debug": {"tools": true}})";
    game.emplace(Game::Options{.dataFolder = tempFolder / "data", .settingsFile = settings});
    StartAt(*game, 12);
  }
  ~AutoPlayBotTest() override { Frame::SetTimeScale(1); }
  std::optional<DrivenGame> game;
};

TEST_F(AutoPlayBotTest, PlaysAtHighSpeedAndStopsOnlyOnWhatWasThrown) {
  AutoPlayBot& bot = *G::main->debugHandler->Bot();
  ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGStartAutoPlayBot"));
  EXPECT_EQ(Frame::TimeScale(), AutoPlayBot::kTimeScale);
  game->Wait(2);
  EXPECT_TRUE(bot.IsRunning());
  bot.ErrorHandler("a warning", "", false);
  EXPECT_TRUE(bot.IsRunning());
  bot.ErrorHandler("a throw", "its stack", true);
  EXPECT_FALSE(bot.IsRunning());
  EXPECT_NE(bot.ErrorReport().find("StackTrace : its stack\nErrorLog: a throw"), std::string::npos);
  game->Wait(1);
}

}  // namespace
