/*
 * Turns typed game events into JSON objects and passes each to AnalyticsSink under one kit name.
 * Most event functions only build their own fields and hand them to Send, which adds the event
 * name and the additional data; the mission functions reach Send through SendMission, which adds
 * the mission's description. Separately, a set of global values is held in memory, and its setters
 * compare against it, so that a repeated value writes nothing. Session starts and global value
 * lines go straight to the sink and carry no additional data.
 */
#include "platform/sdk/publisher_analytics.h"

#include "engine/core/frame.h"
#include "platform/sdk/analytics_sink.h"

namespace PublisherAnalytics {
namespace {

constexpr const char* kKit = "publisher";

// The last values set, against which the setters compare. Since it starts from the defaults, a
// first call that sets a default, such as two zero balances, writes no line.
GlobalValues globals;
const ResetHook kReset = ResetHook::For(globals);

// Keeps the order of the entries and does not merge equal names. An empty vector gives an empty
// array.
Json EntriesJson(const std::vector<ProductEntry>& entries) {
  Json list = Json::Array();
  for (const ProductEntry& entry : entries) {
    list.Append(Json::Map({{"name", Json(entry.name)}, {"type", Json(entry.type)}, {"amount", Json(entry.amount)}}));
  }
  return list;
}

// The items and virtual_currencies keys are present even when their lists are empty, while
// real_currency appears only when the product has one, so whoever reads the file must test for
// that key.
Json ProductJson(const Product& product) {
  Json json = Json::Map(
      {{"items", EntriesJson(product.items)}, {"virtual_currencies", EntriesJson(product.virtualCurrencies)}});
  if (product.realCurrency) {
    json.Set("real_currency", Json::Map({{"iso_code", Json(product.realCurrency->isoCode)},
                                         {"amount", Json(product.realCurrency->amount)}}));
  }
  return json;
}

// A missing reward gives a default Json value, as Optional does below, so the caller's map keeps
// its reward key either way.
Json RewardJson(const std::optional<Reward>& reward) {
  if (!reward) return Json();
  return Json::Map({{"name", Json(reward->name)}, {"product", ProductJson(reward->product)}});
}

Json Optional(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }
// The test is for presence, not for the value: an attempt or level of 0 is still written as the
// number 0.
Json Optional(std::optional<int32_t> number) { return number ? Json(*number) : Json(); }

Json MissionFields(const Mission& mission) {
  return Json::Map({{"is_tutorial", Json(mission.isTutorial)},
                    {"mission_type", Json(mission.type)},
                    {"mission_name", Json(mission.name)},
                    {"mission_id", Json(mission.id)}});
}

void Send(const std::string& event, Json fields, const AdditionalData& data) {
  Json line = Json::Map({{"event", Json(event)}});
  // The fields land on the same level as "event", "data" and the sink's own "kit" and "time", so a
  // new event must not use one of those four names for a field.
  for (const auto& [key, value] : fields.AsMembers()) line.Set(key, value);
  // Nested under its own key instead of merged, so a name chosen in the additional data cannot
  // clash with a field of the event. The key is set for each event sent this way, even when the
  // caller passes empty data.
  line.Set("data", data.ToTypedJson());
  AnalyticsSink::Write(kKit, std::move(line));
}

// Gives the mission events the same four mission keys, then adds what is particular to the event.
// Both sets share one map, so the keys in "more" have to differ from those of MissionFields, as
// mission_attempt does from mission_id.
void SendMission(const std::string& event, const Mission& mission, Json more, const AdditionalData& data) {
  Json fields = MissionFields(mission);
  for (const auto& [key, value] : more.AsMembers()) fields.Set(key, value);
  Send(event, std::move(fields), data);
}

// Writes the whole set, not only the value that changed, so the newest such line gives the full
// state without reading earlier ones. It reads globals directly, so a setter has to store its new
// values before calling it.
void SendGlobals() {
  Json list = Json::Array();
  for (const std::string& country : globals.countryWhitelist) list.Append(Json(country));
  AnalyticsSink::Write(kKit, Json::Map({{"event", Json("global_values")},
                                        {"in_tutorial", Json(globals.inTutorial)},
                                        {"tracked_mission", Json(globals.trackedMission)},
                                        {"soft_balance", Json(globals.softBalance)},
                                        {"hard_balance", Json(globals.hardBalance)},
                                        {"build_version", Json(globals.buildVersion)},
                                        {"country_whitelist", list},
                                        {"whitelist_priority", Json(globals.whitelistPriority)}}));
}

// The kit uploads its global values with the next event; the file notes them only when they change, so that the
// payload refreshes that many events make do not fill it.
template <class T>
void Change(T& field, T value) {
  if (field == value) return;
  // The assignment comes first because SendGlobals takes no argument and reads globals. For the
  // same reason the field passed in has to be a member of globals, or the line would not show the
  // change.
  field = std::move(value);
  SendGlobals();
}

// The switch has no default case, so a compiler that checks switches over enums can point out a
// new enumerator without a name. The return after it covers a value outside the enumerators.
std::string AdvertEventName(AdvertEvent event) {
  switch (event) {
    case AdvertEvent::InterstitialShown: return "interstitial_shown";
    case AdvertEvent::InterstitialClicked: return "interstitial_clicked";
    case AdvertEvent::RewardedShown: return "rewarded_video_shown";
    case AdvertEvent::RewardedStarted: return "rewarded_video_started";
    case AdvertEvent::RewardedClicked: return "rewarded_video_clicked";
  }
  return "advert";
}

std::string ReceiptName(ReceiptStatus status) {
  switch (status) {
    case ReceiptStatus::NoValidation: return "no_validation";
    case ReceiptStatus::Valid: return "valid";
    case ReceiptStatus::Invalid: return "invalid";
  }
  // A value outside the enumerators reads as a receipt that was not checked, never as a valid one.
  return "no_validation";
}

}  // namespace

void MissionStarted(const Mission& mission, std::optional<int32_t> attempt, const AdditionalData& data) {
  SendMission("mission_started", mission, Json::Map({{"mission_attempt", Optional(attempt)}}), data);
}

// The reward and the step name are independent of each other and either may be absent; their keys
// are written all the same.
void MissionStep(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt, const AdditionalData& data,
                 const std::optional<Reward>& reward, const std::optional<std::string>& stepName) {
  SendMission("mission_step", mission,
              Json::Map({{"user_score", Json(userScore)},
                         {"mission_attempt", Optional(attempt)},
                         {"reward", RewardJson(reward)},
                         {"step_name", Optional(stepName)}}),
              data);
}

void MissionCompleted(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt,
                      const AdditionalData& data, const std::optional<Reward>& reward) {
  SendMission(
      "mission_completed", mission,
      Json::Map(
          {{"user_score", Json(userScore)}, {"mission_attempt", Optional(attempt)}, {"reward", RewardJson(reward)}}),
      data);
}

// Carries a reason where MissionCompleted carries a reward; the score and attempt are reported in
// the same form, so the two outcomes can be compared.
void MissionFailed(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt,
                   const AdditionalData& data, const std::optional<std::string>& failReason) {
  SendMission("mission_failed", mission,
              Json::Map({{"user_score", Json(userScore)},
                         {"mission_attempt", Optional(attempt)},
                         {"fail_reason", Optional(failReason)}}),
              data);
}

void MissionAbandoned(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt,
                      const AdditionalData& data) {
  SendMission("mission_abandoned", mission,
              Json::Map({{"user_score", Json(userScore)}, {"mission_attempt", Optional(attempt)}}), data);
}

// Goes to Send directly, as it receives separate texts and not a Mission. Its line therefore has
// no is_tutorial key, and its attempt is a plain number that cannot be absent.
void PowerUpUsed(const std::string& missionId, const std::string& missionType, int32_t missionAttempt,
                 const std::string& powerUpName, const std::string& missionName, const AdditionalData& data) {
  Send("power_up_used",
       Json::Map({{"mission_id", Json(missionId)},
                  {"mission_type", Json(missionType)},
                  {"mission_attempt", Json(missionAttempt)},
                  {"power_up_name", Json(powerUpName)},
                  {"mission_name", Json(missionName)}}),
       data);
}

// One line describes both sides of an exchange. Paying 50 of a virtual currency for one item puts
// an entry with amount 50 under spent.virtual_currencies and the item under received.items. A side
// where nothing changed hands is an empty Product, written as two empty arrays.
void EconomyEvent(const std::string& purchaseName, const Product& spent, const Product& received,
                  const std::string& purchaseLocation, const std::optional<std::string>& productId,
                  const std::optional<std::string>& transactionId, const AdditionalData& data, ReceiptStatus status) {
  Send("economy",
       Json::Map({{"purchase_name", Json(purchaseName)},
                  {"spent", ProductJson(spent)},
                  {"received", ProductJson(received)},
                  {"purchase_location", Json(purchaseLocation)},
                  {"product_id", Optional(productId)},
                  {"transaction_id", Optional(transactionId)},
                  {"receipt_status", Json(ReceiptName(status))}}),
       data);
}

void UiInteraction(const std::optional<std::string>& action, const std::optional<std::string>& name,
                   const std::optional<std::string>& location, const std::optional<std::string>& type,
                   const AdditionalData& data) {
  // Each of the four texts may be absent, and the line has the same four keys whichever of them
  // are given.
  Send("ui_interaction",
       Json::Map({{"ui_action", Optional(action)},
                  {"ui_name", Optional(name)},
                  {"ui_location", Optional(location)},
                  {"ui_type", Optional(type)}}),
       data);
}

void ProductViewed(const std::string& productId, const std::string& productName, const AdditionalData& data) {
  Send("product_viewed", Json::Map({{"product_id", Json(productId)}, {"product_name", Json(productName)}}), data);
}

void ShopEntered(const std::string& shopName, const std::string& shopId, const std::string& shopType,
                 const AdditionalData& data) {
  Send("shop_entered",
       Json::Map({{"shop_name", Json(shopName)}, {"shop_id", Json(shopId)}, {"shop_type", Json(shopType)}}), data);
}

void FeatureUnlocked(const std::string& featureName, const std::string& featureType, const AdditionalData& data) {
  Send("feature_unlocked", Json::Map({{"feature_name", Json(featureName)}, {"feature_type", Json(featureType)}}), data);
}

void AbCohort(const std::string& experimentName, const std::string& experimentCohort, const AdditionalData& data) {
  Send("ab_cohort",
       Json::Map({{"experiment_name", Json(experimentName)}, {"experiment_cohort", Json(experimentCohort)}}), data);
}

// The empty braces make a default AdditionalData, from which Send still fills the data key.
void GameStart() { Send("game_start", Json::Map(), {}); }

// The enumerator picks the event name, so the advert events in the enum share one set of fields.
// Collecting a reward has its own function because it also carries what was paid.
void Advert(AdvertEvent event, const std::string& placement, const std::string& network, std::optional<int32_t> level,
            const AdditionalData& data) {
  Send(AdvertEventName(event),
       Json::Map({{"placement", Json(placement)}, {"network", Json(network)}, {"level", Optional(level)}}), data);
}

void RewardedCollected(const std::string& placement, const Reward& reward, std::optional<int32_t> level,
                       const AdditionalData& data) {
  // The plain Reward converts to an optional that holds a value, so RewardJson writes a name and
  // product here in every case, even if the name is empty.
  Send("rewarded_video_collected",
       Json::Map({{"placement", Json(placement)}, {"reward", RewardJson(reward)}, {"level", Optional(level)}}), data);
}

// The id and number are written once and not stored, so later lines do not repeat them.
void StartSession(const std::string& sessionId, int32_t sessionNumber) {
  AnalyticsSink::Write(kKit, Json::Map({{"event", Json("session_start")},
                                        {"session_id", Json(sessionId)},
                                        {"session_number", Json(sessionNumber)}}));
}

void SetTutorialState(bool inTutorial, const std::string& trackedMission) {
  // Both values are compared before either is stored, so changing the two together writes one
  // line; two calls of Change would write two, the first with a mix of old and new.
  if (globals.inTutorial == inTutorial && globals.trackedMission == trackedMission) return;
  globals.inTutorial = inTutorial;
  globals.trackedMission = trackedMission;
  SendGlobals();
}

void SetCurrencyBalances(int64_t soft, int64_t hard) {
  // Going from 100 soft and 5 hard to 80 and 6 writes one line with both new balances; a second
  // call with 80 and 6 stops here.
  if (globals.softBalance == soft && globals.hardBalance == hard) return;
  globals.softBalance = soft;
  globals.hardBalance = hard;
  SendGlobals();
}

void SetBuildVersion(const std::string& version) { Change(globals.buildVersion, version); }

void SetCountryWhitelist(const std::vector<std::string>& countries, int32_t priorityLevel) {
  globals.whitelistPriority = priorityLevel;
  Change(globals.countryWhitelist, countries);
}

// Refers to the live values, so later setter calls show through the reference; copy the struct to
// keep a snapshot.
const GlobalValues& Globals() { return globals; }

}  // namespace PublisherAnalytics
