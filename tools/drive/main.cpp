// spa-drive: plays the game from a script, without a display.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "app/game.h"
#include "drive/script.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "platform/storage/temporary_folder.h"

namespace {

struct CommandLine {
  Game::Options game;
  uint64_t seed = 1;
  std::pair<int, int> size{Screen::kDefaultWidth, Screen::kDefaultHeight};
  std::filesystem::path shots;
  std::string script = "-";
};

void Drive(CommandLine line) {
  std::ifstream file(line.script);
  if (line.script != "-" && !file) throw DriveError("cannot read " + line.script);
  // A folder of its own only for a game given none: a game killed on purpose, as the kill tests do hundreds of times
  // a run, would leave it behind.
  std::optional<TemporaryFolder> scratch;
  if (line.game.dataFolder.empty()) line.game.dataFolder = scratch.emplace().Path();

  // A server in another process lives in the real present; the embedded one shares the driver's calendar.
  DrivenGame::MakeRepeatable(line.seed, line.game.serverUrl.empty() ? DrivenGame::FirstDay() : WallClock::Now());
  Screen::Resize(line.size.first, line.size.second);

  DrivenGame game(line.game, line.shots);
  Script(game, line.seed).Run(line.script == "-" ? std::cin : file, line.script);
  if (!line.shots.empty()) fmt::print("never opened: {}\n", fmt::join(game.WindowsNeverOpened(), " "));
  game.Quit();
  if (!Log::TakeErrors().empty()) throw DriveError("the game logged an error on its way out");
}

}  // namespace

int main(int argc, char** argv) try {
  CommandLine line;
  CLI::App options("Plays Talvenia Spa from a script, without a display.");
  options.add_option("--data", line.game.dataFolder, "The data folder; a temporary one by default");
  options.add_option("--seed", line.seed, "The same seed and script give the same run");
  options.add_option("--size", line.size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(64, 8192));
  options.add_option("--server", line.game.serverUrl, "A game server in place of the embedded one");
  options.add_option("--settings", line.game.settingsFile, "Laid over the default settings");
  options.add_option("--shots", line.shots, "Saves a picture of each window here");
  options.add_option("script", line.script, "The script, or - for standard input");
  CLI11_PARSE(options, argc, argv);
  Drive(line);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "spa-drive: {}\n", error.what());
  return 1;
}
