#include "platform/store/store.h"

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/settings.h"
#include "platform/storage/preferences.h"
#include "platform/web/network.h"

namespace {

constexpr std::string_view kPendingKey = "store.pendingOrders";
// Orders that wait for a parent's approval. The stand-in approves them at the next start.
constexpr std::string_view kDeferredKey = "store.deferredOrders";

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

Store::Order NewOrder(const std::string& productId) {
  // The count keeps ids apart between two runs that have the same seed.
  const std::string id = fmt::format("{}.{}", Random::Guid(), Preferences::GetInt("store.orderCount"));
  Preferences::SetInt("store.orderCount", Preferences::GetInt("store.orderCount") + 1);
  return {productId, id, Json::Map({{"Store", "Local"}, {"TransactionID", id}, {"Payload", productId}}).Dump()};
}

std::vector<Store::Order> ReadOrders(std::string_view key) {
  return FromJson<std::vector<Store::Order>>(Preferences::GetString(key)).value_or(std::vector<Store::Order>());
}

// Written before the listener hears of the order, so that a paid order outlives any stop of the game.
bool AddOrder(std::string_view key, const Store::Order& order) {
  auto orders = ReadOrders(key);
  orders.push_back(order);
  return Preferences::SetString(key, ToJson(orders));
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
  for (const Store::Order& approved : ReadOrders(kDeferredKey)) AddOrder(kPendingKey, approved);
  Preferences::SetString(kDeferredKey, "[]");
  listener->OnInitialized(controller, extensions);
  for (const Store::Order& order : ReadOrders(kPendingKey)) {
    if (listener) listener->ProcessPurchase(order);
  }
}

Task<> Buy(Store::Product product) {
  if (!co_await Ask(product)) co_return Fail(product, PurchaseFailureReason::UserCancelled, "The player cancelled.");
  if (!Network::IsAvailable()) co_return Fail(product, PurchaseFailureReason::PurchasingUnavailable, "No network.");
  const Store::Order order = NewOrder(product.id);
  if (Settings::Find("store.askToBuy").AsBool(false)) {
    if (!AddOrder(kDeferredKey, order)) co_return Fail(product, PurchaseFailureReason::Unknown, "Not saved.");
    if (extensions.onDeferred) extensions.onDeferred(product);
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

void Controller::InitiatePurchase(const Product& product) { Detach(Buy(product)); }

void Controller::ConfirmPendingPurchase(const Order& order) {
  auto pending = PendingOrders();
  std::erase_if(pending, [&](const Order& other) { return other.transactionId == order.transactionId; });
  Preferences::SetString(kPendingKey, ToJson(pending));
}

void Controller::FetchAdditionalProducts(std::vector<ProductDefinition> definitions, std::function<void()> onSuccess,
                                         std::function<void(InitializationFailureReason)> onFailure) {
  Detach(Fetch(std::move(definitions), std::move(onSuccess), std::move(onFailure)));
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

}  // namespace Store
