/*
 * Builds the default catalogue of offers, and can stage a second batch of discounted manager
 * offers to be appended later. Shop offers are written out as tables, while manager packs and
 * bundles are generated from manager ids, a kind and a version. Every offer built here passes
 * through Completed, which gives it an end date and an offerType, so its tiers must be in their
 * final order by then. GetDefault joins the groups into one list in which each offer has its own
 * id. SetOfferToCopy fills offersToCopy, and ApplyOffersToCopy then empties that batch into
 * offers.
 */
#include "offers/config/offer_config.h"

#include <bit>

namespace {

using enum CurrencyType;
using Rewards = std::vector<SerializablePlayerCurrency>;

// The offer must already hold its tiers, because offerType is read from them. An end date set by
// the caller is overwritten, and only the text form is written: ValidUntil is left as it was.
Offer Completed(Offer offer) {
  offer.validUntilDate = "9999-12-31T00:00:00.000Z";
  offer.RefreshOfferType();
  return offer;
}

// The two lists must be different objects, since inserting a vector's own range into itself is
// undefined.
void Append(auto& list, const auto& more) { list.insert(list.end(), more.begin(), more.end()); }

// Each tier carries two Gems rewards that are bounds, not two gifts: the minimum comes first and
// the maximum second, and only their position tells them apart.
std::vector<OfferTier> PiggyBankTiers() {
  struct Piggy {
    const char* productId;
    int minGems, maxGems, discount, startingGems, gemsPerVictory, dynamicTier, icon;
  };
  // The order of the rows matters, since a row's position becomes its TierIdx. The first three
  // rows have dynamicTier 0 and the dynamic ones start at index 3, which is also the default of
  // dynamicPiggyTierStartIndex; a row added before them would call for a change to that setting
  // too.
  static constexpr Piggy kPiggies[] = {
      {"offer21", 300, 400, 33, 0, 25, 0, 0},
      {"offer22", 400, 500, 33, 0, 25, 0, 1},
      {"offer23", 500, 650, 33, 0, 25, 0, 2},
      {"piggybank.dt1.199", 160, 200, 1, 60, 6, 1, 0},
      {"piggybank.dt2.399", 325, 425, 2, 80, 12, 2, 0},
      {"piggybank.dt3.599", 500, 650, 3, 100, 17, 3, 0},
      {"piggybank.dt4.899", 800, 1000, 4, 250, 25, 4, 1},
      {"piggybank.dt5.1299", 1200, 1500, 5, 500, 40, 5, 1},
      {"piggybank.dt6.1999", 1800, 2400, 6, 800, 50, 6, 1},
      {"piggybank.dt7.3499", 3500, 4500, 7, 1000, 100, 7, 2},
      {"piggybank.dt8.6499", 6500, 8500, 8, 2000, 150, 8, 2},
      {"piggybank.dt9.8999", 9000, 12000, 9, 3000, 200, 9, 2},
  };
  std::vector<OfferTier> tiers;
  for (const Piggy& piggy : kPiggies) {
    // Doubled braces come out as single ones in the JSON. TierIdx is taken before the tier is
    // added, so it is the new tier's own index: at piggybank.dt1.199 three tiers are already in
    // the list, which gives TierIdx 3 beside DynamicPiggyTier 1.
    const std::string extraData = fmt::format(
        R"({{"CollectDuration": 86400, "Discount": {}, "StartingGems": {}, "GemsPerVictory": {}, )"
        R"("LastChanceDuration": 3600, "ReappearTimeout": 3600, )"
        R"("TierIdx": {}, "DynamicPiggyTier": {}, "IconTierIdx": {}}})",
        piggy.discount, piggy.startingGems, piggy.gemsPerVictory, tiers.size(), piggy.dynamicTier, piggy.icon);
    tiers.push_back({piggy.productId, {{Gems, piggy.minGems}, {Gems, piggy.maxGems}}, extraData});
  }
  return tiers;
}

// The tiers sold for money stand at indexes 2, 6, 10, 14 and 18, each followed by three that are
// not. ExtraData stays an empty string in all of them, not an empty JSON object.
std::vector<OfferTier> ChainedTiers() {
  return {
      {"", {{BoostAssistantSpeed, 1}}},
      {"", {{BoostStationSpeed, 1}}},
      {"chain_offer_1", {{MoreTime, 2}, {Gems, 300}}},
      {"", {{Coins, 200}}},
      {"", {{RestorePatienceHelper, 2}}},
      {"", {{BoostCoins, 2}}},
      {"chain_offer_2", {{MoreCustomers, 3}, {Gems, 400}}},
      {"", {{Coins, 600}}},
      {"", {{Energy, 2}}},
      {"", {{BoostAssistantSpeed, 2}}},
      {"chain_offer_3", {{BoostCoins, 4}, {Gems, 700}}},
      {"", {{Coins, 12000}}},
      {"", {{BoostStationSpeed, 3}}},
      {"", {{Energy, 3}}},
      {"chain_offer_4", {{Coins, 20000}, {Gems, 1250}}},
      {"", {{MoreTime, 5}}},
      {"", {{RestorePatienceHelper, 5}}},
      {"", {{BoostAssistantSpeed, 5}}},
      {"chain_offer_5", {{MoreCustomers, 7}, {Gems, 300}}},
      {"", {{Coins, 2000}}},
      {"", {{Energy, 7}}},
      {"", {{BoostCoins, 7}}},
  };
}

std::vector<OfferTier> ProgressiveNoAdsTiers() {
  return {
      {"noadsprog1.699", {{TemporaryNoAdsToken, 2592000}, {Gems, 100}, {InfiniteEnergy, 900}}, R"({"Discount":0})"},
      {"noadsprog2.399", {{TemporaryNoAdsToken, 1209600}, {Gems, 100}, {InfiniteEnergy, 900}}, R"({"Discount":0})"},
      {"noadsprog3.199",
       {{TemporaryNoAdsToken, 1209600},
        {Gems, 200},
        {InfiniteEnergy, 900},
        {BoostAssistantSpeed, 1},
        {BoostStationSpeed, 1}},
       R"({"Discount":50})"},
      {"noadsprog4.699",
       {{TemporaryNoAdsToken, 2592000},
        {Gems, 200},
        {InfiniteEnergy, 900},
        {BoostAssistantSpeed, 1},
        {BoostStationSpeed, 1}},
       R"({"Discount":0})"},
      {"noadsprog_renew.699", {{TemporaryNoAdsToken, 3196800}}, R"({"Discount":50})"},
  };
}

std::vector<OfferTier> TimeLimitedSpaTiers() {
  // The parentheses choose the constructors that take a count: seven entries of 5 Gems in a tier,
  // and five copies of that tier. All five share one product id, so only their position tells them
  // apart.
  return std::vector(5, OfferTier{"tls_iap1.199", Rewards(7, {Gems, 5}), R"({"Discount":0})"});
}

// Offers that leave out durationSecond or unlockLevel keep the default of 0. The 172800 seconds
// given to three of them are two days.
std::vector<Offer> ShopOffers() {
  return {
      Completed(
          {.Id = 143,
           .Version = 1,
           .Tiers = {{"offer04",
                      {{Gems, 3400}, {BoostAssistantSpeed, 6}, {BoostCoins, 6}, {MoreTime, 7}, {MoreCustomers, 7}},
                      "{}"}},
           .ExtraData = R"({"Type": 1, "Theme": "pack04", "OfferValue": 0, "DisplayType": 1})",
           .productNameCopy = "Popup_Store_SpaPass_MegaPack_Title"}),
      Completed({.Id = 140,
                 .Version = 12,
                 .Tiers = {{"offer01",
                            {{Gems, 100},
                             {BoostAssistantSpeed, 1},
                             {BoostStationSpeed, 1},
                             {BoostCoins, 1},
                             {RestorePatienceHelper, 1}},
                            "{}"}},
                 .ExtraData = R"({"Type": 1, "Theme": "pack01", "OfferValue": 0, "DisplayType": 1})",
                 .productNameCopy = "Popup_Store_SpaPass_BeginnerPack_Title"}),
      Completed(
          {.Id = 144,
           .Version = 123,
           .Tiers = {{"offer05",
                      {{Gems, 7000}, {BoostAssistantSpeed, 7}, {BoostCoins, 7}, {MoreTime, 11}, {MoreCustomers, 11}},
                      "{}"}},
           .ExtraData = R"({"Type": 1, "Theme": "pack05", "OfferValue": 1, "DisplayType": 1})",
           .productNameCopy = "Popup_Store_SpaPass_PremiumPack_Title"}),
      Completed(
          {.Id = 142,
           .Version = 1234,
           .Tiers = {{"offer03",
                      {{Gems, 1300}, {BoostAssistantSpeed, 3}, {BoostCoins, 3}, {MoreTime, 4}, {MoreCustomers, 4}},
                      "{}"}},
           .ExtraData = R"({"Type": 1, "Theme": "pack03", "OfferValue": 2, "DisplayType": 1})",
           .productNameCopy = "Popup_Store_SpaPass_SuperPack_Title"}),
      Completed(
          {.Id = 180,
           .Version = 12345,
           .Tiers = {{"wellnesspack.01099",
                      {{Gems, 500}, {Coins, 15000}, {MoreCustomers, 4}, {RestorePatienceHelper, 4}, {BoostCoins, 4}},
                      R"({"Discount":66.6,"MaxPurchases":1})"}},
           .ExtraData = R"({"Type": 2, "Theme": "wellness", "DisplayType": 2, "ShowDuration": true})",
           .durationSecond = 172800,
           .unlockLevel = 20,
           .productNameCopy = "Popup_IAP_StarterPack_Title",
           .tagCopy = "Popup_IAP_StarterPack_Tag"}),
      Completed({.Id = 181,
                 .Version = 12345,
                 .Tiers = {{"offer08",
                            {{Gems, 160},
                             {Coins, 5500},
                             {BoostAssistantSpeed, 1},
                             {BoostCoins, 1},
                             {MoreTime, 1},
                             {RestorePatienceHelper, 1}},
                            R"({"Discount":40,"MaxPurchases":1})"}},
                 .ExtraData = R"({"Type": 2, "Theme": "luxury", "DisplayType": 2, "ShowDuration": true})",
                 .durationSecond = 172800,
                 .unlockLevel = 20,
                 .productNameCopy = "Popup_IAP_LuxuryPack_Title"}),
      Completed(
          {.Id = 182,
           .Version = 12345,
           .Tiers = {{"starterpack.0399",
                      {{Gems, 500}, {Coins, 15000}, {MoreCustomers, 4}, {RestorePatienceHelper, 4}, {BoostCoins, 4}},
                      R"({"Discount":11.1,"MaxPurchases":1})"}},
           .ExtraData = R"({"Type": 14, "Theme": "newstarter", "DisplayType": 2, "ShowDuration": true})",
           .durationSecond = 172800,
           .unlockLevel = 30,
           .productNameCopy = "Popup_IAP_NewStarterOffer_Title"}),
      Completed({.Id = 141,
                 .Version = 123456,
                 .Tiers = {{"offer02",
                            {{Gems, 600}, {BoostAssistantSpeed, 1}, {BoostCoins, 1}, {MoreTime, 1}, {MoreCustomers, 1}},
                            R"({"Discount":60})"}},
                 .ExtraData = R"({"Type": 1, "Theme": "pack02", "OfferValue": 0, "DisplayType": 5})",
                 .productNameCopy = "Popup_Store_SpaPass_SpaPack_Title"}),
      Completed({.Id = 813,
                 .Version = 1234567,
                 .Tiers = {{"offer06", {{NoAdsToken, 1}, {Gems, 100}, {InfiniteEnergy, 7200}}, R"({"Discount":0})"}},
                 .ExtraData = R"({"Type": 7, "Theme": "ads", "DisplayType": 5})",
                 .unlockLevel = 13,
                 .productNameCopy = "Popup_Store_SpaPass_NoAdPack_Desc"}),
      Completed({.Id = 814,
                 .Version = 1234567,
                 .Tiers = PiggyBankTiers(),
                 .ExtraData = R"({"Type": 4, "Theme": "piggy", "DisplayType": 2})",
                 .unlockLevel = 30}),
  };
}

// The length of seven days, 604800 seconds, is written twice, in OfferDuration inside the JSON and
// in durationSecond, so a change to one needs the same change to the other.
Offer ChainedOffer() {
  return Completed({.Id = 909,
                    .Version = 118,
                    .Tiers = ChainedTiers(),
                    .ExtraData = R"({"Type": 10,"DisplayType": 1,"SubLevelUnlock": 1,"OfferDuration": 604800,)"
                                 R"("RecurrenceValue": 99,"ConversionTier": 2,"ConversionRecurrencePeriod": 5})",
                    .durationSecond = 604800,
                    .unlockLevel = 41});
}

Offer TemporaryNoAdsOffer() {
  return Completed(
      {.Id = 982,
       .Version = 1115,
       .Tiers = {{"tempnoads.01199", {{TemporaryNoAdsToken, 2592000}, {Gems, 400}, {Energy, 2}}, R"({"Discount":0})"}},
       .ExtraData = R"({"Type": 13, "Theme": "ads", "DisplayType": 5})",
       .unlockLevel = 13,
       .productNameCopy = "Popup_Store_SpaPass_NoAdPack_Desc"});
}

Offer ProgressiveNoAdsOffer() {
  return Completed({.Id = 986,
                    .Version = 1121,
                    .Tiers = ProgressiveNoAdsTiers(),
                    .ExtraData = R"({"Type": 16, "Theme": "ads", "DisplayType": 5})",
                    .unlockLevel = 13});
}

Offer TimeLimitedSpaOffer() {
  return Completed({.Id = 991,
                    .Version = 1121,
                    .Tiers = TimeLimitedSpaTiers(),
                    .ExtraData = R"({"Type": 17, "Theme": "tls_offer", "DisplayType": 2})"});
}

// The two flags are independent. Between them they choose a manager offer's product ids, and each
// also has effects of its own: isTLS on the rewards and a pack's unlock level, isDiscounted on the
// theme.
struct ManagerOfferKind {
  bool isTLS;
  bool isDiscounted;
};

constexpr ManagerOfferKind kRegular{false, false}, kDiscounted{false, true}, kTls{true, false},
    kTlsDiscounted{true, true};
constexpr int kDiscountedVersion = 250;
// Takes the place of the level table for a TLS pack, whichever manager it holds.
constexpr int kTlsManagerUnlockLevel = 11;
// By manager id - 1.
constexpr int kManagerUnlockLevels[] = {26,  48,  70,  111, 151, 190, 233, 272, 312,
                                        362, 422, 482, 543, 603, 662, 726, 786};

Rewards ManagerExtras() { return {{Coins, 400}, {Gems, 400}}; }

// For kinds that are not TLS, manager must be 1 to 17, because the level table is indexed without
// a check: manager 4 reads entry 3, level 111. A TLS kind does not touch the table.
Offer ManagerPack(int id, int version, int manager, ManagerOfferKind kind) {
  const int unlockLevel = kind.isTLS ? kTlsManagerUnlockLevel : kManagerUnlockLevels[manager - 1];
  return OfferConfig::GeneratePremiummanagerPackOfferConfig(id, version, unlockLevel, manager, ManagerExtras(),
                                                            kind.isTLS, kind.isDiscounted);
}

// Consecutive offer ids for consecutive managers.
std::vector<Offer> ManagerPacks(int firstId, int version, int firstManager, int lastManager, ManagerOfferKind kind) {
  std::vector<Offer> offers;
  for (int manager = firstManager; manager <= lastManager; ++manager) {
    // With firstId 975 and managers 9 to 15, manager 9 gets id 975 and manager 15 gets 981. The
    // whole run of ids has to be free in the catalogue.
    offers.push_back(ManagerPack(firstId + manager - firstManager, version, manager, kind));
  }
  return offers;
}

// The managers of each saga map are bundled together.
constexpr int kManagerGroupCount = 4;

Offer ManagerBundle(int id, int version, int group, ManagerOfferKind kind) {
  // The group must be 0 to 3. Managers 16 and 17 are in no bundle and are sold only in packs of
  // their own.
  const std::vector<int> groups[kManagerGroupCount] = {{1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}};
  // These are the levels at which managers 1 and 4 unlock in the table above. The last two groups
  // also open at 111, well before the packs of their first managers, 8 and 12, at 272 and 482.
  const int unlockLevel = group == 0 ? 26 : 111;
  return OfferConfig::GeneratePremiumManagerBundleOfferConfig(id, version, unlockLevel, groups[group], ManagerExtras(),
                                                              kind.isTLS, kind.isDiscounted);
}

std::vector<Offer> ManagerBundles(int firstId, int version, ManagerOfferKind kind) {
  std::vector<Offer> offers;
  for (int group = 0; group < kManagerGroupCount; ++group)
    offers.push_back(ManagerBundle(firstId + group, version, group, kind));
  return offers;
}

// The ids run without a gap from 994 to 1019: 17 packs, one TLS pack at 1011, then two sets of
// four bundles. Making any part longer would run into the ids of the next.
std::vector<Offer> DiscountedManagerOffers() {
  std::vector<Offer> offers = ManagerPacks(994, kDiscountedVersion, 1, 17, kDiscounted);
  offers.push_back(ManagerPack(1011, kDiscountedVersion, 1, kTlsDiscounted));
  Append(offers, ManagerBundles(1012, kDiscountedVersion, kDiscounted));
  Append(offers, ManagerBundles(1016, kDiscountedVersion, kTlsDiscounted));
  return offers;
}

// The occasion type goes into the JSON as a bare number and the theme as a quoted string. The
// theme depends on the discount alone, so TLS offers share it with the regular ones.
std::string ManagerExtraData(int occasionType, bool isDiscounted) {
  return fmt::format(R"({{"Type": {},"Theme": "{}","DisplayType": 5}})", occasionType,
                     isDiscounted ? "premiumManagerDiscounted" : "premiumManager");
}

std::string BundleProductId(int managerCount, bool isTLS, bool isDiscounted) {
  // By manager count from 2: regular, discounted, time-limited spa, and both.
  static constexpr const char* kProducts[][4] = {
      {"offer15", "discoffer5", "tlscombo2.1199", "tls_discoffer4"},
      {"offer14", "discoffer4", "tlscombo3.1499", "tls_discoffer3"},
      {"offer13", "discoffer3", "tlscombo4.1699", "tls_discoffer2"},
  };
  // A count below 2 wraps round to a huge unsigned row, so the single check on the next line
  // rejects counts that are too small as well as too large.
  const size_t row = managerCount - 2;
  // The flags act as two bits of the column: three managers, TLS and not discounted, give row 1
  // and column 2, "tlscombo3.1499". For a count outside 2 to 4 the result is empty, which marks a
  // tier as not sold for money.
  return row < std::size(kProducts) ? kProducts[row][2 * isTLS + isDiscounted] : "";
}

}  // namespace

// The ids of the manager packs are not one run, so the packs are added in pieces: 901 to 907, 908,
// 975 to 981, and 992 to 993 for managers 16 and 17. The ids between them belong to other offers,
// so a new offer needs an id outside all these ranges.
OfferConfig OfferConfig::GetDefault() {
  std::vector<Offer> offers = ShopOffers();
  Append(offers, ManagerPacks(901, 113, 1, 7, kRegular));
  offers.push_back(ManagerPack(908, 115, 8, kRegular));
  Append(offers, ManagerPacks(975, 115, 9, 15, kRegular));
  offers.insert(offers.end(),
                {ChainedOffer(), ManagerBundle(910, 118, 0, kRegular), ManagerBundle(911, 118, 1, kRegular),
                 ManagerBundle(983, 118, 2, kRegular), ManagerBundle(984, 1115, 3, kRegular), TemporaryNoAdsOffer(),
                 ManagerPack(985, 1117, 1, kTls), ProgressiveNoAdsOffer()});
  Append(offers, ManagerBundles(987, 1121, kTls));
  offers.push_back(TimeLimitedSpaOffer());
  Append(offers, ManagerPacks(992, 115, 16, 17, kRegular));
  // The discounted offers are already part of the default catalogue, so offersToCopy is left empty
  // here and staging is meant for a catalogue that lacks them.
  Append(offers, DiscountedManagerOffers());
  return {.offers = std::move(offers)};
}

// Makes three tiers in a fixed order: the manager for gems, the manager for money, and the pack.
// The first has no product id, so offerType becomes that of the second, for example
// "premium_manager_a" for a regular offer.
Offer OfferConfig::GeneratePremiummanagerPackOfferConfig(int64_t id, int64_t version, int unlockLevel, int managerId,
                                                         const Rewards& additionalRewards, bool isTLS,
                                                         bool isDiscounted) {
  constexpr int kManagerOccasion = 9, kTlsManagerOccasion = 15;
  constexpr char kUnlimited[] = R"({"MaxPurchases":999})";
  const char* aloneId = isDiscounted ? "discoffer1" : "premium_manager_a";
  const char* packId = isDiscounted ? "discoffer2" : "manager_pack_a";
  // In a TLS offer both paid tiers get the same product id, so the id alone does not say whether
  // the manager was bought alone or in the pack.
  if (isTLS) aloneId = packId = isDiscounted ? "tls_discoffer1" : "manager_pack";

  const SerializablePlayerCurrency manager{isTLS ? PremiumManagerTLS : PremiumManager, 1, managerId};
  Rewards pack = additionalRewards;
  // The manager goes after the additional rewards, so in the pack it is the last item, while in
  // the other two tiers it is the only one.
  pack.push_back(manager);
  return Completed({.Id = id,
                    .Version = version,
                    .Tiers = {{"", {manager}, R"({"MaxPurchases":999,"TierCost":300})"},
                              {aloneId, {manager}, kUnlimited},
                              {packId, pack, kUnlimited}},
                    .ExtraData = ManagerExtraData(isTLS ? kTlsManagerOccasion : kManagerOccasion, isDiscounted),
                    .unlockLevel = unlockLevel});
}

// Walks through the subsets of the managers as bit masks and turns each one with at least two
// managers into a tier. Three managers give 4 tiers and four give 11. With fewer than two there
// are no tiers and offerType is empty; with more than four, the larger combinations get no product
// id.
Offer OfferConfig::GeneratePremiumManagerBundleOfferConfig(int64_t id, int64_t version, int unlockLevel,
                                                           const std::vector<int>& managerIds,
                                                           const Rewards& additionalRewards, bool isTLS,
                                                           bool isDiscounted) {
  constexpr int kBundleOccasion = 11;
  const size_t count = managerIds.size();
  std::vector<OfferTier> tiers;
  // The highest bit stands for the first manager.
  for (unsigned mask = (1u << count) - 1; mask > 0; --mask) {
    if (std::popcount(mask) < 2) continue;
    Rewards items;
    for (size_t i = 0; i < count; ++i) {
      // With managers 1, 2, 3 and mask 6, binary 110, the shifts are 2, 1 and 0 for i from 0 to 2;
      // the bits read 1, 1, 0, so managers 1 and 2 are added.
      if (mask >> (count - 1 - i) & 1) items.push_back({PremiumManager, 1, managerIds[i]});
    }
    // The TLS manager comes on top of the chosen ones and is not counted for the product id: a TLS
    // bundle of three managers holds four manager items but still uses the row for three.
    if (isTLS) items.push_back({PremiumManagerTLS, 1, 1});
    Append(items, additionalRewards);
    tiers.push_back(
        {BundleProductId(std::popcount(mask), isTLS, isDiscounted), items, R"({"Discount":66,"MaxPurchases":1})"});
  }
  // Every tier has the same number of extra items, so comparing item counts compares manager
  // counts. Counting masks down is not enough with four managers: mask 12 has two managers but
  // comes before mask 11 with three. The stable sort keeps the mask order among equals, and it has
  // to run before Completed, which takes offerType from the first tier sold.
  std::ranges::stable_sort(tiers, std::greater(), [](const OfferTier& tier) { return tier.Items.size(); });
  return Completed({.Id = id,
                    .Version = version,
                    .Tiers = std::move(tiers),
                    .ExtraData = ManagerExtraData(kBundleOccasion, isDiscounted),
                    .unlockLevel = unlockLevel});
}

// Needed after the tiers of offers have changed, since offerType is a stored copy and does not
// follow them. Any earlier value is replaced.
void OfferConfig::RefreshOffers() {
  for (Offer& offer : offers) offer.RefreshOfferType();
}

// Replaces whatever was staged, so calling it twice does not double the batch.
void OfferConfig::SetOfferToCopy() { offersToCopy = DiscountedManagerOffers(); }

// The exchange leaves offersToCopy empty, so a second call adds nothing. Ids already in the
// catalogue are not checked: applied to the result of GetDefault, the staged batch would put 994
// to 1019 in the list twice.
void OfferConfig::ApplyOffersToCopy() { Append(offers, std::exchange(offersToCopy, {})); }
