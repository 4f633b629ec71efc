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

// The frame in which each lesson's line first shows, over each window that lessons are told over and in the lobby, at
// three sizes and in three languages: the main thread's longest from the lesson's start until its hint to tap shows;
// only that lesson's, where one is named, or those from that one through another.
void MeasureLessonLines(const std::string& only = "", const std::string& through = "");

// The frames of two notices' three seconds over the spa pass and over its confirmation, drawn, beside the same
// window's without them, at two sizes and in three languages.
void MeasureNoticesOverWindows();

// The lobby's frames before one level alone, to profile them: each frame's wall time and the main thread's time
// before and in the drawing; with a lesson named, while that lesson's speaker stands in the lobby with her words.
void MeasureLobby(int level, int frames, const std::string& lesson = "");

// For a process of its own, since the figure counts from the process's start.
void MeasureBoot(const std::filesystem::path& dataFolder);
