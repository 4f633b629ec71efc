// The start-up's check of the built-in content against the content host.
#include "app/scenes/content_check.h"

#include <zip.h>

#include <fstream>

#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_crc_list.h"
#include "assets/download_manager.h"
#include "assets/header_data.h"
#include "data/db/db_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace {

using ContentCheckTest = GameTest;

// A design database or copy that the host has changed is fetched and read again; one that is current is left alone.
TEST_F(ContentCheckTest, AChangedDatabaseOrCopyIsReadAgain) {
  Boot();
  for (const auto& [bundle, changed] : {std::pair("db", true), {"copy", true}, {"", false}}) {
    SCOPED_TRACE(bundle);
    G::dbService->shouldReInit = Zoq::Copy()->shouldReInit = false;
    if (*bundle) AssetUtil::currentBundleCRC.Set(bundle, "an older one");
    ContentCheck check(*G::sceneLoader);
    Await(check.WaitHeaderData());
    StepSeconds(5);
    EXPECT_EQ(G::dbService->shouldReInit, changed && std::string_view(bundle) == "db");
    EXPECT_EQ(Zoq::Copy()->shouldReInit, changed && std::string_view(bundle) == "copy");
    EXPECT_NE(AssetUtil::currentBundleCRC.GetCRCData("db")->crc, "an older one");
  }
}

// The start's fetch of a changed design database finds no room on the device to keep it: the player is told that the
// device is full, not to check the connection, and with room Retry fetches it.
TEST_F(ContentCheckTest, AFetchWithNoRoomToBeKeptIsToldAsAFullDevice) {
  Boot();
  AssetUtil::currentBundleCRC.Set("db", "an older one");
  ContentCheck check(*G::sceneLoader);
  {
    const FullDisk full(1);
    Await(check.WaitHeaderData());
    Play("until NoInternetWindow\nwait 1");
    EXPECT_TRUE(Sees(Quoted(Zoq::Copy()->GetCopy("Popup_NoRoom_Download_Title"))));
    EXPECT_FALSE(Sees(Quoted(Zoq::Copy()->GetCopy("Popup_Failed_Download_Title"))));
  }
  Play("tap NoInternetWindow/closeButton\nuntil-gone NoInternetWindow\nwait 5");
  EXPECT_NE(AssetUtil::currentBundleCRC.GetCRCData("db")->crc, "an older one");
}

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The window bundle of an earlier version, whose shop window lacks a part that this one's has, so that this game
// cannot build it; and that version's manifest, which names its CRC.
void WriteEarlierVersion(const fs::path& bundle, const fs::path& manifest) {
  const std::string earlier = bundle.string() + ".earlier";
  fs::copy_file(bundle, earlier, fs::copy_options::overwrite_existing);
  zip_t* zip = zip_open(earlier.c_str(), 0, nullptr);
  ASSERT_TRUE(zip);
  const zip_int64_t index = zip_name_locate(zip, "Xml/ShopWindow", 0);
  ASSERT_GE(index, 0);
  zip_file_t* entry = zip_fopen_index(zip, index, 0);
  zip_stat_t stat;
  zip_stat_index(zip, index, 0, &stat);
  std::string text(stat.size, '\0');
  zip_fread(entry, text.data(), text.size());
  zip_fclose(entry);
  const std::string part = R"(field="alertBubble")";
  ASSERT_NE(text.find(part), std::string::npos);
  text.erase(text.find(part), part.size());
  char* kept = static_cast<char*>(malloc(text.size()));
  std::memcpy(kept, text.data(), text.size());
  zip_file_replace(zip, index, zip_source_buffer(zip, kept, text.size(), 1), 0);
  ASSERT_EQ(zip_close(zip), 0);
  fs::rename(earlier, bundle);
  std::string listed = ReadFile(manifest);
  listed.replace(0, listed.find('\n'), "CRC: 0123456789abcdef");
  WriteFile(manifest, listed);
}

// How a game stopped while it fetched the window bundle of another version leaves the download folder, with the device
// list still naming this version's: the earlier version's game downloads its own content into the same folder.
struct Stop {
  std::string_view name;
  std::function<void(const fs::path& bundle, const fs::path& manifest)> leave;
};

const Stop kStops[] = {
    // Both files moved in, the list not yet saved.
    {"BothOfTheEarlierVersion",
     [](const fs::path& bundle, const fs::path& manifest) { WriteEarlierVersion(bundle, manifest); }},
    // The bundle moved in, its manifest still on its way.
    {"TheBundleOfTheEarlierVersion",
     [](const fs::path& bundle, const fs::path& manifest) {
       const std::string current = ReadFile(manifest);
       WriteEarlierVersion(bundle, manifest);
       WriteFile(manifest, current);
     }},
    // The manifest moved in first.
    {"TheManifestOfTheEarlierVersion",
     [](const fs::path& bundle, const fs::path& manifest) {
       const std::string current = ReadFile(bundle);
       WriteEarlierVersion(bundle, manifest);
       WriteFile(bundle, current);
     }},
    // A first download of the bundle, stopped before its manifest came.
    {"TheBundleOfTheEarlierVersionWithoutAManifest",
     [](const fs::path& bundle, const fs::path& manifest) {
       WriteEarlierVersion(bundle, manifest);
       fs::remove(manifest);
     }},
    // Cut short by a disk that failed.
    {"TheBundleCutShort",
     [](const fs::path& bundle, const fs::path&) { fs::resize_file(bundle, fs::file_size(bundle) / 2); }},
};

class EarlierVersionStoppedTest : public GameTest, public testing::WithParamInterface<Stop> {};

// The shop, whose window the bundle holds, opens at the next start and at every one after: a bundle whose file is
// not the one its header lists is fetched again, whatever the device list says of it.
TEST_P(EarlierVersionStoppedTest, TheNextStartFetchesTheWindowsAgain) {
  Play("start-at 31\nuntil playButton\nwait 3");
  // The player's first run past the first levels fetches every bundle of the content host.
  ASSERT_TRUE(StepUntil([] { return AssetUtil::BundleExistPersistent("prefab") && !G::asset->IsDownloadingAssets(); }));
  const fs::path bundle = AssetUtil::GetBundlePath("prefab"), manifest = AssetUtil::GetBundlePath("prefab.manifest");
  game.Quit();
  ASSERT_NO_FATAL_FAILURE(GetParam().leave(bundle, manifest));

  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    Boot();
    Play("until playButton\nwait 3\ntap shopButton\nuntil ShopWindow\nwait 1");
    const auto& assets = Zoq::Download()->headerData->assets;
    const auto prefab = std::ranges::find(assets, std::string("prefab"), &OnlineAsset::assetName);
    ASSERT_NE(prefab, assets.end());
    EXPECT_TRUE(AssetUtil::DownloadIsOf(*prefab));
  }
}

INSTANTIATE_TEST_SUITE_P(Stops, EarlierVersionStoppedTest, testing::ValuesIn(kStops),
                         [](const testing::TestParamInfo<Stop>& info) { return std::string(info.param.name); });

}  // namespace
