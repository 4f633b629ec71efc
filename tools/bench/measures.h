// The benchmark's scenes. Each plays the real game on a data folder of its own and prints its figures.
#pragma once

#include <filesystem>

void MeasureCrowdedLevel();
void MeasureWindows();
void MeasureLateGame();
void MeasureMemory();
void MeasureHomeDecor();

// For a process of its own, since the figure counts from the process's start.
void MeasureBoot(const std::filesystem::path& dataFolder);
