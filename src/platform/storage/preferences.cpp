#include "platform/storage/preferences.h"

#include "engine/core/text.h"
#include "platform/storage/key_value_store.h"

namespace Preferences {
namespace {

std::optional<KeyValueStore> store;
std::function<void(bool failing)> failingWatcher;

KeyValueStore& Store() {
  if (store) return *store;
  store.emplace().onFailingChanged = failingWatcher;
  return *store;
}

}  // namespace

// The save is written here, often, while the player waits.
void Open(const std::filesystem::path& file) {
  store.emplace(file).onFailingChanged = failingWatcher;
  store->ReserveLog();
}

void Close() {
  store.reset();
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

bool DeleteKey(std::string_view key) { return Store().Erase(key); }

bool DeleteAll() { return Store().Clear(); }

void WatchFailing(std::function<void(bool failing)> watcher) {
  failingWatcher = std::move(watcher);
  if (store) store->onFailingChanged = failingWatcher;
}

}  // namespace Preferences
