// The game as a player starts it.
#include <CLI/CLI.hpp>
#include <regex>

#include "app/game.h"
#include "engine/content/bundle.h"
#include "engine/graphics/screen.h"
#include "engine/host/data_folder_lock.h"
#include "engine/host/game_window.h"
#include "engine/host/window_limits.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

// The exit status for a command line that cannot be read; failures while playing give
// EXIT_FAILURE.
constexpr int kBadUsage = 2;
constexpr int kLargestSide = 8192;

struct CommandLine {
  Game::Options game;
  int width = Screen::kDefaultWidth, height = Screen::kDefaultHeight;
  bool fullscreen = false;
};

// The pattern admits at most four digits a side, so stoi cannot overflow: 12345x600 fails the
// pattern, while 9000x600 matches it and fails the check against 8192. The line may hold refused
// numbers when this throws, but main then never reaches Play.
void ReadSize(const std::string& text, CommandLine& line) {
  std::smatch match;
  if (std::regex_match(text, match, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
    line.width = std::stoi(match[1]);
    line.height = std::stoi(match[2]);
    if (line.width >= WindowLimits::kLeastWidth && line.height >= WindowLimits::kLeastHeight &&
        std::max(line.width, line.height) <= kLargestSide)
      return;
  }
  throw CLI::ValidationError("--size",
                             fmt::format("expected WxH, at least {}x{} and each at most {}", WindowLimits::kLeastWidth,
                                         WindowLimits::kLeastHeight, kLargestSide));
}

// The app keeps references to the line's fields and fills them in parse, so the line must outlive
// that call.
void DescribeOptions(CLI::App& app, CommandLine& line) {
  app.set_version_flag("--version", "Talvenia Spa " SPA_VERSION);
  app.add_option("--data", line.game.dataFolder, "Where the save is kept (default: $XDG_DATA_HOME/talvenia-spa)")
      ->option_text("DIR");
  app.add_option_function<std::string>(
         "--size", [&line](const std::string& text) { ReadSize(text, line); }, "The window's size")
      ->option_text("WxH");
  app.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
  app.add_option("--server", line.game.serverUrl, "A game server to use in place of the built-in one")
      ->option_text("URL");
  app.add_option("--settings", line.game.settingsFile, "Settings to lay over the defaults")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
}

void Play(CommandLine line) {
  if (!std::filesystem::exists(Content::Folder() / "shipped" / "core")) {
    throw std::runtime_error(fmt::format("the game's content is missing from {}", Content::Folder().string()));
  }
  if (line.game.dataFolder.empty()) line.game.dataFolder = Platform::UserDataFolder();
  // Declared before the window and the games, so it is released after they are gone, and it stays
  // held across restarts.
  const DataFolderLock lock(line.game.dataFolder);
  GameWindow window(line.width, line.height, line.fullscreen);
  // The exchange clears the flag as it reads it, so another round runs only if a restart was
  // requested during this one. Each round makes a new Game and destroys it at its end, while the
  // window stays.
  for (bool restart = true; std::exchange(restart, false);) {
    const Game game(line.game);
    Application::RestartRequested().Add([&restart] { restart = true; });
    window.Run(restart);
  }
}

int Complain(const std::exception& error, int status) {
  fmt::print(stderr, "spa: {}\n", error.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Talvenia Spa: run a spa, and keep every customer smiling.", "spa");
  CommandLine line;
  try {
    DescribeOptions(app, line);
    app.parse(argc, argv);
    Play(std::move(line));
  } catch (const CLI::Success& helpOrVersion) {
    return app.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    return Complain(error, kBadUsage);
  } catch (const std::exception& error) {
    return Complain(error, EXIT_FAILURE);
  }
  return EXIT_SUCCESS;
}
