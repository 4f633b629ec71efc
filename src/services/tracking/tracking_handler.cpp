/*
 * Sets up analytics for a run of the game and sends attribution events. Init builds the event
 * names and tokens, continues or creates the saved record and reports the session; InitTracking
 * then hands those items and the callbacks to the tracking service and lists the level at which
 * each feature unlocks. After that, Update adds up play time, and the attribution methods send an
 * event and, except for custom events, a Firebase copy. Most of them use trackingData without a
 * null check, so Init has to run before anything else.
 */
#include "services/tracking/tracking_handler.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "platform/settings.h"
#include "services/tracking/tracking_manager.h"

namespace {

// The publisher's kit counts players of these countries first.
const std::vector<std::string> kCountryWhitelist = {"US", "UK", "CA", "AU", "IN", "BR", "FR", "DE"};
constexpr int32_t kWhitelistPriority = 3;

// "LevelComplete_10" gives "level_complete_10", "WatchRewarded15" "watch_rewarded_15" and "IAPPurchase" "iap_purchase":
// a word starts at a capital that follows a small letter or a digit, or that ends a run of capitals, and a closing
// number is a word of its own.
std::string AttributionEventName(AdjustTrackingType type) {
  const std::string name = EnumName(type);
  const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Without a closing number this stays at name.size(), which the loop index never reaches. The 1
  // in D1Retained therefore gets no underscore before it, and the result is d1_retained.
  size_t closingNumber = name.size();
  while (closingNumber > 0 && isDigit(name[closingNumber - 1])) --closingNumber;
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // An underscore already in the name separates the words, so none is added after it:
    // LevelComplete_10 does not get two.
    if (i > 0 && name[i - 1] != '_') {
      const char before = name[i - 1];
      const bool nextIsLower = i + 1 < name.size() && isLower(name[i + 1]);
      // In IAPPurchase the second P follows a capital and stands before a small u, so the break
      // falls there and gives iap_purchase. The A and the first P are followed by capitals and
      // stay in the run.
      if (isUpper(c) && (isLower(before) || isDigit(before) || (isUpper(before) && nextIsLower))) out += '_';
      if (i == closingNumber && !isDigit(before)) out += '_';
    }
    out += static_cast<char>(isUpper(c) ? c - 'A' + 'a' : c);
  }
  // The service knows these two under their first spellings.
  if (out == "purchase_not_verified") return "purchase_notverified";
  // Joins the first two words only: PresetEventComplete1 first becomes preset_event_complete_1 and
  // leaves as presetevent_complete_1.
  if (out.starts_with("preset_event_")) return "presetevent_" + out.substr(std::string("preset_event_").size());
  return out;
}

// The attribution service issues a token for each event; they come with the build's settings.
std::string AttributionToken(const std::string& eventName) {
  // The setting is looked up by the final event name, for example
  // attribution.tokens.level_complete_10, so a change to the naming rules above also changes which
  // token is found.
  return Settings::Text(fmt::format("attribution.tokens.{}", eventName));
}

}  // namespace

bool TrackingHandler::TrackingOn() { return AppConfig::Instance()->isTrackingEnabled; }

// For events whose payload reads game services and player data, which the tracking switch alone
// does not promise to be there.
bool TrackingHandler::TrackingAndGameReady() { return TrackingOn() && G::gameReady; }

void TrackingHandler::RefreshGlobalValues() const {
  if (!TrackingOn()) return;
  AdditionalData global;
  FillPayloadGlobal(global);
}

void TrackingHandler::Init(Ref<Main> inMain) {
  main = inMain;
  gameSupport = G::gameSupport.get();
  lastRecordedTime = 0;
  // In seconds. Update uses it both as the threshold and, cut to a whole number, as the amount
  // added.
  updateTick = 5;
  dtBuff = 0;
  spendGemsCounter = {1, 3, 5, 7, 10, 15, 20};
  sessionCounter = {1, 3, 7, 14, 30, 60, 90};
  iapCounter = {1, 2, 3, 4, 5};

  // Relies on the enum running from 0 without gaps, so that each number is also the index of its
  // item.
  for (int i = 0; i < ToInt(AdjustTrackingType::AdjustTrackingTypeCount); ++i) {
    const auto type = static_cast<AdjustTrackingType>(i);
    const std::string name = AttributionEventName(type);
    InitAdjustTrackingItem(type, name, AttributionToken(name));
  }
  adjustCustomEventToken = Settings::Text("attribution.customEventToken");

  playTimeSessionInSeconds = 0;
  virtualItemCurrency = "gems";

  // G::Load has set the record written with the save that it read, or none.
  if (trackingData) {
    // Only a loaded record needs these two calls; NewTrackingData makes them itself, and repeating
    // them would raise the session number of a new record to 2.
    trackingData->GenerateNewSessionID();
    trackingData->SetStartTime();
  } else {
    trackingData = std::make_shared<TrackingData>(TrackingData::NewTrackingData());
  }

  PublisherAnalytics::SetCountryWhitelist(kCountryWhitelist, kWhitelistPriority);
  // Must follow the block above, because it sends the session ID and number that were just set.
  ReportSession();
  Zoq::Tracking()->InitTrackingId();
}

void TrackingHandler::InitAdjustTrackingItem(AdjustTrackingType type, std::string eventName, std::string token) {
  // The bounds check of at() throws for a type outside the table instead of writing past its end.
  adjustTrackingItems.at(ToInt(type)) = {std::move(eventName), std::move(token)};
}

// The service receives a copy of the items, so Init must have filled them. The callbacks capture
// this, so the handler has to live as long as the service may call them.
void TrackingHandler::InitTracking() {
  Zoq::Tracking()->Init(
      {adjustTrackingItems.begin(), adjustTrackingItems.end()},
      [this](const std::string& name, const std::string& network, const std::string& campaign, const std::string& label,
             const std::string& adId) { OnReceivedAttributionData(name, network, campaign, label, adId); },
      [this] { OnReceivedSupportNotification(); },
      [this](const std::string& header, const std::string& stackTrace) { OnError(header, stackTrace); });

  const GameConfig& config = *G::gameConfig;
  const auto& boosters = G::dbService->db->boosterDBs;
  // Rows are positions in the booster table, so reordering it would give these features other
  // levels. A missing row yields 0 instead of reading past the end.
  const auto boosterUnlock = [&](size_t row) { return row < boosters.size() ? boosters[row].unlocksAfterLevel : 0; };
  const std::map<TrackingFeatureName, std::pair<TrackingFeatureType, int32_t>> table = {
      {TrackingFeatureName::SagaMap, {TrackingFeatureType::Gameplay, 6}},
      {TrackingFeatureName::StationUpgrades, {TrackingFeatureType::Gameplay, 8}},
      {TrackingFeatureName::DailyLogin, {TrackingFeatureType::Saga, config.generalConfig.dailyCalendarUnlockLevel}},
      {TrackingFeatureName::Interstitial,
       {TrackingFeatureType::Monetization, config.adsConfig.interstitial().unlockLevel}},
      {TrackingFeatureName::Wheel,
       {TrackingFeatureType::Monetization, G::lotteryWheelService->GetLotterySettings().unlockLevel}},
      {TrackingFeatureName::CashFrenzy, {TrackingFeatureType::Gameplay, config.dollarDashConfig.unlockLevel}},
      {TrackingFeatureName::Manager,
       {TrackingFeatureType::Gameplay, G::sagaMapService->GetUnlockLevelPremiumManager(true)}},
      {TrackingFeatureName::ManagerTeaser,
       {TrackingFeatureType::Gameplay, G::sagaMapService->GetUnlockLevelPremiumManager(false)}},
      {TrackingFeatureName::DoubleCash, {TrackingFeatureType::Gameplay, boosterUnlock(3)}},
      {TrackingFeatureName::QuickShoes, {TrackingFeatureType::Gameplay, boosterUnlock(1)}},
      {TrackingFeatureName::PremiumService, {TrackingFeatureType::Gameplay, boosterUnlock(2)}},
      {TrackingFeatureName::FreezeTimer, {TrackingFeatureType::Gameplay, 0}},
      {TrackingFeatureName::StreakJourney, {TrackingFeatureType::Gameplay, config.loWinStreakConfig.unlockLevel}},
      {TrackingFeatureName::WeeklyEventsSales, {TrackingFeatureType::Monetization, config.liveEventConfig.unlockLevel}},
      {TrackingFeatureName::MetaDecoration, {TrackingFeatureType::Meta, 0}},
      {TrackingFeatureName::TimeLimitedSpa, {TrackingFeatureType::Saga, config.timeLimitedSpaConfig.unlockLevel}},
      {TrackingFeatureName::SpaPass, {TrackingFeatureType::Saga, 24}},
      {TrackingFeatureName::LikesGoal, {TrackingFeatureType::Gameplay, 0}},
      {TrackingFeatureName::HappinessGoal, {TrackingFeatureType::Gameplay, 0}},
  };
  featureUnlockDictionary.clear();
  for (const auto& [name, entry] : table) {
    // The reported texts come from the enum spellings, so TimeLimitedSpa becomes time_limited_spa.
    featureUnlockDictionary[name] = {.trackingFeatureName = Util::ToSnakeCase(EnumName(name)),
                                     .trackingFeatureType = Util::ToSnakeCase(EnumName(entry.first)),
                                     .unlockAtLevel = entry.second};
  }
  // The table has just been rebuilt with 0 for the likes and happiness goals, so
  // ResolveGoalUnlockLevels must look them up again.
  goalUnlockLevelsResolved = false;
}

// Replaces the 0 placeholders of the two goal features on the first call after InitTracking; later
// calls return at once. A feature without an entry is skipped, not added.
void TrackingHandler::ResolveGoalUnlockLevels() {
  if (goalUnlockLevelsResolved) return;
  goalUnlockLevelsResolved = true;
  for (const auto [feature, winType] : {std::pair{TrackingFeatureName::LikesGoal, WinType::Likes},
                                        {TrackingFeatureName::HappinessGoal, WinType::Happiness}}) {
    if (const auto entry = featureUnlockDictionary.find(feature); entry != featureUnlockDictionary.end()) {
      entry->second.unlockAtLevel = G::sagaMapService->GetUnlockLevelForWinTypeGoal(winType);
    }
  }
}

// Play time grows by one fixed step for every 5 s that the game runs in the foreground. The wall clock is not used
// for the step: the time that passes while the game is paused or closed is not play, and the total must not count
// again what this clock has counted.
void TrackingHandler::Update(float dtSec) {
  // Frame times are gathered until they reach updateTick. One call adds at most one step: a sum of
  // 5.02 counts as 5 and the gathering restarts from 0.
  dtBuff += dtSec;
  if (dtBuff < updateTick) return;
  const auto step = static_cast<int32_t>(updateTick);
  trackingData->playTimeActiveInSeconds += step;
  trackingData->playTimeTotalInSeconds += step;
  playTimeSessionInSeconds += step;
  lastRecordedTime = TrackingData::GetCurrentTime();
  dtBuff = 0;
}

// Makes no tracking check, so that is up to the caller. Only the unnumbered LevelComplete passes
// extraParamValue on; for other types it is ignored. The Firebase copy has the same event name but
// no parameters.
void TrackingHandler::TrackAdjustEvent(AdjustTrackingType adjustTrackingType, const std::string& extraParamValue) {
  const AdjustTrackingItem& item = adjustTrackingItems.at(ToInt(adjustTrackingType));
  AttributionSdk::Event event{.token = item.token, .callbackParameters = {{"env", "prod"}}};
  if (adjustTrackingType == AdjustTrackingType::LevelComplete) {
    event.partnerParameters.emplace_back("level_complete", extraParamValue);
  }
  Zoq::Tracking()->TrackAdjustEvent(item.eventName, event);
  TrackFirebaseEvent_(item.eventName, {});
}

void TrackingHandler::TrackUniqueAdjustEvent(AdjustTrackingType adjustTrackingType) {
  std::vector<std::string>& sent = trackingData->adjustEventSent;
  const std::string name = EnumName(adjustTrackingType);
  if (std::ranges::find(sent, name) != sent.end()) return;
  TrackAdjustEvent(adjustTrackingType, "");
  // Recorded by enum name and only after sending, so a later call, also in another run once the
  // record is saved, finds it and returns.
  sent.push_back(name);
}

void TrackingHandler::TrackFirebaseEvent_(const std::string& eventName, const TextPayload& payload) {
  Zoq::Tracking()->TrackFirebaseEvent(eventName, payload);
  ++trackingData->sendTrackEventOrder;
}

// All custom events share one token and are told apart by evName. The parameters keep their order:
// evName, the payload, then env. No Firebase copy is sent, so sendTrackEventOrder does not change.
void TrackingHandler::TrackAdjustCustomEvent(const std::string& eventName, const TextPayload& payload) {
  AttributionSdk::Event event{.token = adjustCustomEventToken, .callbackParameters = {{"evName", eventName}}};
  for (const auto& [key, value] : payload) event.callbackParameters.emplace_back(key, value);
  event.callbackParameters.emplace_back("env", "prod");
  Zoq::Tracking()->TrackAdjustEvent("custom_event", event);
}

void TrackingHandler::OnReceivedAttributionData(const std::string& name, const std::string& network,
                                                const std::string& campaign, const std::string& label,
                                                const std::string& adId) {
  // Replaces all five values at once, so nothing of an earlier attribution remains; the save that
  // follows writes the new one without waiting for another occasion.
  trackingData->attribution = {name, network, campaign, label, adId};
  G::Save(false);
}

Task<AttributionSdk::Attribution> TrackingHandler::GetAttribution() {
  co_return co_await AttributionSdk::GetAttribution();
}

void TrackingHandler::ReportSession() const {
  if (TrackingOn()) PublisherAnalytics::StartSession(trackingData->sessionID, trackingData->sessionNumber);
}

// Sets the flag without asking whether tracking is on, so the first purchase is remembered either
// way.
void TrackingHandler::TrackIAP(const IAPDataItem& iapData) { trackingData->boughtFirstIAP = true; }
