/*
 * Resolves root and path to their real locations, compares them, and reads the file whole, with
 * file system errors ending in an empty result.
 */
#include "local_server/content_host.h"

#include <algorithm>
#include <fstream>

namespace local_server {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileBelow(const fs::path& root, std::string_view relativePath) {
  try {
    const fs::path folder = fs::canonical(root);
    const fs::path file = fs::canonical(folder / relativePath);
    // Compares whole path components, so for the root /data a file in /data2 does not match, as it
    // would by text prefix.
    if (std::ranges::mismatch(folder, file).in1 != folder.end() || !fs::is_regular_file(file)) return std::nullopt;

    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
}

}  // namespace local_server
