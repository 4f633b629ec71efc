/*
 * Boots the platform, starts the embedded server if one is used, and clones the content's "Main"
 * object, whose component carries on the start-up. When there is no room for the data, the
 * constructor shows a screen and returns normally, leaving a Game without a Main that is still
 * stepped and destroyed as usual.
 */
#include "app/game.h"

#include "app/no_room_screen.h"
#include "engine/content/bundle.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "local_server/embedded_server.h"
#include "platform/platform.h"

Game::Game(const Options& options) try {
  try {
    Platform::Boot({options.dataFolder, options.settingsFile, options.serverUrl});
    Log::OpenFile(Platform::DataFolder() / "game.log");
    if (Platform::UsesEmbeddedServer()) {
      Platform::OpenInDataFolder(
          [] { local_server::EmbeddedServer::Start(local_server::ServerOptions::Standard(Platform::DataFolder())); });
    }
  } catch (const Platform::NoRoomError& error) {
    Log::Warning("The game cannot start: {}", error.what());
    NoRoomScreen::Show(error);
    return;
  }
  const auto root = Content::Find<SceneObject>("Main");
  if (!root) throw std::runtime_error("the game's content is missing or damaged in " + Content::Folder().string());
  Clone(root);
} catch (...) {
  // A constructor that throws gets no destructor call, so the shutdown has to happen here. The
  // exception is then rethrown automatically, as in any constructor's function-level handler.
  Shutdown();
}

Game::~Game() {
  Scene::Quit();
  Shutdown();
}

void Game::Shutdown() {
  Frame::Shutdown();
  Platform::Shutdown();
}
