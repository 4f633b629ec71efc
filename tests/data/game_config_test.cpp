#include "data/config/firebase_handler.h"
#include "data/data_test.h"
#include "engine/content/bundle.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "server/social_manager.h"

using GameConfigTest = DataTest;

// Fields that the text leaves out keep the values they were constructed with, and a null is passed
// over without failing the parse. Writing the result out and reading it back must give the same
// text again.
TEST_F(GameConfigTest, ATextOverwritesOnlyWhatItNames) {
  const auto config = FromJson<GameConfig>(R"({"configId":"x","newComboConfig":{"unlockLevel":9},"levelConfig":null})");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->newComboConfig.unlockLevel, 9);
  EXPECT_EQ(config->newComboConfig.comboLingerDurationMin, 3.5f);
  EXPECT_EQ(config->endlessLevelConfig.mappingDatas.at(0).taskMappingDatas.at(0).nameSource, "StationATask1");
  EXPECT_EQ(FromJson<GameConfig>(config->ToString())->ToString(), config->ToString());
}

TEST_F(GameConfigTest, TheCatalogueHasItsOffersInOrder) {
  std::vector<int64_t> expected = {143, 140, 144, 142, 180, 181, 182, 141, 813, 814, 901, 902, 903, 904, 905, 906,
                                   907, 908, 975, 976, 977, 978, 979, 980, 981, 909, 910, 911, 983, 984, 982};
  // The comparison is by position, and the ids are not sorted (141 follows 182, 982 follows 984),
  // so sorting the catalogue or adding an offer in the middle fails here.
  for (int id = 985; id <= 1019; ++id) expected.push_back(id);
  // Then the game's own tiered, customers, spring-sale and bingo offers.
  for (int id = 2001; id <= 2004; ++id) expected.push_back(id);
  std::vector<int64_t> ids;
  for (const Offer& offer : G::gameConfig->offerConfig.offers) {
    ids.push_back(offer.Id);
    EXPECT_TRUE(Json::Parse(offer.ExtraData)) << offer.Id;
    for (const OfferTier& tier : offer.Tiers) EXPECT_TRUE(tier.ExtraData.empty() || Json::Parse(tier.ExtraData));
  }
  EXPECT_EQ(ids, expected);

  // Four managers give 1 tier with all of them, 4 with three and 6 with two, 11 in all and none
  // with a single one, from the largest to the smallest. Joining the ids without a separator is
  // clear only because each has one digit.
  const Offer bundle = OfferConfig::GeneratePremiumManagerBundleOfferConfig(1, 1, 1, {4, 5, 6, 7}, {}, false, false);
  std::vector<std::string> tiers;
  for (const OfferTier& tier : bundle.Tiers) {
    tiers.emplace_back();
    for (const auto& item : tier.Items) tiers.back() += std::to_string(item.TargetId);
  }
  EXPECT_EQ(Join(tiers, " "), "4567 456 457 467 567 45 46 47 56 57 67");
  EXPECT_EQ(bundle.offerType, "offer13");
}

TEST_F(GameConfigTest, AnIndexPastItsTableHasAStandIn) {
  EXPECT_EQ(G::gameConfig->endlessLevelConfig.SpawnIntervalAfterWave(7), 5);
  EXPECT_EQ(G::gameConfig->endlessLevelConfig.SpawnCapOfWave(40), 6);
  const AdsConfig& ads = G::gameConfig->adsConfig;
  // Each pair is the player's segment and the entry expected: 5 and -1 lie outside the table and
  // fall back to entry 0. Comparing addresses shows that interstitial() returns the table's own
  // entry and looks the segment up at each call.
  for (const auto [segment, entry] : {std::pair(1, 1), {5, 0}, {-1, 0}}) {
    G::userData->AdData.interstitialSegment = segment;
    EXPECT_EQ(&ads.interstitial(), &ads.interstitialSegments[entry]);
  }
}

class ConfigFetchTest : public DataTest {
 protected:
  // Answers reads from the objects map. An unknown key or another collection marks the handle as
  // failed and yields nothing, so a test takes an object offline by erasing it and changes it by
  // assigning to it.
  struct Storage : SocialHandler {
    Task<std::optional<gameServer::StorageData>> StorageReadObject(RequestHandlePtr handle, std::string collection,
                                                                   std::string key) override {
      if (collection != "config_2.5.0" || !objects.contains(key)) handle->code = SocialStatusCode::Error;
      if (handle->Failed()) co_return std::nullopt;
      gameServer::StorageData data;
      data.set_value(objects[key]);
      co_return data;
    }

    std::map<std::string, std::string> objects = {
        {"onlineConfigHeader", R"({"headers":[{"configName":"onlineConfigAndroid","configId":"first"}]})"},
        {"onlineConfigAndroid", R"({"configId":"first"})"},
        {"fastAndroid", R"({"configId":"fast"})"}};
  };

  // Runs after the storage member has been made, and puts it in place of the plain handler that
  // DataTest installed. The id "default" then tells the fallback apart from anything downloaded.
  ConfigFetchTest() {
    G::gameSupport->socialHandler = storage;
    G::dbService->dbBundle =
        Bundle::FromEntries({{"TextAsset/default_config", Util::CompressData(R"({"configId":"default"})")}});
  }

  // The id that a start of the game ends up with.
  std::string Start() {
    // A new run of the game: the id in memory and the fetcher start afresh, while the preferences
    // keep what earlier calls cached.
    G::gameConfig->configId.clear();
    FirebaseHandler fetcher;
    fetcher.Init(nullptr);
    Await(fetcher.ParseOnlineConfig());
    return G::gameConfig->configId;
  }

  const std::shared_ptr<Storage> storage = std::make_shared<Storage>();
};

TEST_F(ConfigFetchTest, DownloadsOnlyWhenTheHeaderNamesAnotherId) {
  EXPECT_EQ(Start(), "first");
  // The object changes but the header still names "first", so the cached copy is used. Only the
  // header's new id brings the download, and with the storage emptied the cached "second" still
  // serves.
  storage->objects["onlineConfigAndroid"] = R"({"configId":"second"})";
  EXPECT_EQ(Start(), "first");
  storage->objects["onlineConfigHeader"] = R"({"headers":[{"configName":"onlineConfigAndroid","configId":"second"}]})";
  EXPECT_EQ(Start(), "second");
  storage->objects.clear();
  EXPECT_EQ(Start(), "second");
}

TEST_F(ConfigFetchTest, TheExperimentChoosesTheVariantUnlessOverridden) {
  // The experiment's value gets the platform added, "fast" becoming "fastAndroid", and it loads
  // although the header does not list it. The override below gives the full object name and wins
  // over the experiment.
  Zoq::Social()->experiments = {{{.value = R"({"val":"fast"})"}}};
  EXPECT_EQ(Start(), "fast");
  store.SetString("targetConfig", "onlineConfigAndroid");
  store.SetInteger("overrideTargetConfig", 1);
  EXPECT_EQ(Start(), "first");
}

TEST_F(ConfigFetchTest, AnythingMalformedCountsAsNotDownloaded) {
  // The cache is spoilt as well, or it could answer in place of the default. For the same reason
  // the one start that succeeds comes last: it leaves a good configuration in the cache.
  store.SetString("cachedGameConfig", "{oops");
  for (const char* key : {"onlineConfigHeader", "onlineConfigAndroid"}) {
    // Puts the broken text in and keeps the sound one, so that each pass has a single damaged
    // object.
    const std::string sound = std::exchange(storage->objects[key], "{oops");
    EXPECT_EQ(Start(), "default") << key;
    storage->objects[key] = sound;
  }
  Zoq::Social()->experiments = {{{.value = "{oops"}}};
  EXPECT_EQ(Start(), "default");
  Zoq::Social()->experiments.reset();
  EXPECT_EQ(Start(), "first");
}
