/*
 * Lays out the cards of an opened chest, times their reveal and carries the claim chain on when it
 * closes. SetUp starts a cancellable timer and fills the slots; the timer or a first tap sets
 * animationDone, and a tap after that closes the window. The timer, the taps and SetUp share
 * animationDone and the cancellation source, so an old timer has to be cancelled before a new
 * reveal starts.
 */
#include "events/card_collection/cards_claim_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/card_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CardsClaimWindow, UIPopup);

namespace {

constexpr int kCardsInRow = 5;
// A reveal cut short plays the rest of its animation at once.
constexpr float kFastForward = 100;

}  // namespace

float CardsClaimWindow::RevealSeconds(CollectionChestType chest) {
  switch (chest) {
    case CollectionChestType::Common: return 2.5f;
    case CollectionChestType::Uncommon: return 3.0f;
    case CollectionChestType::Epic: return 3.5f;
    case CollectionChestType::Legendary: return 4.0f;
  }
  // Reached only by a value outside the four named kinds.
  return 2.5f;
}

void CardsClaimWindow::OnCreated() { closeButton->onClick.Add(this, &CardsClaimWindow::OnCloseButton); }

void CardsClaimWindow::SetUp(CollectionChestType type, std::vector<CardViewData> cardViews) {
  const int count = static_cast<int>(cardViews.size());
  // Cancels the timer of an earlier reveal first. Left running, it could set animationDone in the
  // middle of this one and let the first tap close the window.
  ResetToken();
  Detach(AwaitAnimationDone(type, cts->Token()));
  animationDone = false;
  // A reveal that was cut short may have left the animator at the fast speed.
  if (animator) animator->speed = 1;
  for (auto it = cardsObjects.rbegin(); it != cardsObjects.rend(); ++it) Destroy(*it);
  cardsObjects.clear();
  // The chest's number is an index into chestTypes, so that list has to keep the order of the
  // enum.
  for (int k = 0; k < std::ssize(chestTypes); ++k) chestTypes[k]->SetActive(k == static_cast<int>(type));
  for (const auto& title : cardsAmountTitles) title->SetText(std::to_string(count));

  // Ten cards still fit two rows at the normal scale; the eleventh brings the third row, with its
  // own scale and gap.
  const bool threeRows = count > 2 * kCardsInRow;
  const Vec3 scale = threeRows ? threeRowScale : normalRowScale;
  for (const auto& scaler : scalers) scaler->SetLocalScale(scale);
  // A slot takes the room of its card as scaled, so that scaled cards never run into their neighbours.
  if (holders.size() == scalers.size()) {
    for (int i = 0; i < std::ssize(holders); ++i) holders[i]->SetSize(scalers[i]->Size() * Vec2(scale));
  }
  if (verticalLayout) verticalLayout->SetGap(threeRows ? threeRowSpacing : normalSpacing);
  const int rowCount = GetRowAmount(count);
  for (int r = 0; r < std::ssize(rows); ++r) rows[r]->SetActive(r < rowCount);

  // Slots and scalers are paired by index, so without matching lists no card is placed.
  if (holders.empty() || holders.size() != scalers.size()) return;
  // Cards beyond the slots are recorded all the same; they are only not shown.
  for (int i = 0; i < std::ssize(holders); ++i) {
    holders[i]->SetActive(i < count);
    if (i < count) LoadCard(scalers[i], cardViews[i]);
  }
}

// 5 cards give 1 row, 6 give 2 and 11 give 3. An empty list still counts as one row, and the
// answer stays 3 however many cards there are.
int CardsClaimWindow::GetRowAmount(int viewCount) {
  if (viewCount <= kCardsInRow) return 1;
  return viewCount <= 2 * kCardsInRow ? 2 : 3;
}

void CardsClaimWindow::LoadCard(const Ref<SceneObject>& parent, const CardViewData& cardData) {
  const auto card = G::asset->GetClonePrefab<CardView>(AssetPrefabType::PopupItem, "card_view", parent, "prefab");
  // Only cards that were really created enter cardsObjects, the list that the next SetUp destroys.
  if (!card) return;
  card->SetUp(cardData);
  cardsObjects.push_back(card->Owner());
}

Task<> CardsClaimWindow::AwaitAnimationDone(CollectionChestType chest, CancellationToken token) {
  // A cancelled wait leaves the flag alone, as it then belongs to the tap or to the newer reveal
  // that cancelled it.
  if (co_await WasCancelled(Delay(RevealSeconds(chest), token))) co_return;
  animationDone = true;
}

void CardsClaimWindow::ResetToken() {
  if (cts) cts->Cancel();
  // A cancelled source stays cancelled, so the next timer needs a new one.
  cts.emplace();
}

void CardsClaimWindow::OnCloseButton() {
  if (animationDone) return CloseWindow();
  // Stops the timer, as this tap marks the reveal done itself.
  ResetToken();
  animationDone = true;
  if (animator) animator->speed = kFastForward;
}

void CardsClaimWindow::CloseWindow() {
  animationDone = false;
  if (animator) animator->speed = 1;
  Detach(Hide());
  // A claim that returns true carries the chain on, so the steps below it are skipped. The lobby's
  // queue moves only when neither a collection nor a chest is left to claim.
  if (G::cardCollectionService->TryClaimCollection()) return;
  if (G::cardCollectionService->TryClaimChest()) return;
  G::cardCollectionService->ChestClaimInProgress = false;
  F::LobbyDequeue();
}
