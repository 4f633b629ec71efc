// The benchmark's scenes. Each plays the real game on a data folder of its own and prints its figures.
#pragma once

#include <filesystem>
#include <string>

void MeasureCrowdedLevel();
void MeasureWindows();
void MeasureLateGame();
void MeasureMemory();
void MeasureHomeDecor();
// Opening a long game's preferences after one of their pages broke, beside opening them sound.
void MeasureDamagedStore();
// Breaking the longer Japanese texts into lines, with no spare line and with three.
void MeasureTextSetting();

// The lobby's frames before one level alone, to profile them: each frame's wall time and the main thread's time
// before and in the drawing; with a lesson named, while that lesson's speaker stands in the lobby with her words.
void MeasureLobby(int level, int frames, const std::string& lesson = "");

// For a process of its own, since the figure counts from the process's start.
void MeasureBoot(const std::filesystem::path& dataFolder);
