#include <fstream>

#include "app/parameter.h"
#include "assets/assets_test.h"
#include "assets/custom_web_client.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

using testing::ElementsAre;
using testing::IsEmpty;

class DownloadTest : public AssetsTest {
 protected:
  // The bundles that a location run at that level asks the host for.
  std::vector<std::string> FetchAtLevel(int32_t level) {
    requestedFiles.clear();
    Await(G::bundleDownloadManager->DownloadLocationBundles(Zoq::Download()->headerData, level));
    std::erase_if(requestedFiles, [](const std::string& file) { return file.ends_with(".manifest"); });
    return requestedFiles;
  }

  static Task<bool> FetchAll() { return G::bundleDownloadManager->DownloadBundles(Zoq::Download()->headerData, "LO"); }
  static bool IsDownloading() { return G::bundleDownloadManager->IsDownloading(Zoq::Download()->headerData); }
  static std::string OnDisk(std::string_view bundleName) {
    return AssetUtil::FileReadText(AssetUtil::GetBundlePath(bundleName));
  }

  static void Restart() {
    AssetUtil::LoadCurrentBundleCRC();
    AssetUtil::Init(false);
  }

  // The download "rooms", hosted with its manifest, that a location run at level 5 fetches for a player past level
  // 29, its one template "room".
  OnlineAsset HostTheRooms() {
    G::userData->Progress.Levels.assign(29, 1);  // won up to level 30
    const std::string bundle = "rooms";
    hostedFiles[bundle] = Zip(
        {{"Xml/room", "<!-- test:1 -->\n<Template name='room'><Node name='Root'/></Template>"}, {"TextAsset/v", "a"}});
    hostedFiles[bundle + ".manifest"] = "CRC: a\nTextAsset/v\nXml/room\n";
    return {bundle, bundle + ".manifest", "a", std::ssize(hostedFiles[bundle]),
            std::ssize(hostedFiles[bundle + ".manifest"])};
  }

  // The rooms fetched and vouched for, then a letter of their template's name changed in the download's directory as
  // a disk's damage changes it, and the game started again on it.
  OnlineAsset FetchTheRoomsAndDamageThem() {
    const OnlineAsset asset = HostTheRooms();
    Publish(Parameter::S3_FILENAME, {asset});
    EXPECT_THAT(FetchAtLevel(5), ElementsAre(asset.assetName));
    Restart();
    DamageInPlace(asset.assetName, "Xml/room", 7);
    Restart();
    return asset;
  }

  // A letter of the last place where the text lies in the download changed in the file's own bytes, as a disk's
  // damage changes it, its size, time and place kept.
  static void DamageInPlace(std::string_view bundleName, std::string_view text, size_t offset) {
    const auto file = AssetUtil::GetBundlePath(bundleName);
    const auto modified = std::filesystem::last_write_time(file);
    std::string changed = OnDisk(bundleName);
    const size_t at = changed.rfind(text) + offset;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).write(changed.data(), std::ssize(changed));
    std::filesystem::last_write_time(file, modified);
  }
};

TEST(HeaderDataTest, RefusesNamesThatAreNotPlainFileNames) {
  for (const std::string& name :
       {std::string("../save"), {"/etc/passwd"}, {"a\\b"}, {".."}, {"."}, {}, std::string("a\0b", 3)}) {
    EXPECT_FALSE(HeaderData::Parse(ToJson(HeaderData{{{name, "ok.manifest"}}}), "")) << name;
    EXPECT_FALSE(HeaderData::Parse(ToJson(HeaderData{{{"ok", name}}}), "")) << name;
  }
  EXPECT_TRUE(HeaderData::Parse(ToJson(HeaderData{{{"ok", "ok.manifest"}}}), ""));
}

TEST(HeaderDataTest, ResolvesARelativeUrlAgainstItsOwnAddress) {
  EXPECT_EQ(HeaderData::Parse(R"({"url":""})", "http://host/spa/header.txt")->url, "http://host/spa/");
  EXPECT_EQ(HeaderData::Parse(R"({"url":"https://mirror/"})", "http://host/spa/header.txt")->url, "https://mirror/");
}

TEST_F(DownloadTest, AMissingOrMalformedHeaderKeepsTheEarlierOneAndStopsNoOther) {
  Publish(Parameter::S3_FILENAME, {Host("location_1")});
  hostedFiles[Parameter::S3_FILENAME] = R"({"assets":[{"assetName")";
  Publish(Parameter::S3_MINIGAME_FILENAME, {});

  const DownloadManager& download = *Zoq::Download();
  EXPECT_TRUE(download.headerDataFinished);
  EXPECT_EQ(download.headerData->assets.at(0).assetName, "location_1");
  EXPECT_FALSE(download.headerDataForDB);
  EXPECT_TRUE(download.headerDataForMiniGame);
}

TEST_F(DownloadTest, ABundleIsFetchedAtItsLevelAndAgainOnlyWhenItsCrcChanges) {
  Publish(Parameter::S3_FILENAME, {Host("location_1"), Host("location_4"), Host("unlisted")});
  EXPECT_THAT(FetchAtLevel(4), IsEmpty());
  EXPECT_THAT(FetchAtLevel(64), ElementsAre("location_1", "unlisted"));
  EXPECT_THAT(FetchAtLevel(65), ElementsAre("location_4"));
  EXPECT_FALSE(AssetUtil::currentBundleCRC.GetCRCData("location_4.manifest"));

  Restart();
  EXPECT_THAT(FetchAtLevel(65), IsEmpty());
  Publish(Parameter::S3_FILENAME, {Host("location_1"), Host("location_4", "A")});
  EXPECT_THAT(FetchAtLevel(65), ElementsAre("location_4"));
  EXPECT_EQ(OnDisk("location_4"), hostedFiles["location_4"]);
}

TEST_F(DownloadTest, AFailedFileKeepsItsOldVersionAndIsAllThatARetryFetches) {
  Publish(Parameter::S3_FILENAME, {Host("first")});
  ASSERT_TRUE(Await(FetchAll()));
  const std::string oldVersion = OnDisk("first");

  Publish(Parameter::S3_FILENAME, {Host("first", "b"), Host("second")});
  hostedFiles.erase("first");
  EXPECT_FALSE(Await(FetchAll()));
  EXPECT_FALSE(IsDownloading());
  EXPECT_EQ(OnDisk("first"), oldVersion);

  Host("first", "b");
  EXPECT_THAT(FetchAtLevel(5), ElementsAre("first"));
}

TEST_F(DownloadTest, CancellingLeavesNoFileInUse) {
  Publish(Parameter::S3_FILENAME, {Host("bundle")});
  const auto run = G::bundleDownloadManager->DownloadLocationBundles(Zoq::Download()->headerData, 5);
  Zoq::Download()->CancelAllDownloads();
  Await(run);
  EXPECT_FALSE(G::bundleDownloadManager->BundleIsDownloaded("bundle"));
  EXPECT_FALSE(AssetUtil::currentBundleCRC.GetCRCData("bundle"));
}

TEST_F(DownloadTest, ProgressCountsWhileTheRunLastsEvenIfTheHeaderMisstatesASize) {
  OnlineAsset asset = Host("bundle");
  asset.assetSize += 1000;
  Publish(Parameter::S3_FILENAME, {asset});
  EXPECT_EQ(G::asset->GetDownloadProgress(), 1);

  const auto run = FetchAll();
  EXPECT_TRUE(G::asset->IsDownloadingAssets());
  EXPECT_EQ(G::asset->GetDownloadProgress(), 0);
  EXPECT_TRUE(FetchAll().IsDone());
  EXPECT_TRUE(StepUntil([] { return G::asset->GetDownloadProgress() > 0 && IsDownloading(); }));
  EXPECT_TRUE(Await(run));
  EXPECT_FALSE(G::asset->IsDownloadingAssets());
  EXPECT_THAT(requestedFiles, ElementsAre("bundle", "bundle.manifest"));
}

TEST_F(DownloadTest, RunsOfOneKindShareTheLimitOfThreeFiles) {
  Publish(Parameter::S3_FILENAME, {});
  std::vector<AnyTask> runs;
  for (const std::string name : {"a", "b", "c", "d", "e"}) {
    runs.push_back(
        G::bundleDownloadManager->DownloadBundles(std::make_shared<HeaderData>(HeaderData{{Host(name)}}), "LO"));
  }
  size_t requested = 0;
  for (const auto all = WhenAll(runs); !all.IsDone(); requested += std::exchange(requestedFiles, {}).size()) {
    StepFrames();
    EXPECT_LE(requestedFiles.size(), 3);
  }
  EXPECT_EQ(requested, 10);
}

TEST_F(DownloadTest, WithoutInternetNothingIsFetchedOrWaitedFor) {
  Publish(Parameter::S3_FILENAME, {Host("bundle")});
  G::internetAvailable = false;
  EXPECT_FALSE(Await(FetchAll()));
  EXPECT_FALSE(IsDownloading());
  EXPECT_THAT(requestedFiles, IsEmpty());
}

TEST_F(DownloadTest, ABundleDamagedOnDiskIsSetAsideAtStartAndFetchedAgain) {
  Publish(Parameter::S3_FILENAME, {Host("truncated"), Host("scratched"), Host("sound")});
  FetchAtLevel(5);
  AssetUtil::WriteFile(OnDisk("truncated").substr(0, 20), AssetUtil::GetBundlePath("truncated"));
  AssetUtil::WriteFile(Replace(OnDisk("scratched"), "version a", "version x"), AssetUtil::GetBundlePath("scratched"));

  Restart();
  EXPECT_TRUE(AssetUtil::BundleExistPersistent("scratched.damaged"));
  EXPECT_THAT(FetchAtLevel(5), ElementsAre("truncated", "scratched"));
}

// A game of an earlier version downloads its own content into the same folder; stopped before it saved the device
// list, it leaves files of its version under the list's entries of this one's. They are fetched again; a sound one is
// not.
TEST_F(DownloadTest, ADownloadOfAnotherVersionThanTheListNamesIsFetchedAgain) {
  Publish(Parameter::S3_FILENAME,
          {Host("both"), Host("bundle"), Host("manifest"), Host("unmanifested"), Host("sound")});
  FetchAtLevel(5);
  const std::string earlierBundle = Zip({{"TextAsset/version", "version earlier"}});
  const std::string earlierManifest = "CRC: earlier\n";
  for (const std::string name : {"both", "bundle", "unmanifested"})
    AssetUtil::WriteFile(earlierBundle, AssetUtil::GetBundlePath(name));
  for (const std::string name : {"both", "manifest"})
    AssetUtil::WriteFile(earlierManifest, AssetUtil::GetBundlePath(name + ".manifest"));
  AssetUtil::FileDelete(AssetUtil::GetBundlePath("unmanifested.manifest"));

  Restart();
  EXPECT_THAT(FetchAtLevel(5), ElementsAre("both", "bundle", "manifest", "unmanifested"));
  EXPECT_THAT(FetchAtLevel(5), IsEmpty());
  EXPECT_EQ(OnDisk("bundle"), OnDisk("sound"));
}

// A start reads again only the downloads that changed since one was found sound: same size and time pass unread.
TEST_F(DownloadTest, ASoundDownloadIsReadWholeOnceAndAgainOnceItChanges) {
  Publish(Parameter::S3_FILENAME, {Host("kept"), Host("touched")});
  FetchAtLevel(5);
  const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::string name : {"kept", "touched"})
    std::filesystem::last_write_time(AssetUtil::GetBundlePath(name), anHourAgo);
  Restart();

  for (const std::string name : {"kept", "touched"})
    AssetUtil::WriteFile(Replace(OnDisk(name), "version a", "version x"), AssetUtil::GetBundlePath(name));
  std::filesystem::last_write_time(AssetUtil::GetBundlePath("kept"), anHourAgo);
  Restart();
  EXPECT_FALSE(AssetUtil::BundleExistPersistent("kept.damaged"));
  EXPECT_TRUE(AssetUtil::BundleExistPersistent("touched.damaged"));
}

// A start right after the download reads it whole and keeps that, so the start after it reads nothing again. (The
// bundle is scratched in its own file behind the record's back, size and time kept: only a start that reads it
// again sets it aside.)
TEST_F(DownloadTest, ADownloadFoundSoundIsNotReadAgainHoweverSoonTheNextStartComes) {
  Publish(Parameter::S3_FILENAME, {Host("fresh")});
  FetchAtLevel(5);
  const auto file = AssetUtil::GetBundlePath("fresh");
  Restart();
  ASSERT_FALSE(AssetUtil::BundleExistPersistent("fresh.damaged"));

  const auto modified = std::filesystem::last_write_time(file);
  AssetUtil::WriteFile(Replace(OnDisk("fresh"), "version a", "version x"), file);
  std::filesystem::last_write_time(file, modified);
  Restart();
  EXPECT_FALSE(AssetUtil::BundleExistPersistent("fresh.damaged"));
}

TEST_F(DownloadTest, AnUpdateTakesOverTheBundlesWhoseSizeStillMatches) {
  Publish(Parameter::S3_FILENAME, {Host("kept"), Host("grown")});
  FetchAtLevel(5);
  AssetUtil::FileMove(AssetUtil::GetRootBundlePath(), AssetUtil::GetVersionsPath() / "2.4.0");
  G::userData->assetBundleVersion = "2.4.0";

  Restart();
  Publish(Parameter::S3_FILENAME, {Host("kept"), Host("grown", "longer")});
  G::bundleDownloadManager->CheckSimilarExistingBundles();
  EXPECT_TRUE(Zoq::Asset()->AssetBundleExists({"kept", "kept.manifest"}));
  EXPECT_FALSE(AssetUtil::BundleExistPersistent("grown"));
  EXPECT_EQ(G::userData->assetBundleVersion, Parameter::GetFullAppVersion());
}

TEST_F(DownloadTest, FirstPlayStartsFromTheShippedBundlesAlone) {
  Publish(Parameter::S3_FILENAME, {Host("leftover")});
  FetchAtLevel(5);
  AssetUtil::Init(true);
  EXPECT_FALSE(G::bundleDownloadManager->BundleIsDownloaded("leftover"));
  EXPECT_FALSE(AssetUtil::currentBundleCRC.GetCRCData("leftover"));
  EXPECT_TRUE(G::bundleDownloadManager->BundleIsDownloaded("location_0"));
}

TEST_F(DownloadTest, AClientGivesUpAtItsTimeout) {
  CustomWebClient client;
  client.Timeout = 500;
  const TaskSource<WebResponse> silence;
  const auto download = client.RunWithTimeout(silence.GetTask());
  StepSeconds(0.4f);
  EXPECT_FALSE(download.IsDone());
  EXPECT_THROW(Await(download), DownloadError);
}

// The group of the first spa never ends the search, so a bundle that it shares with a later group waits for that one.
TEST_F(DownloadTest, ABundleTakesTheTriggerOfItsFirstGroupButTheFirstSpas) {
  G::gameConfig->bundleDownloadConfig.bundleGroups = {
      {5, {"shared", "early"}}, {65, {"shared", "late"}}, {225, {"late", "latest"}}};
  G::bundleDownloadManager->RefreshConfig();
  for (const auto& [bundle, trigger] :
       {std::pair("shared", 65), {"early", 5}, {"late", 65}, {"latest", 225}, {"unlisted", 5}}) {
    EXPECT_EQ(G::bundleDownloadManager->GetLevelTrigger(bundle), trigger) << bundle;
  }
}

// A start does not read again a download that it found sound, unchanged since by its size, time and place on the
// disk, but a disk's damage can change its bytes and keep all three: a letter of an entry's name in the bundle's
// directory, or a byte of what an entry holds. A template that the game then asks of it and does not find sets it
// aside, to be fetched again at once; a sound download that lacks a template is a fault of the content, and stays.
TEST_F(DownloadTest, ATemplateMissingFromAVouchedDownloadThatDamageChangedSetsItAsideAndFetchesItAgain) {
  const auto damaged = [](std::string bytes, std::string_view text, size_t offset) {
    const size_t at = bytes.rfind(text);
    bytes[at + offset] = static_cast<char>(bytes[at + offset] ^ 0x01);
    return bytes;
  };
  struct Case {
    std::string_view name;
    std::function<std::string(std::string)> damage;
    std::string_view asked;
    bool setAside;
    // Another bundle being fetched as the template is asked for, by a run that planned its files before.
    bool runUnderWay = false;
  };
  const auto aName = [&](std::string b) { return damaged(b, "Xml/room", 7); };
  const Case cases[] = {
      {"a letter of a template's name in the directory", aName, "room", true},
      {"a byte of a template's text", [&](std::string b) { return damaged(b, "Root", 1); }, "room", true},
      {"a letter of a template's name in the directory, while a run is under way", aName, "room", true, true},
      {"nothing, and a template that the download never held asked", [](std::string b) { return b; }, "hall", false},
  };
  G::userData->Progress.Levels.assign(29, 1);  // won up to level 30
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OnlineAsset asset = HostTheRooms();
    const std::string& bundle = asset.assetName;
    AssetUtil::DeleteFile(AssetUtil::GetBundlePath(bundle + ".damaged"));
    Publish(Parameter::S3_FILENAME, {asset, Host("other")});
    G::asset->UnloadBundle(bundle);
    AssetUtil::DeleteFile(AssetUtil::GetBundlePath(bundle));
    AssetUtil::currentBundleCRC.Remove(bundle);
    ASSERT_THAT(FetchAtLevel(5), testing::Contains(bundle));
    Restart();  // which reads it whole, and vouches for it

    const auto file = AssetUtil::GetBundlePath(bundle);
    const auto modified = std::filesystem::last_write_time(file);
    const std::string changed = c.damage(OnDisk(bundle));
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).write(changed.data(), std::ssize(changed));
    std::filesystem::last_write_time(file, modified);
    Restart();
    ASSERT_FALSE(AssetUtil::BundleExistPersistent(bundle + ".damaged")) << "a start reads it again";

    ASSERT_TRUE(G::asset->LoadBundle(bundle));
    if (c.runUnderWay) {
      AssetUtil::DeleteFile(AssetUtil::GetBundlePath("other"));
      Detach(G::bundleDownloadManager->DownloadLocationBundles(Zoq::Download()->headerData, 30));
      ASSERT_TRUE(IsDownloading());
    }
    requestedFiles.clear();
    EXPECT_FALSE(G::asset->GetOriginalPrefab(std::string(c.asked), bundle));
    EXPECT_EQ(AssetUtil::BundleExistPersistent(bundle + ".damaged"), c.setAside);
    const auto fetched = [&] { return std::ranges::count(requestedFiles, bundle) > 0 && !IsDownloading(); };
    EXPECT_EQ(StepUntil(fetched, 5), c.setAside);
    std::erase_if(requestedFiles, [](const std::string& name) { return name.ends_with(".manifest"); });
    std::erase(requestedFiles, "other");
    EXPECT_EQ(requestedFiles, c.setAside ? std::vector{bundle} : std::vector<std::string>{});
    if (c.setAside) {
      G::asset->LoadBundle(bundle);
      EXPECT_TRUE(G::asset->GetOriginalPrefab("room", bundle)) << "from the download fetched again";
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// The same damage to a download of the event spa, the live events or the home, whose headers fetch them on their own
// runs, not the location run's: the download set aside is fetched again as one of the main header's would be.
TEST_F(DownloadTest, ADownloadOfAnyHeaderThatDamageChangedIsFetchedAgainOnceItsTemplateIsMissing) {
  struct Case {
    std::string_view name;
    const std::string& headerFile;
    std::shared_ptr<HeaderData> DownloadManager::* header;
    std::string source;
  };
  const Case cases[] = {
      {"the event spa's room", Parameter::S3_TLS_FILENAME, &DownloadManager::headerDataForTLS, "TLS"},
      {"a live event's", Parameter::S3_LO_FILENAME, &DownloadManager::headerDataForLO, "LO"},
      {"the home's", Parameter::S3_HOMEDECOR_FILENAME, &DownloadManager::headerDataForHomeDecor, "META"},
  };
  G::userData->Progress.Levels.assign(29, 1);  // won up to level 30
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OnlineAsset asset = HostTheRooms();
    const std::string& bundle = asset.assetName;
    Publish(c.headerFile, {asset});
    ASSERT_TRUE(Await(G::bundleDownloadManager->DownloadBundles((*Zoq::Download()).*c.header, c.source)));
    Restart();  // which reads it whole, and vouches for it

    const auto file = AssetUtil::GetBundlePath(bundle);
    DamageInPlace(bundle, "Xml/room", 7);
    Restart();

    ASSERT_TRUE(G::asset->LoadBundle(bundle));
    requestedFiles.clear();
    EXPECT_FALSE(G::asset->GetOriginalPrefab("room", bundle));
    EXPECT_TRUE(AssetUtil::BundleExistPersistent(bundle + ".damaged"));
    EXPECT_TRUE(StepUntil([&] { return AssetUtil::BundleExistPersistent(bundle); }, 5)) << "fetched again";
    G::asset->LoadBundle(bundle);
    EXPECT_TRUE(G::asset->GetOriginalPrefab("room", bundle)) << "from the download fetched again";
    // Gone from this header's list, so that the next kind's run fetches it as new.
    Publish(c.headerFile, {});
    G::asset->UnloadBundle(bundle);
    for (const std::string suffix : {"", ".manifest", ".damaged"}) AssetUtil::DeleteFile(file.string() + suffix);
    AssetUtil::currentBundleCRC.Remove(bundle);
    if (::testing::Test::HasFailure()) return;
  }
}

// A start without internet has no header, and so no manifest to hold a download's entries to: a letter of a name
// changed in its directory reads as sound. Read again once the header has come, it is set aside and fetched again,
// where the read without it would have been the run's only one.
TEST_F(DownloadTest, ADownloadReadAgainWithoutItsHeaderIsReadAgainOnceTheHeaderHasCome) {
  const OnlineAsset asset = FetchTheRoomsAndDamageThem();
  const std::string& bundle = asset.assetName;

  // As at a start without internet: no header came.
  Zoq::Download()->headerData.reset();
  G::internetAvailable = false;
  ASSERT_TRUE(G::asset->LoadBundle(bundle));
  EXPECT_FALSE(G::asset->GetOriginalPrefab("room", bundle));
  EXPECT_FALSE(AssetUtil::BundleExistPersistent(bundle + ".damaged")) << "with nothing to hold it to";

  G::internetAvailable = true;
  Publish(Parameter::S3_FILENAME, {asset});
  EXPECT_FALSE(G::asset->GetOriginalPrefab("room", bundle));
  EXPECT_TRUE(AssetUtil::BundleExistPersistent(bundle + ".damaged")) << "set aside once its header came";
  EXPECT_TRUE(StepUntil([&] { return AssetUtil::BundleExistPersistent(bundle); }, 5)) << "fetched again";
  G::asset->LoadBundle(bundle);
  EXPECT_TRUE(G::asset->GetOriginalPrefab("room", bundle));
}

// Two games on one data folder: the other found the download damaged, set it aside and fetched it again, while this
// one still reads the damaged file that it opened before. The template that it then lacks is read from the file in
// the download's place, which is sound, rather than reported missing for the rest of the run.
TEST_F(DownloadTest, ADownloadThatAnotherGameFetchedAgainIsReadFromItsNewFile) {
  const std::string bundle = FetchTheRoomsAndDamageThem().assetName;
  ASSERT_TRUE(G::asset->LoadBundle(bundle));

  // What the other game did, as its download does it: the damaged file moved aside, a new one written beside the
  // download's place and moved in.
  const auto file = AssetUtil::GetBundlePath(bundle);
  std::filesystem::rename(file, file.string() + ".damaged");
  AssetUtil::WriteFile(hostedFiles[bundle], file.string() + ".tmp");
  std::filesystem::rename(file.string() + ".tmp", file);
  requestedFiles.clear();
  EXPECT_TRUE(G::asset->GetOriginalPrefab("room", bundle));
  StepUntil([] { return !IsDownloading(); }, 2);
  EXPECT_THAT(requestedFiles, IsEmpty()) << "fetched once more";
}

// A download fetched again that comes damaged once more, as from a host that serves it so, is not fetched without
// end: it is read again once a run, and so fetched again once, however often the game asks it for what it lacks.
TEST_F(DownloadTest, ADownloadFetchedAgainThatComesDamagedAgainIsFetchedOnceARun) {
  const std::string bundle = FetchTheRoomsAndDamageThem().assetName;
  hostedFiles[bundle] = OnDisk(bundle);  // what the host serves from now on
  ASSERT_TRUE(G::asset->LoadBundle(bundle));
  requestedFiles.clear();
  for (int ask = 0; ask < 5; ++ask) {
    EXPECT_FALSE(G::asset->GetOriginalPrefab("room", bundle));
    StepUntil([] { return false; }, 2);  // time for a fetch to come
  }
  std::erase_if(requestedFiles, [](const std::string& name) { return name.ends_with(".manifest"); });
  EXPECT_THAT(requestedFiles, ElementsAre(bundle));
}

// A damaged download that is set aside stays on the disk only while the game may still read what of it reads: it goes
// once the one fetched again has come and taken its place, and a start removes those of earlier runs, as one that a
// run without internet could not fetch again; else they would pile up on the player's disk.
TEST_F(DownloadTest, ADamagedDownloadSetAsideGoesOnceTheOneFetchedAgainTakesItsPlace) {
  const auto setAside = [](const std::string& bundle) { return AssetUtil::BundleExistPersistent(bundle + ".damaged"); };

  // Set aside at a start, and so never read: it goes as the run fetches it again.
  Publish(Parameter::S3_FILENAME, {Host("truncated")});
  FetchAtLevel(5);
  AssetUtil::WriteFile(OnDisk("truncated").substr(0, 20), AssetUtil::GetBundlePath("truncated"));
  Restart();
  ASSERT_TRUE(setAside("truncated"));
  EXPECT_THAT(FetchAtLevel(5), ElementsAre("truncated"));
  EXPECT_FALSE(setAside("truncated"));

  // Set aside while the game reads what of it reads, with no copy that ships with the game to stand in: kept until
  // the one fetched again takes its place, as soon as it comes.
  const std::string rooms = FetchTheRoomsAndDamageThem().assetName;
  ASSERT_TRUE(G::asset->LoadBundle(rooms));
  G::internetAvailable = false;
  EXPECT_FALSE(G::asset->GetOriginalPrefab("room", rooms));
  StepUntil([] { return false; }, 2);
  EXPECT_TRUE(setAside(rooms)) << "while it is read and not fetched again";
  G::internetAvailable = true;
  Detach(G::bundleDownloadManager->FetchWhatWasSetAside());
  EXPECT_TRUE(StepUntil([&] { return AssetUtil::BundleExistPersistent(rooms) && !setAside(rooms); }, 5));
  EXPECT_TRUE(G::asset->GetOriginalPrefab("room", rooms)) << "from the one fetched again";

  // Left by an earlier run, killed before the fetch came or without internet.
  AssetUtil::WriteFile("what a damaged download held", AssetUtil::GetBundlePath("earlier.damaged"));
  Restart();
  EXPECT_FALSE(setAside("earlier"));
  EXPECT_TRUE(AssetUtil::BundleExistPersistent(rooms));
}
