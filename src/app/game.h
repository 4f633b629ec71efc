// One run of the game, from boot to quit. Whoever makes it steps the frames: the window, the driver or a test.
#pragma once

#include <filesystem>
#include <string>

class Game {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::string serverUrl;  // Empty for the embedded server.
    std::filesystem::path settingsFile;
  };

  // Throws when the data folder, the settings or the content cannot be used.
  explicit Game(const Options& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

 private:
  static void Shutdown();
};
