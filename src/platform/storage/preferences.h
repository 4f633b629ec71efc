// The device's key-value store. Each write is atomic, and on disk before it returns.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Preferences {

// A damaged file is moved aside, and what can still be read of it is kept. Until then the store is in memory.
void Open(const std::filesystem::path& file);
void Close();

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int32_t GetInt(std::string_view key, int32_t fallback = 0);

// A write that fails is logged and returns false; the previous value stands.
bool SetString(std::string_view key, std::string_view value);
// All of them or none, in one write.
bool SetAll(const std::vector<std::pair<std::string, std::string>>& entries);
bool SetInt(std::string_view key, int32_t value);
bool DeleteKey(std::string_view key);
bool DeleteAll();
// Told when writes start failing, as on a full disk, and when one works again: once for each failing stretch. It
// follows the store across an Open, until Close.
void WatchFailing(std::function<void(bool failing)> watcher);

}  // namespace Preferences
