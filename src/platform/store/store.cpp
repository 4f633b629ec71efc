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

class StoreSheet : public Component {
 public:
  Ref<Text> title, price;
  Ref<Button> buyButton, cancelButton;
  FIELDS(title, price, buyButton, cancelButton)
};
REGISTER_CLASS(StoreSheet, Component);

Ref<StoreSheet> sheet;
const ResetHook reset = ResetHook::For(sheet);

Task<bool> Ask(Store::Product product) {
  sheet = Clone(Content::Find<SceneObject>("StoreSheet"))->GetComponent<StoreSheet>();
  sheet->title->SetText(product.title);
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

}  // namespace

namespace Store {

Task<std::variant<std::vector<Product>, InitializationFailureReason>> FetchProducts(std::vector<std::string> ids) {
  co_await NextFrame();
  if (!Settings::Find("store.available").AsBool(true)) co_return InitializationFailureReason::PurchasingUnavailable;
  const auto text = Content::Find<TextAsset>("store_catalogue");
  auto products = text ? FromJson<std::vector<Product>>(text->text) : std::nullopt;
  if (!products) co_return InitializationFailureReason::AppNotKnown;
  std::erase_if(*products, [&](const Product& product) { return std::ranges::count(ids, product.id) == 0; });
  if (products->empty()) co_return InitializationFailureReason::NoProductsAvailable;
  co_return *products;
}

Task<std::variant<Order, PurchaseFailureReason>> Purchase(Product product) {
  if (!co_await Ask(product)) co_return PurchaseFailureReason::UserCancelled;
  if (!Network::IsAvailable()) co_return PurchaseFailureReason::PurchasingUnavailable;
  auto pending = PendingOrders();
  pending.push_back(NewOrder(product.id));
  if (!Preferences::SetString(kPendingKey, ToJson(pending))) co_return PurchaseFailureReason::Unknown;
  co_return pending.back();
}

bool IsAsking() { return static_cast<bool>(sheet); }

std::vector<Order> PendingOrders() {
  return FromJson<std::vector<Order>>(Preferences::GetString(kPendingKey)).value_or(std::vector<Order>());
}

void Confirm(const std::string& transactionId) {
  auto pending = PendingOrders();
  std::erase_if(pending, [&](const Order& order) { return order.transactionId == transactionId; });
  Preferences::SetString(kPendingKey, ToJson(pending));
}

}  // namespace Store
