/*
 * Reads the content's JSON below the given folder into a ServerContent, and throws an error that
 * names the folder when the file cannot be read.
 */
#include "local_server/server_content.h"

#include "local_server/content_host.h"
#include "platform/connection/wire.h"

namespace local_server {

ServerContent ServerContent::Load(const std::filesystem::path& contentFolder) {
  const std::optional<std::string> json = ReadFileBelow(contentFolder, "server/server.json");
  if (!json) throw std::runtime_error(fmt::format("There is no server content in {}", contentFolder.string()));
  return wire::Parse<ServerContent>(*json);
}

}  // namespace local_server
