#include "platform/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/storage/key_value_store.h"

namespace Preferences {
namespace {

std::optional<KeyValueStore> store;
std::optional<KeyValueStore> copy;
std::function<void(bool failing)> failingWatcher;

KeyValueStore& Store() {
  if (store) return *store;
  store.emplace().onFailingChanged = failingWatcher;
  return *store;
}

KeyValueStore& Copy() {
  if (!copy) copy.emplace();
  return *copy;
}

}  // namespace

// The save is written here, often, while the player waits.
void Open(const std::filesystem::path& file) {
  store.emplace(file).onFailingChanged = failingWatcher;
  store->ReserveLog();
  // The copy is written as often as the store. One that cannot be opened, as on a full disk, must not keep the game
  // from its save: until the next start it is kept in memory only.
  try {
    copy.emplace(CopyFile(file));
    copy->ReserveLog();
  } catch (const DatabaseError& error) {
    Log::Warning("The copy of the save cannot be kept beside it until the next start: {}", error.what());
    copy.emplace();
  }
}

std::filesystem::path CopyFile(const std::filesystem::path& file) {
  return file.parent_path() / (file.stem().string() + ".copy" + file.extension().string());
}

bool WasDamaged() { return Store().Rebuilt() || (copy && copy->Rebuilt()); }

void Close() {
  store.reset();
  copy.reset();
  failingWatcher = nullptr;
}

bool HasKey(std::string_view key) { return Store().Get(key).has_value(); }

std::string GetString(std::string_view key, std::string_view fallback) {
  return Store().Get(key).value_or(std::string(fallback));
}

int32_t GetInt(std::string_view key, int32_t fallback) {
  const std::optional<int64_t> number = ParseInteger(GetString(key));
  return number && std::in_range<int32_t>(*number) ? static_cast<int32_t>(*number) : fallback;
}

bool SetString(std::string_view key, std::string_view value) { return Store().Set(key, value); }

bool SetAll(const std::vector<std::pair<std::string, std::string>>& entries) { return Store().SetAll(entries); }

bool SetInt(std::string_view key, int32_t value) { return Store().Set(key, std::to_string(value)); }

bool DeleteKey(std::string_view key) { return Copy().Erase(key) && Store().Erase(key); }

bool DeleteAll() { return Copy().Clear() && Store().Clear(); }

bool KeepCopy(const std::vector<std::pair<std::string, std::string>>& entries) { return Copy().SetAll(entries); }

std::optional<std::string> CopyOf(std::string_view key) { return Copy().Get(key); }

std::vector<std::string> BeginningsOf(std::string_view key) {
  std::vector<std::string> beginnings;
  for (const KeyValueStore* file : {&Store(), &Copy()}) {
    if (auto beginning = file->CutShort(key)) beginnings.push_back(std::move(*beginning));
  }
  return beginnings;
}

std::vector<std::pair<std::string, std::string>> Copied() { return {Copy().All().begin(), Copy().All().end()}; }

void WatchFailing(std::function<void(bool failing)> watcher) {
  failingWatcher = std::move(watcher);
  if (store) store->onFailingChanged = failingWatcher;
}

}  // namespace Preferences
