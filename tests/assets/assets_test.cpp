/*
 * Sets up the parts of the game that asset tests need, without a full boot: a platform on a
 * temporary folder, the services in G, and a web responder that serves files from memory. Tests
 * supply bundles in two ways: Install writes one straight to its place on disk, while Host and
 * Publish offer it for download. Both build real zip archives.
 */
#include "assets/assets_test.h"

#include <zip.h>

#include "app/game_support.h"
#include "app/main.h"
#include "app/scenes/scene_loader.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "engine/core/class_registry.h"
#include "engine/core/json.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "meta/saga/saga_map_service.h"
#include "platform/platform.h"
#include "platform/web/web_request.h"
#include "services/tracking/tracking_handler.h"

namespace {

template <class... Service>
void Create(std::shared_ptr<Service>&... services) {
  ((services = std::make_shared<Service>()), ...);
}

}  // namespace

AssetsTest::AssetsTest() {
  Platform::Boot({.dataFolder = tempFolder});
  // Looks a file up by what follows the last slash of its address, and records the name even when
  // the answer is 404. The responder holds this fixture's pointer, so it must not be called after
  // the fixture is gone.
  Web::SetResponder([this](const WebRequest& request) {
    const auto file = hostedFiles.find(requestedFiles.emplace_back(request.url.substr(request.url.rfind('/') + 1)));
    return file == hostedFiles.end() ? WebResponse::FromStatus(404) : WebResponse::FromStatus(200, file->second);
  });

  Create(G::userData, G::gameConfig, G::gameSupport, G::sagaMapService, G::liveEventManager, G::miniGameManager,
         G::timeLimitedSpaManager, G::DollarDashManager, G::loWinStreakManager, G::asset, G::bundleDownloadManager);
  Create(G::gameSupport->trackingHandler);
  G::main = New<Main>();
  G::sceneLoader = New<SceneLoader>();
  // A location download moves the loader's bar, which the root scene gives it in the game.
  for (const FieldSlot& slot : FieldsOf(*G::sceneLoader)) {
    // Fields are matched by name, so renaming one in SceneLoader leaves it unbound without any
    // error here.
    if (slot.name == "progressBar") slot.type->Bind(slot.value, Spawn("<Slider/>")->GetComponent<Slider>().Get());
    if (slot.name == "loadingText") slot.type->Bind(slot.value, Spawn("<Text/>")->GetComponent<Text>().Get());
  }
  G::internetAvailable = G::gameReady = true;

  StepUntil([] { return Zoq::Download()->headerDataFinished; });
  AssetUtil::Init(true);
  G::bundleDownloadManager->Init();
}

AssetsTest::~AssetsTest() {
  Frame::Shutdown();
  Platform::Shutdown();
}

std::string AssetsTest::Zip(const Entries& entries) const {
  const auto file = tempFolder / "scratch.zip";
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The zero leaves the bytes with the caller: libzip does not copy them and reads them only in
    // zip_close, so the entries must live until then.
    const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
  }
  zip_close(zip);
  return AssetUtil::FileReadText(file);
}

AssetsTest::Entries AssetsTest::Atlas(const std::string& name, const std::vector<std::string>& sprites) {
  Entries entries;
  for (const std::string& sprite : sprites) {
    entries["Sprite/" + sprite] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
    // Sprites "a" and "b" give two pictures and one list, "a\nb\n". Without sprites there is no
    // atlas entry at all.
    entries["SpriteAtlas/" + name] += sprite + "\n";
  }
  return entries;
}

void AssetsTest::Install(const std::string& bundleName, const Entries& entries) const {
  AssetUtil::WriteFile(Zip(entries), AssetUtil::GetBundlePath(bundleName));
}

OnlineAsset AssetsTest::Host(const std::string& bundleName, const std::string& crc) {
  // The crc goes into the content and the manifest, so hosting a name again with another crc
  // changes both. The reference is read after the next insertion, so the map must keep its
  // elements in place.
  const std::string& bundle = hostedFiles[bundleName] = Zip({{"TextAsset/version", "version " + crc}});
  const std::string& manifest = hostedFiles[bundleName + ".manifest"] = "CRC: " + crc + "\n";
  return {bundleName, bundleName + ".manifest", crc, std::ssize(bundle), std::ssize(manifest)};
}

void AssetsTest::Publish(const std::string& headerFile, std::vector<OnlineAsset> assets) {
  hostedFiles[headerFile] = ToJson(HeaderData{.assets = std::move(assets)});
  Await(Zoq::Download()->DownloadHeaderData());
  // Forgets the header's own request, so a test sees only what is fetched afterwards.
  requestedFiles.clear();
}
