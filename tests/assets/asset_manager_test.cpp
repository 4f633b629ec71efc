/*
 * Tests which bundles the asset manager loads and releases, what its loaders answer for a missing
 * or unreadable bundle, and under which names it finds sprites and prefabs. Most tests write
 * bundles into the data folder with Install, ask the manager for them, then check the objects
 * returned, the loaded state or the reports of missing sprites. Loaders that return a task are
 * awaited, or stepped where a state in between matters. Bundle, atlas and sprite names must match
 * what the manager builds from a type, theme or index, so the strings are part of the test.
 */
#include "app/main.h"
#include "assets/assets_test.h"
#include "commerce/currency/currency_type.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/home_decor_data.h"
#include "debug/debug_handler.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "framework/audio/audio_type.h"
#include "meta/saga/saga_map_service.h"

using testing::ElementsAre;

class AssetManagerTest : public AssetsTest {
 protected:
  // Asks the layer beneath the manager, which can hold a bundle open before the manager counts it
  // as ready.
  static bool IsLoaded(std::string_view bundleName) { return Zoq::Asset()->IsAssetLoaded(bundleName); }
  static Entries Template(const std::string& name) {
    return {{"Xml/" + name, fmt::format("<!-- test:1 -->\n<Template name='{}'><Node name='Root'/></Template>", name)}};
  }

  // The bundle and its atlas share one name. The flag picks the set the sprites join: plain sprite
  // lookups find those of the global set but not those of the world set.
  void AddSprites(bool global, const std::vector<std::string>& sprites) const {
    const std::string name = global ? "global" : "world";
    Install(name, Atlas(name, sprites));
    assets.LoadBundle(name);
    assets.LoadSprites(global, name, name);
  }

  // Binds once, after the base constructor has created G::asset; a test that replaced G::asset
  // would still be using the old manager here.
  AssetManager& assets = *G::asset;
};

TEST_F(AssetManagerTest, StartUpLoadsEverySoundAndAnswersTheRequestsForItsAtlases) {
  std::vector<std::string> answered;
  // Both requests come before Init. The one for "shop" is answered by the time Init ends; the one
  // for "unknown" gets no call at all.
  for (const std::string atlas : {"shop", "unknown"}) {
    assets.AtlasRequested(atlas, [&](Ref<SpriteAtlas> loaded) { answered.push_back(loaded->name); });
  }
  Await(assets.Init(true));

  EXPECT_TRUE(assets.initialized);
  EXPECT_TRUE(IsLoaded("prefab") && IsLoaded("customer_status"));
  EXPECT_THAT(answered, ElementsAre("shop"));
  // Walks the whole enum, so a new sound without a clip fails here under its own name. Only
  // AudioType_Count must have none.
  for (const AudioType sound : EnumValues<AudioType>()) {
    EXPECT_EQ(assets.GetAudio(sound) != nullptr, sound != AudioType::AudioType_Count) << EnumName(sound);
  }
}

TEST_F(AssetManagerTest, ReInitTakesTheNewDownloadEvenWhileTheFirstLoadIsUnderWay) {
  // Not awaited, so the bundle on disk is replaced while this first load is still running.
  Detach(assets.Init(false));
  // Packed with the suffix "(Clone)" but looked up without it.
  Install("ui", Atlas("common", {"fresh(Clone)"}));
  assets.ReInit();
  ASSERT_TRUE(StepUntil([&] { return assets.initialized; }));
  EXPECT_TRUE(assets.GetSprite("fresh"));
}

TEST_F(AssetManagerTest, ABundleIsLoadedOnceHoweverOftenItIsAskedFor) {
  Install("extra");
  // True means the bundle is on its way, also for a second request during the load. The blocking
  // LoadBundle answers false in that state, and a bundle without a file is refused.
  EXPECT_TRUE(assets.LoadBundleAsync("extra"));
  EXPECT_TRUE(assets.LoadBundleAsync("extra"));
  EXPECT_FALSE(assets.LoadBundle("extra"));
  EXPECT_FALSE(assets.LoadBundleAsync("absent"));
  Await(assets.WaitForLoads());
  EXPECT_THAT(Zoq::Asset()->GetAssetNamesInBundle("extra").value(), ElementsAre("note"));
}

TEST_F(AssetManagerTest, AnUnreadableBundleEndsItsLoaderWithFalse) {
  // The files exist but are not archives, so the loaders fail on reading, not on absence. Their
  // tasks must still finish, or a caller awaiting them would hang.
  for (const char* bundle : {"lo_win_streak", "tls_db_moon"})
    AssetUtil::WriteFile("garbage", AssetUtil::GetBundlePath(bundle));
  EXPECT_FALSE(Await(assets.TryLoadAssetLiveOps(LiveOpsType::WinStreak)));
  EXPECT_FALSE(assets.IsLiveOpsBundleLoaded(LiveOpsType::WinStreak));
  EXPECT_FALSE(Await(assets.TryLoadTLSBundleAsync("moon")));
  EXPECT_FALSE(Await(assets.TryLoadAssetLiveOps(LiveOpsType::None)));
}

// The windows that show a live event ask whether its bundle is in before they dress themselves from it: while its
// pictures are still being read, the answer is no.
TEST_F(AssetManagerTest, ALiveEventsBundleCountsAsLoadedOnlyWithItsPictures) {
  Install("lo_win_streak", Atlas("win_streak", {"ui_winstreak_image_reward_1"}));
  const Task<bool> load = assets.TryLoadAssetLiveOps(LiveOpsType::WinStreak);
  // The bundle opens before its sprites are read. The load must still be running here, or the loop
  // below would not cover the gap.
  ASSERT_TRUE(StepUntil([&] { return IsLoaded("lo_win_streak"); }));
  EXPECT_FALSE(load.IsDone());
  bool answeredEarly = false;
  // The condition runs at each step, so one frame with the wrong answer is enough to set the flag.
  ASSERT_TRUE(StepUntil([&] {
    answeredEarly |= assets.IsLiveOpsBundleLoaded(LiveOpsType::WinStreak) &&
                     !assets.GetSprite("ui_winstreak_image_reward_1", /*disableLog=*/true);
    return load.IsDone();
  }));
  EXPECT_FALSE(answeredEarly);
  EXPECT_TRUE(assets.IsLiveOpsBundleLoaded(LiveOpsType::WinStreak));
  EXPECT_TRUE(assets.GetSprite("ui_winstreak_image_reward_1"));
}

TEST_F(AssetManagerTest, TheShippedBundleStandsInForAnUnreadableDownload) {
  // Each file is reached by a different way in: LoadBundle, OpenBundle, and Init for the sounds.
  for (const char* bundle : {"location_0", "audio", "copy"})
    AssetUtil::WriteFile("garbage", AssetUtil::GetBundlePath(bundle));
  EXPECT_TRUE(assets.LoadBundle("location_0"));
  EXPECT_TRUE(AssetUtil::OpenBundle("copy"));
  Await(assets.Init(false));
  EXPECT_TRUE(assets.GetAudio(AudioType::buy_btn));
}

// A sale's badge asks for its picture before the sale's bundle is in, and hides meanwhile: only a bundle that is in
// and lacks the picture is reported.
TEST_F(AssetManagerTest, ASalesBadgePictureIsReportedMissingOnlyFromABundleThatIsIn) {
  std::vector<std::string> missing;
  assets.assetMissing.Add([&](const std::string& what) { missing.push_back(what); });
  EXPECT_FALSE(assets.GetSpriteScheduledOffer(ScheduledOfferType::FlashSale, "summer"));
  EXPECT_THAT(missing, testing::IsEmpty());

  Install("lo_flashsale_summer", Atlas("flashsale_summer", {"ui_scheduled_offers_flash_sale_icon_hud_summer"}));
  // This bundle loads but holds a different picture, so its lookup is the one reported. Bundle
  // names write "upsell" as one word, sprite names "up_sell".
  Install("lo_upsell_summer", Atlas("upsell_summer", {"another_picture"}));
  EXPECT_TRUE(Await(assets.TryLoadAssetScheduledOffer(ScheduledOfferType::FlashSale, "summer")));
  EXPECT_TRUE(Await(assets.TryLoadAssetScheduledOffer(ScheduledOfferType::UpSell, "summer")));
  EXPECT_TRUE(assets.GetSpriteScheduledOffer(ScheduledOfferType::FlashSale, "summer"));
  EXPECT_FALSE(assets.GetSpriteScheduledOffer(ScheduledOfferType::UpSell, "summer"));
  EXPECT_THAT(missing, ElementsAre("sprite 'ui_scheduled_offers_up_sell_icon_hud_summer'"));
}

TEST_F(AssetManagerTest, FeatureLoadersFindTheirBundlesAndAtlasesByName) {
  Install("lo_flashsale_summer", Atlas("flashsale_summer", {"ui_scheduled_offers_flash_sale_icon_hud_summer"}));
  EXPECT_TRUE(Await(assets.TryLoadAssetScheduledOffer(ScheduledOfferType::FlashSale, "summer")));
  EXPECT_TRUE(assets.GetSpriteScheduledOffer(ScheduledOfferType::FlashSale, "summer"));

  Install("builtin_mg_stage_0", Atlas("mini_game_item_stage_0", {"comb"}));
  EXPECT_TRUE(Await(assets.TryLoadMiniGameAssets(0)));
  EXPECT_TRUE(assets.GetSprite("comb"));

  // Installed as "moon" and requested as "Moon": the loader matches the theme in lower case.
  Install("tls_db_moon");
  Install("tls_moon", Atlas("ui_tls_moon", {"TLS_currency_coins_0_2"}));
  Install("tls_location_moon");
  EXPECT_TRUE(Await(assets.TryLoadTLSBundleAsync("Moon")));
  EXPECT_TRUE(assets.GetCurrencySprite(CurrencyType::CoinsTLS, 3, 0, 2));

  Install("downloaded_ui", Atlas("manager_downloadable", {"ui_manager_image_full_7"}));
  Await(assets.TryLoadDownloadedUI());
  EXPECT_TRUE(assets.GetPremiumManagerSprite(7));
  EXPECT_FALSE(assets.IsCollectionBookBundleLoaded());
}

TEST_F(AssetManagerTest, ASlotHoldsOneBundleAndPicksUpOneThatArrivesLate) {
  Install("location_3", Template("room"));
  G::sagaMapService->levelInfoData.Location = 3;
  Await(assets.LoadLocationBundleAsync(3));
  // This reference shows whether the bundle is still held: it survives a second load of location 3
  // and turns empty once 5 is requested, though 5 has no bundle yet.
  const auto room = assets.GetOriginalLocationPrefab(AssetPrefabType::Environment, "room");
  Await(assets.LoadLocationBundleAsync(3));
  EXPECT_TRUE(room);

  Await(assets.LoadLocationBundleAsync(5));
  EXPECT_FALSE(room);
  EXPECT_FALSE(IsLoaded("location_3"));
  Install("location_5");
  // The earlier request for 5 found nothing and must not count as done, or a bundle downloaded
  // later would never be picked up.
  Await(assets.LoadLocationBundleAsync(5));
  EXPECT_TRUE(IsLoaded("location_5"));
}

TEST_F(AssetManagerTest, LeavingARoomReleasesItsFurniture) {
  Install("hd_house_1_room_2");
  Install("hd_furniture_4", Template("sofa"));
  assets.LoadHomeDecorRoomBundle({.houseIndex = 1, .roomIndex = 2});
  EXPECT_TRUE(IsLoaded("hd_house_1_room_2"));
  // Asking for the sofa with number 4 brings in hd_furniture_4; unloading the room must release
  // that bundle too.
  EXPECT_TRUE(assets.GetOriginalHomeDecorPrefab(AssetPrefabType::HomeDecorFurniture, "sofa", 4));
  assets.UnloadHomeDecorRoomBundle();
  EXPECT_FALSE(IsLoaded("hd_house_1_room_2") || IsLoaded("hd_furniture_4"));
}

TEST_F(AssetManagerTest, ABingoSetComesBackAfterAnotherFailedToLoad) {
  Install("fruit", Atlas("fruit", {"apple"}));
  EXPECT_TRUE(assets.GetBingoSetItemSprite("fruit", "apple"));
  // The failed set must not leave the manager believing that fruit is still in place, or the next
  // lookup would find no apple.
  EXPECT_FALSE(assets.GetBingoSetItemSprite("absent", "apple"));
  EXPECT_TRUE(assets.GetBingoSetItemSprite("fruit", "apple"));
}

TEST_F(AssetManagerTest, SpriteLookupsFallBackFromTheMostSpecificName) {
  AddSprites(false, {"station_sauna_1", "towel", "wall_4"});
  AddSprites(true, {"station_sauna_1_2", "station_tub_1", "towel-0", "soap", "currency_coins_2_1"});
  G::sagaMapService->levelInfoData.Location = 4;
  std::vector<std::string> missing;
  assets.assetMissing.Add([&](const std::string& asset) { missing.push_back(asset); });

  // Variant 2 of the sauna has its own sprite. Variant 3 has none and falls back to
  // station_sauna_1, which is in the world set; the tub's fallback is in the global set.
  EXPECT_EQ(assets.GetStationSprite("sauna", 2)->name, "station_sauna_1_2");
  EXPECT_EQ(assets.GetStationSprite("sauna", 3)->name, "station_sauna_1");
  EXPECT_EQ(assets.GetStationSprite("tub", 3)->name, "station_tub_1");
  // The name with "-0" wins over the plain "towel" in the world set.
  EXPECT_EQ(assets.TryGetStationSprite("towel")->name, "towel-0");
  EXPECT_EQ(assets.TryGetSprite("soap")->name, "soap");
  // The placeholder takes the current location, 4, which gives wall_4.
  EXPECT_EQ(assets.GetWorldSprite("wall_{0}")->name, "wall_4");
  EXPECT_EQ(assets.GetCurrencySprite(CurrencyType::Coins, 3, 0, 1)->name, "currency_coins_2_1");
  EXPECT_FALSE(assets.TryGetSprite("wall_4"));
  // Only the lookup that failed altogether is reported, not the names tried on the way to a
  // fallback.
  EXPECT_THAT(missing, ElementsAre("sprite 'wall_4'"));
}

TEST_F(AssetManagerTest, AMissingSpriteIsRecordedOnce) {
  assets.GetSprite("ghost");
  assets.GetSprite("ghost");
  // The second argument turns the recording off, for sprites that may be absent.
  assets.GetSprite("optional", true);
  EXPECT_THAT(G::main->debugHandler->missingSprites, ElementsAre("ghost"));
}

TEST_F(AssetManagerTest, OnlyLocationClonesAreDestroyedForLackOfTheComponent) {
  Install("location_0", Template("bed"));
  Await(assets.LoadLocationBundleAsync(0));
  const auto parent = SceneObject::Create("Parent");
  EXPECT_FALSE(assets.GetClonePrefab("absent", parent, "location_0"));
  // The template has a bare Root node and no Camera, so the clone is made and then dropped; the
  // child count is read after stepping frames, when the removal has taken effect.
  EXPECT_FALSE(assets.GetCloneLocationPrefab<Camera>(AssetPrefabType::Station, "bed", parent));
  StepFrames();
  EXPECT_EQ(parent->ChildCount(), 0);

  // Also returns nothing, yet here the clone stays under the parent, so a null result does not
  // mean that nothing was created.
  EXPECT_FALSE(assets.GetClonePrefab<Camera>("bed", parent, "location_0"));
  StepFrames();
  EXPECT_EQ(parent->Child(0)->name, "bed");
}
