// spa-bench: measures the real game, and prints one "name value" line for each figure.
#include <CLI/CLI.hpp>

#include "bench/measures.h"
#include "drive/driven_game.h"

// Parses the options, then takes one of four routes: a boot on a given folder, the lobby's frames,
// a range of lesson lines, or the table of scenes. The first route whose options are set wins and
// returns. The scenes run one after another in this one process, in table order, so an earlier
// scene can affect a later one's memory figures. An exception from any route ends the run with
// status 1.
int main(int argc, char** argv) try {
  // Memory comes first, while nothing else has grown the process.
  const std::vector<std::pair<std::string, void (*)()>> scenes = {{"memory", MeasureMemory},
                                                                  {"level", MeasureCrowdedLevel},
                                                                  {"windows", MeasureWindows},
                                                                  {"late", MeasureLateGame},
                                                                  {"home", MeasureHomeDecor},
                                                                  {"storage", MeasureDamagedStore},
                                                                  {"text", MeasureTextSetting},
                                                                  {"lessons", [] { MeasureLessonLines(); }},
                                                                  {"notices", MeasureNoticesOverWindows}};
  std::string only;
  std::filesystem::path bootFolder;
  int lobbyLevel = 0, lobbyFrames = 200;
  std::string lobbyLesson, lastLesson;
  CLI::App options("Measures Talvenia Spa. Use the release build, on a quiet machine.");
  // For a list of pairs the check compares the first members, so a new table row is accepted here
  // by its name.
  options.add_option("scene", only, "Only this one")->check(CLI::IsMember(scenes));
  options.add_option("--boot", bootFolder, "Only boot, on this data folder");
  options.add_option("--lobby", lobbyLevel, "Only time the lobby's frames before this level, to profile them");
  options.add_option("--frames", lobbyFrames, "How many of the lobby's frames to time");
  options.add_option("--lesson", lobbyLesson,
                     "With --lobby, time them while this lesson is told; with the scene lessons, time only its lines");
  options.add_option(
      "--through", lastLesson,
      "With --lesson and the scene lessons, time the lines of the list from that lesson through this one");
  // On a bad option or --help this macro returns from main itself.
  CLI11_PARSE(options, argc, argv);

  DrivenGame::MakeRepeatable(1);
  // MeasureLateGame passes --boot to new processes and reads their boot_ms and level_load_ms, so
  // this route must return before the scenes.
  if (!bootFolder.empty()) {
    MeasureBoot(bootFolder);
    return 0;
  }
  if (lobbyLevel > 0) {
    MeasureLobby(lobbyLevel, lobbyFrames, lobbyLesson);
    return 0;
  }
  if (only == "lessons" && !lobbyLesson.empty()) {
    MeasureLessonLines(lobbyLesson, lastLesson);
    return 0;
  }
  for (const auto& [name, measure] : scenes) {
    // With no scene named, nothing is skipped.
    if (!only.empty() && name != only) continue;
    DrivenGame::MakeRepeatable(1);
    measure();
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "spa-bench: {}\n", error.what());
  return 1;
}
