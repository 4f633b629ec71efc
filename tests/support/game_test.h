// The fixture for tests of the whole game: it boots on an empty data folder, and is played by the driver's commands.
#pragma once

#include "app/g.h"
#include "drive/driven_game.h"
#include "engine/host/window_limits.h"
#include "support/engine_test.h"

class Text;

class GameTest : public EngineTest {
 protected:
  // Boots, or quits and boots, and waits for the first lobby or level, as a player who has had the first lessons.
  void Boot();
  // Keeps only what is on disk at this moment, as a killed process would, and boots again on it.
  void KillAndBoot();
  // Quits and leaves the data folder empty but for the game's own server, as another device of the same player whose
  // game has not started yet: the next Boot meets the first device's server.
  void MoveToAnotherDevice();
  // Driver commands, one a line. A failure throws.
  void Play(const std::string& script);
  // From a save at that level, into it from the lobby and past its intro.
  void EnterLevel(int level);
  // Opens the spa rating as a player meets it: the first VIP met, and a few points of the rating earned.
  static void OpenTheSpaRating();
  // Whether something of that name, path or quoted text is on the screen and draws a mark there: a group whose
  // contents are scaled to nothing or wholly transparent is not seen.
  static bool Sees(std::string_view name);
  // Whether the visible rectangles of two things on the screen meet; false when either is not seen.
  static bool Overlap(std::string_view first, std::string_view second);
  // Whether something is on the screen whole: neither the screen's edge nor a mask cuts any of it off.
  static bool SeesWhole(std::string_view name);
  static bool SeesWhole(const Ref<SceneObject>& object);
  // The visible texts on and below that object drawn less tall than the least text height of the smallest windows,
  // too small to read, each as "text (pixels) in path"; but for those that `passOver` says to leave. What reads on the
  // screen's size, `WindowLimits::LeastTextHeightOn`, may be asked for in place of the smallest windows' least.
  static std::vector<std::string> TextsTooSmall(const Ref<SceneObject>& root,
                                                const std::function<bool(const Ref<SceneObject>&)>& passOver = nullptr,
                                                float leastHeight = WindowLimits::kLeastTextHeight);
  // A text on the screen as a driver command names it: in double quotes, its line breaks written as \n.
  static std::string Quoted(std::string_view text);

  DrivenGame game{{.dataFolder = tempFolder / "data"}};

 private:
  int devices_ = 0;  // the devices left behind, each kept in a folder of its own
};

// Where a visible label's characters are drawn on the screen, which may be much less than its rectangle.
std::optional<Rect> CharactersOf(const Text& text);
