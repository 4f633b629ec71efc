#include "engine/core/log.h"
#include "engine/core/log_listeners.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/date_time.h"

namespace Log {
namespace {

constexpr std::array kLevelNames = {"debug", "info", "warning", "error"};
// Nobody collects the errors in a player's game, so their number is bounded.
constexpr size_t kMaxKeptErrors = 100;

std::mutex mutex;
std::ofstream file;
std::filesystem::path filePath;
uintmax_t fileBytes = 0;
Level consoleLevel = Level::Warning;
std::vector<std::string> errors;
// Shared, so that a message written while the hook is replaced still runs a whole hook.
std::shared_ptr<const Hook> hook;
std::map<int, std::shared_ptr<const Hook>> listeners;
int nextListenerId = 1;

// A console that cannot take a line, as a redirected one on a full disk, loses the line: logging never throws, since
// it is what callers do while something else has gone wrong.
void ToConsole(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stderr); }

// The first line of a file begun because the one before was full: it and the older file are one session's.
constexpr std::string_view kGoesOn = "The log goes on from the older file";

std::filesystem::path OlderFile() { return std::filesystem::path(filePath) += kOlderFileSuffix; }

// Under the lock. A new, empty file, with the one before, if any, aside as the older one in place of the one before.
void StartFile() {
  file.close();
  std::error_code ignored;
  std::filesystem::rename(filePath, OlderFile(), ignored);
  file = std::ofstream(filePath);
  fileBytes = 0;
}

bool BeganByGoingOn(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string first;
  return std::getline(in, first) && first.find(kGoesOn) != std::string::npos;
}

// The last session's log is set aside by a start, as by a full file. One that a full file began is only the tail of
// the session's end: it joins the older file it goes on from, so that the lines before it, which may tell of the
// fault that ended the session, are not lost to it.
void StartSession() {
  file.close();
  if (BeganByGoingOn(filePath)) {
    {
      std::ifstream tail(filePath, std::ios::binary);
      std::ofstream(OlderFile(), std::ios::binary | std::ios::app) << tail.rdbuf();
    }
    file = std::ofstream(filePath, std::ios::trunc);
    fileBytes = 0;
    return;
  }
  StartFile();
}

void ToFile(std::string_view name, std::string_view message) {
  const std::string line = fmt::format("{} {}: {}\n", WallClock::Now().ToIso(), name, message);
  if (fileBytes > 0 && fileBytes + line.size() > kMostFileBytes) {
    StartFile();
    const std::string goesOn = fmt::format("{} info: {}\n", WallClock::Now().ToIso(), kGoesOn);
    file << goesOn;
    fileBytes += goesOn.size();
  }
  file << line << std::flush;
  fileBytes += line.size();
}

}  // namespace

void Write(Level level, std::string_view message) {
  std::shared_ptr<const Hook> current;
  std::vector<std::shared_ptr<const Hook>> watching;
  {
    const std::lock_guard lock(mutex);
    const char* name = kLevelNames[static_cast<int>(level)];
    if (level == Level::Error && errors.size() < kMaxKeptErrors) errors.emplace_back(message);
    if (level >= consoleLevel) ToConsole(fmt::format("{}: {}\n", name, message));
    if (level >= Level::Info && file.is_open()) ToFile(name, message);
    current = hook;
    for (const auto& [id, listener] : listeners) watching.push_back(listener);
  }
  // Outside the lock, so that a hook may log in its turn.
  if (current) (*current)(level, message);
  for (const auto& listener : watching) (*listener)(level, message);
}

int AddListener(Hook listener) {
  const std::lock_guard lock(mutex);
  const int id = nextListenerId++;
  listeners[id] = std::make_shared<const Hook>(std::move(listener));
  return id;
}

void RemoveListener(int id) {
  const std::lock_guard lock(mutex);
  listeners.erase(id);
}

void SetHook(Hook newHook) {
  const std::lock_guard lock(mutex);
  hook = newHook ? std::make_shared<const Hook>(std::move(newHook)) : nullptr;
}

void OpenFile(const std::filesystem::path& path) {
  const std::lock_guard lock(mutex);
  filePath = path;
  StartSession();
  // The one place left to say so; the game goes on without its log.
  if (!file.is_open())
    ToConsole(fmt::format("warning: The log {} cannot be written; nothing is logged to a file\n", path.string()));
}

void SetConsoleLevel(Level lowest) { consoleLevel = lowest; }

std::vector<std::string> TakeErrors() {
  const std::lock_guard lock(mutex);
  return std::exchange(errors, {});
}

}  // namespace Log
