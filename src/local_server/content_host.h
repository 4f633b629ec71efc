// Reads the files that the server hands out, and no others.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace local_server {

// Nothing when there is no such file, or when `relativePath` leads out of `root`, by dots or by a link.
std::optional<std::string> ReadFileBelow(const std::filesystem::path& root, std::string_view relativePath);

}  // namespace local_server
