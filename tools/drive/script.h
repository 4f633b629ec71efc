// Runs the driver's commands, one a line; docs/testing.md lists them.
#pragma once

#include <istream>
#include <optional>
#include <random>

#include "drive/driven_game.h"
#include "drive/frozen_folder.h"
#include "drive/lessons_told.h"
#include "platform/storage/database.h"

class Script {
 public:
  // The driver's status once `close-at-step` has closed the game.
  static constexpr int kClosedStatus = 3;

  Script(DrivenGame& game, uint64_t seed) : game_(game), chance_(seed) {}

  // Boots the game if need be. Throws DriveError, which names the line.
  void Run(std::istream& lines, std::string_view source);

 private:
  using Arguments = std::vector<std::string>;
  struct Command {
    std::string_view name;
    size_t argumentCount;
    void (*run)(Script&, const Arguments&);
  };
  static const Command kCommands[];

  void RunLine(std::string_view line);
  Vec2 PointOf(const std::string& name);
  static Vec2 Reachable(const Ref<SceneObject>& object, const Rect& rect);
  void UntilShown(const std::string& name, bool shown);
  void Expect(const std::string& name, const std::string& text);
  void SetNetwork(const std::string& state);
  void Restart();
  void Resize(const std::string& size);
  void Monkey(int count);
  void HoldStore();
  void FreezeFolder();

  DrivenGame& game_;
  std::mt19937_64 chance_;  // The monkey's own, so that it does not change the game's dice.
  // Another program's hold on the store, as a backup's or a sync's of the folder, from `hold-store` on.
  std::optional<Database> holder_;
  // The data folder as the system may keep it, read-only, from `freeze-folder` on.
  std::optional<FrozenFolder> frozen_;
  // Where the game tells each lesson, printed as it plays, from `trace-lessons` on.
  std::optional<LessonsTold> lessonsTold_;
};
