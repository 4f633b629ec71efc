// A download that a start found sound is not read again while its file keeps its size, time and place, but a disk's
// damage can change its bytes and keep all three. A real game at level 30, whose spa's room and saga map came as
// downloads, has one of them damaged in place with its time kept and starts again: the download that lacks what the
// game asks of it is set aside and fetched again, the map's own copy that ships with the game standing in meanwhile,
// and Play opens the level. Without internet, Play goes back to the map, and once the device is online again it opens
// the level with the room fetched again.
#include <fstream>

#include "app/parameter.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_download_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/text.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "simulation/level/level_data_storage.h"
#include "support/endless_level_event.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevel = 30;

std::string Read(const fs::path& file);

// The byte at that place of the file changed, the file's size, time and place on the disk kept. The damaged bytes.
std::string ChangeInPlace(const fs::path& file, size_t at) {
  const auto modified = fs::last_write_time(file);
  std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
  bytes.seekg(static_cast<std::streamoff>(at));
  const char byte = static_cast<char>(bytes.get());
  bytes.seekp(static_cast<std::streamoff>(at));
  bytes.put(static_cast<char>(byte ^ 0x01));
  bytes.close();
  fs::last_write_time(file, modified);
  return Read(file);
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the damage changes: a letter of an entry's name in the bundle's directory, which then names another entry, or
// a byte of what the entry holds, which then fails its checksum.
enum class Damage { ANameInTheDirectory, ItsData };

// A zip's entry has its name twice: in its own header before its data, and in the directory at the file's end.
size_t PlaceOf(const std::string& bytes, std::string_view entry, Damage damage) {
  if (damage == Damage::ANameInTheDirectory) return bytes.rfind(entry) + entry.size() - 2;
  constexpr size_t kHeader = 30, kNameLength = 26, kExtraLength = 28, kIntoTheData = 20;
  const size_t header = bytes.find(entry) - kHeader;
  const auto twoBytes = [&](size_t at) {
    return static_cast<uint8_t>(bytes[at]) | static_cast<size_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
  };
  return header + kHeader + twoBytes(header + kNameLength) + twoBytes(header + kExtraLength) + kIntoTheData;
}

// A start that reads every download whole once, as after one that fetched them or copied them in, and vouches for
// those that are sound.
void VouchForTheDownloads(DrivenGame& game) {
  game.Boot();
  game.WaitUntilReady();
  game.Quit();
}

// A sound download fetched again in the place of the damaged one, which is removed once the one fetched has taken its
// place rather than left on the player's disk.
void ExpectSetAsideAndFetchedAgain(const fs::path& file, const std::string& damaged) {
  ASSERT_TRUE(fs::exists(file)) << "fetched again";
  EXPECT_NE(Read(file), damaged);
  EXPECT_FALSE(fs::exists(file.string() + ".damaged")) << "the damaged one left on the disk";
}

}  // namespace

class DamagedDownloadTest : public GameTest {
 protected:
  fs::path Download(std::string_view bundle) const {
    return game.Options().dataFolder / "Bundle" / Parameter::GetFullAppVersion() / bundle;
  }

  // The game, played to the lobby and quit, its downloads vouched for by the next start; then the entry of that
  // download damaged in place, and the game started again on it. The download's file.
  fs::path DamagedOnceVouchedFor(std::string_view bundle, std::string_view entry) {
    game.Quit();
    VouchForTheDownloads(game);
    const fs::path file = Download(bundle);
    damaged = ChangeInPlace(file, PlaceOf(Read(file), entry, Damage::ItsData));
    game.Boot();
    game.WaitUntilReady();
    return file;
  }

  std::string damaged;  // What DamagedOnceVouchedFor left in the download's place.
};

TEST_F(DamagedDownloadTest, ADownloadThatDamageChangedInPlaceIsFetchedAgainAndTheLevelPlays) {
  struct Case {
    std::string_view name, bundle, entry;
    Damage damage;
    bool online;
  };
  using enum Damage;
  const Case cases[] = {
      {"a letter of a station's name in the room's download", "location_1", "Xml/station_waiting_1",
       ANameInTheDirectory, true},
      {"a letter of the room's name in its download", "location_1", "Xml/main_location", ANameInTheDirectory, true},
      {"a byte of the room in its download", "location_1", "Xml/main_location", ItsData, true},
      {"a byte of the room in its download, offline", "location_1", "Xml/main_location", ItsData, false},
      {"a letter of a place's name in the saga map's download", "map_1", "Xml/location_land_1", ANameInTheDirectory,
       true},
  };
  const fs::path pristine = tempFolder / "pristine";
  Play(fmt::format("start-at {}\nuntil playButton\nwait 20", kLevel));
  game.Quit();
  ASSERT_TRUE(fs::exists(Download("location_1"))) << "the room comes as a download";
  VouchForTheDownloads(game);
  fs::copy(game.Options().dataFolder, pristine, fs::copy_options::recursive);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(game.Options().dataFolder);
    fs::copy(pristine, game.Options().dataFolder, fs::copy_options::recursive);
    // A copy is a new file to the check that vouches for a download: a start reads them all whole again.
    VouchForTheDownloads(game);
    const fs::path file = Download(c.bundle);
    ASSERT_NE(Read(file).find(c.entry), std::string::npos);
    damaged = ChangeInPlace(file, PlaceOf(Read(file), c.entry, c.damage));

    game.Boot();
    game.WaitUntilReady();
    if (!c.online) {
      Play("network off");
      Play(
          "until NoInternetWindow\ntap \"Ok\"\nuntil-gone NoInternetWindow\nwait 1\ntap playButton\nuntil "
          "Classic/playButton\ntap Classic/playButton\nwait 5\n"
          "until playButton");
      EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
      EXPECT_FALSE(fs::exists(file)) << "fetched offline";
      Play("network on\nwait 10");
    }
    Play(
        "until playButton\nwait 3\ntap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro");
    ExpectSetAsideAndFetchedAgain(file, damaged);
    game.Quit();
    if (::testing::Test::HasFailure()) return;
  }
  fs::remove_all(pristine);
}

// A template that a level asks of its room's download once it is under way, damaged in place, sets the download aside
// there and then: the rest of the room's templates, which the level goes on asking for, still come from what of the
// damaged file reads until the download fetched again takes its place, and the one that lacked comes from that.
TEST_F(DamagedDownloadTest, ATemplateDamagedInPlaceThatALevelAsksOnceUnderWayLeavesTheRestOfTheRoom) {
  Play(fmt::format("start-at {}\nuntil playButton\nwait 20", kLevel));
  const fs::path file = DamagedOnceVouchedFor("location_1", "Xml/hand_item_cream_2");
  Play("until playButton\nwait 3\ntap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro");
  const auto ask = [](const std::string& name) {
    return G::asset->GetOriginalLocationPrefab(AssetPrefabType::HandItem, name);
  };
  EXPECT_FALSE(ask("hand_item_cream_2"));
  EXPECT_TRUE(fs::exists(file.string() + ".damaged")) << "set aside";
  EXPECT_TRUE(ask("hand_item_coffee_0")) << "the rest of the room, while it is fetched again";
  Play("wait 5");
  ASSERT_TRUE(fs::exists(file)) << "fetched again";
  EXPECT_TRUE(ask("hand_item_cream_2"));
  EXPECT_TRUE(ask("hand_item_coffee_0"));
}

// The endless level is played in a spa that the player has passed, whose room is the saga's: damaged in place, it is
// fetched again as the level is started, and the level waits for it as the saga's does.
TEST_F(DamagedDownloadTest, TheEndlessLevelsRoomThatDamageChangedInPlaceIsFetchedAgainAndTheLevelPlays) {
  Play(fmt::format("start-at {}\nuntil playButton\nwait 20", kLevel));
  const fs::path file = DamagedOnceVouchedFor("location_1", "Xml/main_location");
  Play("until playButton\nwait 3");
  RunEndlessLevelEvent();
  ASSERT_TRUE(G::EndlessLevelManager->endlessLevelExists);
  G::userData->endlessLevelData.currentSpaId = 1;
  Detach(G::EndlessLevelManager->LoadLevel(false));
  Play("until PauseButton");
  EXPECT_TRUE(G::levelDataStorage->isEndlessLevel);
  ExpectSetAsideAndFetchedAgain(file, damaged);
}

// The event spa's room comes as a download of the event's own header, and its level is played from the event's map,
// which the same download holds: damaged in place, it is set aside and fetched again by that header's run, and the
// level waits for it. Without internet, Play goes back to the event's map, drawn from what of the download still
// reads, and once the device is online again it opens the level.
class DamagedEventSpaDownloadTest : public TimeLimitedSpaTest {};

TEST_F(DamagedEventSpaDownloadTest, TheEventSpasRoomThatDamageChangedInPlaceIsFetchedAgainAndItsLevelPlays) {
  StartAt(kUnlockedLevel);
  Play("wait 20");
  const fs::path file = game.Options().dataFolder / "Bundle" / Parameter::GetFullAppVersion() /
                        ("tls_location_" + ToLower(G::timeLimitedSpaManager->currentEventBundleId()));
  game.Quit();
  ASSERT_TRUE(fs::exists(file)) << "the event's room comes as a download";
  const fs::path pristine = tempFolder / "pristine";
  fs::copy(file, pristine);
  const std::string play =
      "until tlsSagaMapWindow/Pins\nwait 2\ntap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\n"
      "wait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\n";
  for (const bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    for (const std::string suffix : {"", ".damaged"}) fs::remove(file.string() + suffix);
    fs::copy(pristine, file);  // a new file to the check that vouches, which a start then reads whole again
    VouchForTheDownloads(game);
    const std::string damaged = ChangeInPlace(file, PlaceOf(Read(file), "Xml/main_location", Damage::ItsData));

    game.Boot();
    game.WaitUntilReady();
    EnterEvent();
    if (!online) {
      Play("network off\nwait 2\n" + play + "wait 5\nuntil tlsSagaMapWindow/Pins\nuntil tlsSagaMapWindow/Level1");
      EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
      EXPECT_FALSE(fs::exists(file)) << "fetched offline";
      Play("network on");
    }
    Play(play + "until LevelIntro");
    ExpectSetAsideAndFetchedAgain(file, damaged);
    game.Quit();
    if (::testing::Test::HasFailure()) return;
  }
  fs::remove(pristine);
}

// The event's design data and its levels' layout come as downloads of the event's own: damaged in place, the one that
// does not read is set aside and fetched again, and the event is there for the player, where a start that vouched
// for the damaged file would never find it again.
TEST_F(DamagedEventSpaDownloadTest, TheEventsDataThatDamageChangedInPlaceIsFetchedAgainAndTheEventOpens) {
  struct Case {
    std::string_view name, bundle, entry;
  };
  const Case cases[] = {
      {"the event's design data", "tls_db_", "TextAsset/db_"},
      {"the layout of the event's levels", "tls_", "Xml/LocationLevelData"},
  };
  StartAt(kUnlockedLevel);
  Play("wait 20");
  const std::string event = ToLower(G::timeLimitedSpaManager->currentEventBundleId());
  game.Quit();
  const fs::path pristine = tempFolder / "pristine";
  fs::copy(game.Options().dataFolder, pristine, fs::copy_options::recursive);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(game.Options().dataFolder);
    fs::copy(pristine, game.Options().dataFolder, fs::copy_options::recursive);
    const fs::path file =
        game.Options().dataFolder / "Bundle" / Parameter::GetFullAppVersion() / (std::string(c.bundle) + event);
    ASSERT_TRUE(fs::exists(file)) << "it comes as a download";
    VouchForTheDownloads(game);  // which reads the copies whole
    const std::string damaged = ChangeInPlace(file, PlaceOf(Read(file), c.entry, Damage::ItsData));

    game.Boot();
    game.WaitUntilReady();
    Play("wait 20");
    ExpectSetAsideAndFetchedAgain(file, damaged);
    EXPECT_TRUE(G::timeLimitedSpaManager->timeLimitedSpaExists);
    EnterEvent();
    game.Quit();
    if (::testing::Test::HasFailure()) return;
  }
  fs::remove_all(pristine);
}

// A spa's pictures come as a download of their own, an atlas that names them beside them: damaged in place, the atlas
// that does not read has the download set aside and fetched again, and the pictures are there at the next lobby.
TEST_F(DamagedDownloadTest, ASpasPicturesThatDamageChangedInPlaceAreFetchedAgain) {
  constexpr int kLevelOfTheSecondMap = 140;
  Play(fmt::format("start-at {}\nuntil playButton\nwait 20", kLevelOfTheSecondMap));
  const std::string picture = "station_AromaCandle_0_5";
  ASSERT_TRUE(G::asset->GetWorldSprite(picture)) << "the second map's lobby shows the fifth spa's pictures";
  const fs::path file = DamagedOnceVouchedFor("icon_spa_5", "SpriteAtlas/asseticonspa5");
  Play("until playButton\nwait 10\ntap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro");
  ExpectSetAsideAndFetchedAgain(file, damaged);
  Play("tap LevelIntro\nuntil PauseButton\ntap PauseButton/button\ntap lobbyButton\nwait 1");
  if (Sees("AboutToLose/actionButton")) Play("tap AboutToLose/actionButton");
  Play("until playButton\nwait 3");
  EXPECT_TRUE(G::asset->GetWorldSprite(picture));
}

// The room damaged in place is fetched again as Play is tapped, but on a full disk the file that comes cannot be kept:
// the player is told that the device has no room for it, not to check a connection that works, and nothing
// half-written takes the room's place. Once there is room again, Retry fetches the room, and Play opens the level.
TEST_F(DamagedDownloadTest, ADownloadThatFindsNoRoomIsToldAsAFullDeviceAndFetchedWithRoom) {
  Play(fmt::format("start-at {}\nuntil playButton\nwait 20", kLevel));
  const fs::path file = DamagedOnceVouchedFor("location_1", "Xml/main_location");
  const auto says = [](const char* key) {
    const std::string text = Zoq::Copy()->GetCopy(key);
    const auto labels = OnScreen::Find("NoInternetWindow")->GetComponentsInChildren<Text>();
    return std::ranges::any_of(labels, [&](const auto& label) { return label->GetText() == text; });
  };
  Play("until playButton\nwait 3");
  {
    const FullDisk full(1);
    Play("tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil NoInternetWindow\nwait 1");
    EXPECT_TRUE(Sees(Quoted(Zoq::Copy()->GetCopy("Popup_NoRoom_Download_Title"))));
    EXPECT_TRUE(says("Popup_NoRoom_Download_Desc"));
    EXPECT_FALSE(says("Popup_Failed_Download_Desc"));
    EXPECT_FALSE(fs::exists(file)) << "a room that did not come whole stands in the download's place";
  }
  Play("tap NoInternetWindow/closeButton\nuntil-gone NoInternetWindow\nuntil playButton\nwait 5");
  ExpectSetAsideAndFetchedAgain(file, damaged);
  Play("tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro");
}

// A single picture or sound of a download, or the download itself, as a player's disk may leave it: a byte of the
// picture or sound changed in place once the download was vouched for, found as it is first measured, drawn or played;
// the file cut short, as a copy or a disk cut off in mid-write leaves it, found by the start; or the picture or sound
// changed in place and the disk full as the download is fetched again. The damaged download is set aside and fetched
// again, once a run. Meanwhile the copy that ships with the game stands in, or, with none, the picture or sound is
// missing as any missing one is, a lookup giving null that no one reports, rather than a picture drawn as nothing;
// nothing half-written takes the download's place on the full disk, and once there is room the next run brings it.
TEST_F(DamagedDownloadTest, APictureOrASoundOfADamagedDownloadIsFetchedAgain) {
  struct Case {
    std::string_view name;
    int level;
    std::string bundle, asset;
    bool shipped;  // with a copy that ships with the game to stand in meanwhile
    bool global = true;
  };
  const Case cases[] = {
      {"a spa's picture", 140, "icon_spa_5", "station_AromaCandle_0_5", false, false},
      {"a picture of the collection book", 140, "collection_book", "ui_collectionbook_backdrop", false},
      {"a picture of the interface", kLevel, "ui", "lobby_play", true},
      {"a sound", kLevel, "audio", "play_btn", true},
  };
  enum class Befalls { DamageInPlace, CutShort, FullDisk };
  for (const Befalls befalls : {Befalls::DamageInPlace, Befalls::CutShort, Befalls::FullDisk}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{}, {}", c.name, static_cast<int>(befalls)));
      const bool sound = c.bundle == "audio";
      const auto lookUp = [&]() -> Ref<Asset> {
        if (sound) return G::asset->GetAudio(c.asset);
        return c.global ? G::asset->GetSprite(c.asset) : G::asset->GetWorldSprite(c.asset);
      };
      // A damaged one tells so as it is first read.
      const auto isDamaged = [&](const Ref<Asset>& asset) {
        return sound ? asset.As<AudioClip>()->Damaged() : asset.As<Sprite>()->Damaged();
      };
      // Whether the game has it now, and sound.
      const auto has = [&] {
        const Ref<Asset> asset = lookUp();
        return asset && !isDamaged(asset);
      };
      game.Quit();
      fs::remove_all(game.Options().dataFolder);
      Play(fmt::format("start-at {}\nuntil playButton\nwait 20", c.level));
      const std::string entry = (sound ? "AudioClip/" : "Sprite/") + c.asset;
      fs::path file;
      if (befalls == Befalls::CutShort) {
        game.Quit();
        file = Download(c.bundle);
        fs::resize_file(file, fs::file_size(file) / 2);
        damaged = Read(file);
        game.Boot();
        game.WaitUntilReady();
      } else {
        file = DamagedOnceVouchedFor(c.bundle, entry);
      }
      Play("until playButton\nwait 1");
      // What a window or a station on screen took before it first drew the picture, and so found it damaged.
      const Ref<Asset> held = lookUp();

      if (befalls == Befalls::FullDisk) {
        const FullDisk full(1);
        has();  // read as it is first measured, if the lobby has not drawn it yet
        Play("wait 5");
        EXPECT_FALSE(fs::exists(file)) << "what did not come whole stands in the download's place";
        // Where the shipped copy stands in, nothing reads the damaged one, which gives its room to the fetch.
        EXPECT_EQ(fs::exists(file.string() + ".damaged"), !c.shipped) << "kept only while it is read";
        for (const auto& left : fs::directory_iterator(file.parent_path())) {
          EXPECT_FALSE(left.path().string().find(".tmp") != std::string::npos ||
                       left.path().string().find(".part") != std::string::npos)
              << left.path() << " left on the full disk";
        }
        if (!c.shipped) EXPECT_FALSE(lookUp()) << "missing meanwhile, not a picture of nothing";
        EXPECT_EQ(has(), c.shipped) << "what stands in meanwhile";
      }
      if (befalls == Befalls::DamageInPlace) {
        // Read as it is first measured, if the lobby has not drawn it yet: the interface's picture it has.
        EXPECT_FALSE(has() && fs::exists(file) && Read(file) == damaged) << "the damage not found as it was read";
        Play("wait 0.05");
        if (!c.shipped) {
          EXPECT_TRUE(fs::exists(file.string() + ".damaged")) << "set aside and not fetched yet";
          EXPECT_FALSE(lookUp()) << "missing meanwhile, not a picture of nothing";
        }
        EXPECT_EQ(has(), c.shipped) << "what stands in meanwhile";
      }
      if (befalls == Befalls::FullDisk) G::bundleDownloadManager->TryDownloadLocationBundles();  // as the lobby does
      Play("wait 5");
      ExpectSetAsideAndFetchedAgain(file, damaged);
      EXPECT_TRUE(has()) << "brought by the download fetched again, or standing in still";
      // A sound is looked up each time it plays, a picture only as what shows it is built.
      if (!sound && held) EXPECT_FALSE(isDamaged(held)) << "what showed it still draws nothing";
      if (::testing::Test::HasFailure()) return;
    }
  }
}
