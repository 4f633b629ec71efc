// The log, written to stderr and to a file. In tests and in the driver a logged error is a failure.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

// The file of a long session, or one that a stranger makes write on, must not fill the disk that holds the save: once
// it passes this size it becomes the older file, which replaces the one before, and the log starts a new one. A start
// makes the last session's log the older file too, but a short file that a full one began goes on the end of that
// full one instead, so the older file still holds the lines of the session's end.
constexpr uintmax_t kMostFileBytes = 4 << 20;
constexpr const char* kOlderFileSuffix = ".previous";

void Write(Level level, std::string_view message);
void OpenFile(const std::filesystem::path& file);
void SetConsoleLevel(Level lowest);
// The errors logged since the last call.
std::vector<std::string> TakeErrors();
// Sees every message as it is written, on the thread that wrote it, after the log's own lock is released. One hook at
// a time; an empty function removes it.
using Hook = std::function<void(Level level, std::string_view message)>;
void SetHook(Hook hook);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
// Trouble that the game is built to survive: a lost connection, a damaged file.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
// A bug in code or content.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
