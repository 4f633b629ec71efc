#include "platform/store/store.h"

#include <random>

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/preferences.h"
#include "platform/web/network.h"

namespace {

constexpr std::string_view kPendingKey = "store.pendingOrders";
// Orders that wait for a parent's approval.
constexpr std::string_view kDeferredKey = "store.deferredOrders";
constexpr std::string_view kCountKey = "store.orderCount";
// What tells the ids of these records from those of any records before them.
constexpr std::string_view kSeriesKey = "store.series";
constexpr const char* kRecordsFile = "store.db";
// How often a parent who approves after a delay is looked at while the game runs.
constexpr float kApprovalLookSeconds = 1;

class StoreSheet : public Component {
 public:
  Ref<Text> title, price;
  Ref<Button> buyButton, cancelButton;
  FIELDS(title, price, buyButton, cancelButton)
};
REGISTER_CLASS(StoreSheet, Component);

Ref<StoreSheet> sheet;
Store::Listener* listener = nullptr;
Store::Controller controller;
Store::Extensions extensions;
const ResetHook reset = ResetHook::For(sheet, listener, controller, extensions);
// The store's own records, opened with the first order asked of them.
std::optional<KeyValueStore> records;
// Tells a look for approvals of an earlier run of the store from this one's.
int runs = 0;
const ResetHook resetRecords([] { records.reset(); });

}  // namespace

namespace Store {

struct StoreState {
  static void SetProducts(std::vector<Product> products) { controller.products = std::move(products); }
};

}  // namespace Store

namespace {

Task<bool> Ask(Store::Product product) {
  sheet = Clone(Content::Find<SceneObject>("StoreSheet"))->GetComponent<StoreSheet>();
  // A store shows its listing in the player's language.
  if (product.titleKey.empty())
    sheet->title->SetText(product.title);
  else
    sheet->title->SetCopyKey(product.titleKey);
  sheet->price->SetText(product.priceText);
  const TaskSource<bool> answer;
  sheet->buyButton->onClick.Add(sheet.Get(), [answer] { answer.Set(true); });
  sheet->cancelButton->onClick.Add(sheet.Get(), [answer] { answer.Set(false); });
  const bool accepted = co_await answer.GetTask();
  Destroy(sheet->Owner());
  co_await NextFrame();
  co_return accepted;
}

std::vector<Store::Order> ReadOrders(const KeyValueStore& from, std::string_view key) {
  const auto text = from.Get(key);
  return FromJson<std::vector<Store::Order>>(text.value_or("[]")).value_or(std::vector<Store::Order>());
}

// Earlier versions kept the store's records among the game's preferences: they are carried over, orders that both
// hold counted once, before they leave the preferences.
void CarryOverFromThePreferences(KeyValueStore& to) {
  if (!Preferences::HasKey(kPendingKey) && !Preferences::HasKey(kDeferredKey) && !Preferences::HasKey(kCountKey))
    return;
  KeyValueStore::Entries entries;
  for (const std::string_view key : {kPendingKey, kDeferredKey}) {
    std::vector<Store::Order> orders = ReadOrders(to, key);
    for (Store::Order& order :
         FromJson<std::vector<Store::Order>>(Preferences::GetString(key, "[]")).value_or(std::vector<Store::Order>())) {
      if (std::ranges::count(orders, order.transactionId, &Store::Order::transactionId) == 0)
        orders.push_back(std::move(order));
    }
    entries.emplace_back(key, ToJson(orders));
  }
  const int64_t count = std::max(ParseInteger(to.Get(kCountKey).value_or("0")).value_or(0),
                                 int64_t{Preferences::GetInt(std::string(kCountKey))});
  entries.emplace_back(kCountKey, std::to_string(count));
  if (!to.SetAll(entries)) return;
  for (const std::string_view key : {kPendingKey, kDeferredKey, kCountKey}) Preferences::DeleteKey(key);
}

KeyValueStore& Records() {
  if (records) return *records;
  try {
    Store::OpenRecords();
  } catch (const DatabaseError& error) {
    Log::Warning("The store's records cannot be kept on disk: {}", error.what());
    records.emplace();
    CarryOverFromThePreferences(*records);
  }
  return *records;
}

std::vector<Store::Order> ReadOrders(std::string_view key) { return ReadOrders(Records(), key); }

// Records made anew, as after their file was lost, begin a series of their own. It is drawn from the device, not from
// the game's seed, which two runs may share: a series drawn so would give the first order of the new records the id
// of the first order of the lost ones.
std::string Series(KeyValueStore& of) {
  if (const auto series = of.Get(kSeriesKey)) return *series;
  std::random_device entropy;
  const std::string series = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  of.Set(kSeriesKey, series);
  return series;
}

// A real store gives no id twice, and the game takes an id that it has delivered for that order again. The count keeps
// apart the ids of one series.
Store::Order NewOrder(const std::string& productId, const std::string& requestId) {
  const int64_t count = ParseInteger(Records().Get(kCountKey).value_or("0")).value_or(0);
  const std::string id = fmt::format("{}.{}.{}", Random::Guid(), Series(Records()), count);
  Records().Set(kCountKey, std::to_string(count + 1));
  return {productId, id, Json::Map({{"Store", "Local"}, {"TransactionID", id}, {"Payload", productId}}).Dump(),
          requestId};
}

// Written before the listener hears of the order, so that a paid order outlives any stop of the game.
bool AddOrder(std::string_view key, const Store::Order& order) {
  auto orders = ReadOrders(key);
  orders.push_back(order);
  return Records().Set(key, ToJson(orders));
}

struct Answers {
  std::vector<Store::Order> approved, declined;
};

// A parent answers at the next start, or, given a time, once it has come. The orders approved move from the deferred
// to the pending in one write, so that no stop of the game loses or doubles one, and those declined or expired leave
// the deferred in the same write.
Answers Answer(bool atStart) {
  const int64_t now = WallClock::Now().UnixSeconds();
  std::vector<Store::Order> waiting = ReadOrders(kDeferredKey);
  Answers answers;
  const auto answered = std::ranges::remove_if(waiting, [&](const Store::Order& order) {
    const bool due = order.approvesAt == 0 ? atStart : now >= order.approvesAt;
    if (due && order.answer == ParentAnswer::Approve) answers.approved.push_back(order);
    if (due && order.answer == ParentAnswer::Decline) answers.declined.push_back(order);
    return due;
  });
  if (answered.empty()) return {};
  waiting.erase(answered.begin(), answered.end());
  std::vector<Store::Order> pending = ReadOrders(kPendingKey);
  pending.insert(pending.end(), answers.approved.begin(), answers.approved.end());
  if (!Records().SetAll({{std::string(kPendingKey), ToJson(pending)}, {std::string(kDeferredKey), ToJson(waiting)}}))
    return {};
  return answers;
}

void TellOfTheDeclined(const std::vector<Store::Order>& declined) {
  for (const Store::Order& order : declined) {
    if (!extensions.onDeclined) return;
    const Store::Product* product = controller.FindProduct(order.productId);
    extensions.onDeclined(product ? *product : Store::Product{.id = order.productId}, order.requestId);
  }
}

// The parents' answers given by now: the declines are told, and the orders approved come.
void TellOfTheAnswers() {
  const Answers answers = Answer(false);
  TellOfTheDeclined(answers.declined);
  for (const Store::Order& order : answers.approved) {
    if (listener) listener->ProcessPurchase(order);
  }
}

Task<> LookForApprovals(int run) {
  for (;;) {
    co_await RealDelay(kApprovalLookSeconds);
    if (run != runs || !listener) co_return;
    TellOfTheAnswers();
  }
}

// As a real store does at its start: the game may have stopped before it noted that an order was deferred, and it
// hears of each again, with its request's id, before any purchase can start.
void TellOfTheDeferred() {
  for (const Store::Order& order : ReadOrders(kDeferredKey)) {
    if (!extensions.onDeferred) break;
    const Store::Product* product = controller.FindProduct(order.productId);
    extensions.onDeferred(product ? *product : Store::Product{.id = order.productId}, order.requestId);
  }
  if (extensions.onDeferredAllTold) extensions.onDeferredAllTold();
}

std::optional<std::vector<Store::Product>> Catalogue() {
  const auto text = Content::Find<TextAsset>("store_catalogue");
  return text ? FromJson<std::vector<Store::Product>>(text->text) : std::nullopt;
}

bool IsListed(const std::vector<Store::ProductDefinition>& definitions, const std::string& id) {
  return std::ranges::count(definitions, id, &Store::ProductDefinition::id) > 0;
}

void Fail(const Store::Product& product, PurchaseFailureReason reason, std::string message) {
  if (listener) listener->OnPurchaseFailed(product, {product.id, reason, std::move(message)});
}

Task<> Start(std::vector<Store::ProductDefinition> definitions) {
  co_await NextFrame();
  if (!listener) co_return;
  if (!Settings::Find("store.available").AsBool(true))
    co_return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "");
  auto products = Catalogue();
  if (!products) co_return listener->OnInitializeFailed(InitializationFailureReason::AppNotKnown, "");
  std::erase_if(*products, [&](const Store::Product& product) { return !IsListed(definitions, product.id); });
  if (products->empty()) co_return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "");

  Store::StoreState::SetProducts(std::move(*products));
  const Answers answers = Answer(true);
  listener->OnInitialized(controller, extensions);
  TellOfTheDeferred();
  TellOfTheDeclined(answers.declined);
  for (const Store::Order& order : ReadOrders(kPendingKey)) {
    if (listener) listener->ProcessPurchase(order);
  }
  Detach(LookForApprovals(++runs));
}

Task<> Buy(Store::Product product, std::string requestId) {
  if (!co_await Ask(product)) co_return Fail(product, PurchaseFailureReason::UserCancelled, "The player cancelled.");
  if (!Network::IsAvailable()) co_return Fail(product, PurchaseFailureReason::PurchasingUnavailable, "No network.");
  Store::Order order = NewOrder(product.id, requestId);
  if (Settings::Find("store.askToBuy").AsBool(false)) {
    if (const Json& delay = Settings::Find("store.approvalSeconds"); !delay.IsNull())
      order.approvesAt = WallClock::Now().UnixSeconds() + std::max<int64_t>(1, delay.AsInteger());
    const std::string answer = Settings::Find("store.parentAnswer").AsString("approve");
    if (answer == "decline") order.answer = ParentAnswer::Decline;
    if (answer == "expire") order.answer = ParentAnswer::Expire;
    if (!AddOrder(kDeferredKey, order)) co_return Fail(product, PurchaseFailureReason::Unknown, "Not saved.");
    if (extensions.onDeferred) extensions.onDeferred(product, order.requestId);
    co_return;
  }
  if (!AddOrder(kPendingKey, order)) co_return Fail(product, PurchaseFailureReason::Unknown, "Not saved.");
  if (listener) listener->ProcessPurchase(order);
}

Task<> Fetch(std::vector<Store::ProductDefinition> definitions, std::function<void()> onSuccess,
             std::function<void(InitializationFailureReason)> onFailure) {
  co_await NextFrame();
  const auto products = Catalogue();
  if (!products) co_return onFailure(InitializationFailureReason::AppNotKnown);
  std::vector<Store::Product> known = controller.Products();
  for (const Store::Product& product : *products) {
    if (IsListed(definitions, product.id) && !controller.FindProduct(product.id)) known.push_back(product);
  }
  Store::StoreState::SetProducts(std::move(known));
  onSuccess();
}

}  // namespace

namespace Store {

const Product* Controller::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products, id, &Product::id);
  return found == products.end() ? nullptr : &*found;
}

void Controller::InitiatePurchase(const Product& product, const std::string& requestId) {
  Detach(Buy(product, requestId));
}

void Controller::ConfirmPendingPurchase(const Order& order) {
  auto pending = PendingOrders();
  std::erase_if(pending, [&](const Order& other) { return other.transactionId == order.transactionId; });
  Records().Set(kPendingKey, ToJson(pending));
}

void Controller::FetchAdditionalProducts(std::vector<ProductDefinition> definitions, std::function<void()> onSuccess,
                                         std::function<void(InitializationFailureReason)> onFailure) {
  Detach(Fetch(std::move(definitions), std::move(onSuccess), std::move(onFailure)));
}

void Extensions::TellAgainOfTheDeferred() const {
  Post([] {
    if (!listener) return;
    TellOfTheAnswers();
    TellOfTheDeferred();
  });
}

void Extensions::RestoreTransactions(std::function<void(bool)> onRestored) const {
  Post([onRestored = std::move(onRestored)] { onRestored(false); });
}

void Initialize(Listener& newListener, std::vector<ProductDefinition> definitions) {
  listener = &newListener;
  Detach(Start(std::move(definitions)));
}

bool IsAsking() { return static_cast<bool>(sheet); }

std::vector<Order> PendingOrders() { return ReadOrders(kPendingKey); }

void OpenRecords() {
  records.reset();
  records.emplace(Platform::DataFolder() / kRecordsFile);
  CarryOverFromThePreferences(*records);
  Series(*records);
}

void CloseRecords() { records.reset(); }

std::vector<Order> DeferredOrders() { return ReadOrders(kDeferredKey); }

void SetPendingOrders(const std::vector<Order>& orders) { Records().Set(kPendingKey, ToJson(orders)); }

void SetDeferredOrders(const std::vector<Order>& orders) { Records().Set(kDeferredKey, ToJson(orders)); }

}  // namespace Store
