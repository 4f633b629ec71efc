/*
 * Builds the default advert settings and picks the interstitial rules that apply to the player.
 * The defaults nest: DefaultTenure fills one pacing row, InterstitialConfig gathers four of them,
 * and AdsConfig holds two such segments. At run time interstitial() chooses among the segments by
 * the number in the save.
 */
#include "data/config/ads_config.h"

#include "app/g.h"
#include "data/config/short_id.h"
#include "data/save/user_data.h"

namespace {

constexpr int kTenureCount = 4;

InterstitialTenureConfig DefaultTenure(int tenure) {
  // Picks the column of one tenure: tenure 1 takes 345600 seconds, four days. An index outside 0
  // to 3 makes at() throw.
  const auto byTenure = [tenure](std::array<int32_t, kTenureCount> values) { return values.at(tenure); };
  return {
      .tenureId = NewShortId(),
      .maxTenureInSeconds = byTenure({172800, 345600, 691200, 999999999}),
      .toShowS1LevelAttempt = 3,
      .toShowS1TimeInSeconds = byTenure({240, 240, 300, 240}),
      .toShowSXLevelAttempt = byTenure({3, 3, 3, 2}),
      .toShowSXTimeInSeconds = byTenure({240, 240, 240, 1800}),
      .winCooldownInSeconds = byTenure({240, 210, 210, 120}),
      .loseCooldownInSeconds = byTenure({300, 300, 270, 240}),
      .cooldownIncrementInSeconds = byTenure({10, 15, 10, 10}),
      .cooldownIncrementMax = byTenure({60, 60, 60, 30}),
      .rvEngagerCount = byTenure({4, 4, 5, 5}),
      .rvEngagerExtraCooldownAfterWinLoseInSeconds = byTenure({30, 30, 30, 20}),
      .rvExtraCooldownAfterRVInSeconds = byTenure({90, 90, 60, 30}),
      .rvExtraCooldownMinInSeconds = byTenure({90, 90, 45, 30}),
      .rvWhaleCount1Day = byTenure({10, 8, 8, 10}),
      .rvWhaleCount3Day = byTenure({15, 12, 15, 17}),
      .rvExtraMax = 90,
      .iapExtraCooldownInSeconds = 600,
      .iapExtraMax = 300,
      .ltvStop = 20.0,
  };
}

}  // namespace

InterstitialConfig InterstitialConfig::GetDefault() {
  InterstitialConfig config;
  // Rows go in by rising maximum because the first that fits applies. A player three days in
  // (259200 seconds) passes over 172800 and gets 345600; the last row's 999999999 catches the
  // rest.
  for (int tenure = 0; tenure < kTenureCount; ++tenure) config.tenures.push_back(DefaultTenure(tenure));
  return config;
}

AdsConfig AdsConfig::GetDefault() {
  // Both segments start with equal numbers, though their tenure ids come from separate NewShortId
  // calls. The country rows point at them by position: US at 0, ID at 1.
  return {.rv = RVConfig::GetDefault(),
          .interstitialSegments = {InterstitialConfig::GetDefault(), InterstitialConfig::GetDefault()},
          .interstitialCountryConfigs = {{{"US"}, 0}, {{"ID"}, 1}}};
}

const InterstitialConfig& AdsConfig::interstitial() const {
  const int segment = G::userData->AdData.interstitialSegment;
  const bool known = segment >= 0 && segment < std::ssize(interstitialSegments);
  // A saved segment out of range falls back to the first, so the list must hold at least one entry
  // or at() throws.
  return interstitialSegments.at(known ? segment : 0);
}

ProgressiveNoAdsConfig ProgressiveNoAdsConfig::GetDefault() {
  // Values read tier, duration, timer, discount tag: {1, 86400, true, 1} is tier 1 for one day,
  // with the timer and tag 1. useProgressiveSystem is not set here and stays false.
  return {.renewalViewConfig = {4, 172800, false, 0},
          .progressionConfigs = {
              {0, 216000, false, 0},
              {1, 86400, true, 1},
              {0, 43200, false, 0},
              {2, 172800, true, 2},
              {3, 0, false, 0},
          }};
}
