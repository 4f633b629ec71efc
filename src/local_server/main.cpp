// spa-server: the local server on a loopback port, so that several games can meet.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "local_server/http_listener.h"
#include "platform/settings.h"

int main(int argc, char** argv) {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  uint16_t port = 12500;

  CLI::App options("The game server, live-ops service and content host of Talvenia Spa, for this machine only.");
  options.add_option("--data", dataFolder, "The folder in which accounts, clubs and saves are kept")->required();
  options.add_option("--port", port, "The port to listen on; 0 takes any free one")->capture_default_str();
  options.add_option("--settings", settingsFile, "A file laid over the default settings, for other keys");
  options.set_version_flag("--version", SPA_VERSION);
  // Returns from main by itself for help, the version or options that do not parse.
  CLI11_PARSE(options, argc, argv);

  try {
    // Must come before Standard, which reads the keys from the settings.
    Settings::Load(settingsFile);
    // Declared before the listener, so that it outlives it.
    local_server::LocalServer server(local_server::ServerOptions::Standard(dataFolder));
    local_server::HttpListener listener(server, port);
    fmt::print("Listening. Join with: spa --server http://127.0.0.1:{}\n", listener.Port());
    // Output to a pipe is buffered, and Run then holds the thread, so without the flush a program
    // waiting for this line might not see it.
    std::fflush(stdout);
    listener.Run();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "spa-server: {}\n", failure.what());
    return 1;
  }
}
