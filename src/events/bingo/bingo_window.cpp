#include "events/bingo/bingo_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_opening.h"
#include "data/db/db_service.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/bingo/bingo_info_window.h"
#include "events/bingo/bingo_service.h"
#include "events/bingo/bingo_widgets.h"
#include "events/reward_icon_style.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_handler.h"
#include "offers/special_offer_data.h"
#include "social/teams/team_data_store.h"
#include "social/teams/teams_main_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(BingoWindow, UIPopup);

namespace {

// Called balls of one bet follow each other this far apart.
constexpr float kCallInterval = 0.25f;
// The debug button calls as far as the tokens reach.
constexpr int kDebugCalls = 100;

BingoService& Service() { return *G::bingoService; }
BingoCache& Cache() { return G::userData->BingoCache; }
int64_t Tokens() { return G::playerCurrencyService->GetCount(CurrencyType::BingoToken); }
// A new player's card is not dealt yet: its empty sequence counts as complete, but nothing on it was ever called.
bool CardDealt() { return !Cache().Sequence.empty(); }
// Until the card is dealt its cells are blank tiles round the free one.
constexpr const char* kBlankCell = "bingo_cell_blank";
constexpr int kFreeCell = 12;

}  // namespace

void BingoWindow::OnCreated() {
  callButton->onClick.Add(this, &BingoWindow::OnCallClicked);
  autoCallButton->Button->onClick.Add(this, &BingoWindow::OnAutoCallClicked);
  moreTokensButton->onClick.Add(this, &BingoWindow::OpenShop);
  closeButton->onClick.Add(this, &BingoWindow::Close);
  if (salesButton) salesButton->onClick.Add(this, &BingoWindow::OnSalesClicked);
  if (teamButton) teamButton->onClick.Add(this, [this] { Detach(OnTeamClicked()); });
  if (teamMembersButton) teamMembersButton->onClick.Add(this, [this] { Detach(OnTeamMembersClicked()); });
  bingoCompleteButton->onClick.Add(this, [this] { Detach(OnBingoCompleteClicked()); });
  setCompleteButton->onClick.Add(this, &BingoWindow::OnSetCompleteClicked);
  infoButton->onClick.Add(this, [this] { Detach(OpenInfo()); });
  bingoEarnedView->AddCollectBtn([this] { OnCollectEarned(); });
  if (debugCompleteBingo) debugCompleteBingo->onClick.Add(this, &BingoWindow::OnDebugCompleteBingo);
  if (debugCompleteSet) debugCompleteSet->onClick.Add(this, &BingoWindow::OnDebugCompleteSet);
}

void BingoWindow::OnStart() {
  SetBetButtons();
  SetRewardViews();
}

// --- Opening and closing

Task<> BingoWindow::SetUp() {
  Detach(SetMyInfo());
  LoadBingoVisuals(Cache().Grid);
  UpdateTokenCount();
  UpdateBetButtons(true);
  SetLeaderView(G::bingoHandler->GetBingoLeader());
  SetEarnedView();
  SetConvertView();
  co_await UpdateSetItems();
  if (Service().IsBingoComplete()) {
    Detach(ShowCompleteBingo());
  } else if (Service().CheckIfCompleteSet()) {
    Detach(ShowCompleteSet());
  }
}

Task<bool> BingoWindow::Show() {
  const bool shown = co_await UIPopup::Show();
  if (shown) {
    ready = true;
    Detach(TrySubscribeToSignals());
  }
  co_return shown;
}

Task<bool> BingoWindow::Hide() {
  const bool hidden = co_await UIPopup::Hide();
  if (hidden) ready = false;
  co_return hidden;
}

Task<> BingoWindow::TrySubscribeToSignals() {
  co_await Until([] { return G::playerCurrencyService != nullptr; });
  ready = true;
}

void BingoWindow::OnHideUi(bool hide) {
  if (!ready) return;
  for (const auto& object : hideUiObjects) object->SetActive(!hide);
}

// A call refreshes the count itself; only what was added comes through here.
void BingoWindow::OnCurrencyChanged(F::OperationType operationType) {
  if (operationType != F::OperationType::Deposit || !ready) return;
  UpdateTokenCount();
  UpdateBetButtons(false);
}

void BingoWindow::UpdateTokenCount() { tokenAmount->SetText(std::to_string(Tokens())); }

// A new save has no profile: the name is empty and the picture the first.
Task<> BingoWindow::SetMyInfo() {
  const PlayerProfile& profile = G::userData->Team.Profile;
  // Without a profile yet the player's own row still names them.
  myName->SetText(profile.Name.empty() ? Zoq::Copy()->GetCopy("Teams_You") : profile.Name);
  // The pictures come with the profiles; until one is found the template's stays.
  if (const auto picture = G::asset->GetSprite(Format("profile_picture_{0}", TeamDataStore::PlayerPicture()), true))
    myBadge->sprite = picture;
  co_return;
}

void BingoWindow::LoadBingoVisuals(const std::vector<int32_t>& gridNumbers) {
  for (int i = 0; i < std::ssize(gridItems); ++i) {
    if (i >= std::ssize(gridNumbers)) {
      gridItems[i]->SetUp({i == kFreeCell ? BingoService::GetGridItemSpriteName(0, false) : kBlankCell, ""});
      continue;
    }
    const int number = gridNumbers[i];
    const bool called = number != 0 && Service().CheckIfNumberCalled(number);
    gridItems[i]->SetUp({BingoService::GetGridItemSpriteName(number, false),
                         called ? BingoService::GetGridItemSpriteName(number, true) : ""});
  }
}

void BingoWindow::UpdateGridItem(const Ref<BingoGridItem>& item, const std::string& spriteName) {
  item->SetFill(spriteName);
}

// --- Bets

void BingoWindow::SetBetButtons() {
  for (size_t i = 0; i < BingoService::BetSizes.size() && i < betButtons.size(); ++i) {
    betButtons[i]->button->onClick.Add(this, [this, bet = BingoService::BetSizes[i]] { UpdateCurrentBet(bet); });
  }
}

// The buttons stay once the player has held enough tokens in this run, even after spending them.
void BingoWindow::UpdateBetButtons(bool forceHighestBet) {
  maxTokensThisSession = std::max(maxTokensThisSession, Tokens());
  int highest = 0;
  for (int i = 0; i < std::ssize(BingoService::BetSizes); ++i) {
    if (BingoService::BetSizes[i] <= maxTokensThisSession) highest = i;
  }
  for (int i = 0; i < std::ssize(betButtons); ++i) {
    betButtons[i]->Owner()->SetActive(i == 0 ? highest > 0 : i <= highest);
  }
  TrySetActive(betCaption, highest > 0);
  if (BingoService::BetSizes[highest] < currentBet || forceHighestBet)
    UpdateCurrentBet(BingoService::BetSizes[highest]);
}

void BingoWindow::UpdateCurrentBet(int newBet) {
  currentBet = newBet;
  const auto at = std::ranges::find(BingoService::BetSizes, newBet);
  const int selected = at == BingoService::BetSizes.end() ? 0 : static_cast<int>(at - BingoService::BetSizes.begin());
  for (int i = 0; i < std::ssize(betButtons); ++i) betButtons[i]->SetActive(i == selected);
}

// A bet chosen by its size rather than by its button.
void BingoWindow::OnBetClicked(int bet) { UpdateCurrentBet(bet); }

// --- Calls

void BingoWindow::OnCallClicked() {
  if (callQueueDequeuing) return;
  if (!Service().IsBingoComplete()) {
    if (CallNumber(currentBet)) return;
    lockInput = false;
    OpenShop();
  }
  SetAutoCall(false);
}

bool BingoWindow::CallNumber(int bet) {
  std::vector<BingoService::CalledNumber> calls;
  if (!Service().TryCallNumber(bet, calls)) return false;
  const auto& grid = Cache().Grid;
  // A damaged card may be longer than the board: its calls play on the board's cells alone.
  const int cells = static_cast<int>(std::min(grid.size(), gridItems.size()));
  for (const auto& call : calls) {
    if (!call.Hit) {
      AddToCallQueue(-1, call.Number, false);
      continue;
    }
    for (int cell = 0; cell < cells; ++cell) {
      if (grid[cell] == call.Number) AddToCallQueue(cell, call.Number, true);
    }
  }
  UpdateTokenCount();
  if (!callQueueDequeuing) Detach(PlayQueuedCalls());
  return true;
}

void BingoWindow::AddToCallQueue(int gridIndex, int calledNumber, bool hit) {
  callQueue.push_back({gridIndex, calledNumber, hit});
}

// Pressing the toggle while no calls play also makes one call, even when it switches auto-call off.
void BingoWindow::OnAutoCallClicked() {
  SetAutoCall(!autoCall);
  if (!callQueueDequeuing) OnCallClicked();
}

void BingoWindow::SetAutoCall(bool value) {
  autoCall = value;
  autoCallButton->SetState(value);
}

Task<> BingoWindow::PlayQueuedCalls() {
  lockInput = true;
  callQueueDequeuing = true;
  bool hadMisses = false;
  std::vector<AnyTask> running;
  while (!callQueue.empty()) {
    const CallQueueData call = callQueue.front();
    callQueue.erase(callQueue.begin());
    Ref<BingoCallAnimation> animation;
    if (!FindAvailableAnimation(animation)) animation = SpawnNewCallAnimation();
    running.push_back(PlayQueueCallAnimation(animation, call));
    hadMisses = hadMisses || !call.Hit;
    co_await Delay(kCallInterval);
  }
  co_await WhenAll(std::move(running));
  if (hadMisses) leaderView->PlayChipAnimation();
  callQueueDequeuing = false;
  if (Service().IsBingoComplete()) {
    lockInput = false;
    SetAutoCall(false);
    Detach(ShowCompleteBingo());
  } else if (autoCall) {
    OnCallClicked();
  } else {
    lockInput = false;
  }
}

Task<> BingoWindow::PlayQueueCallAnimation(Ref<BingoCallAnimation> callAnimation, CallQueueData call) {
  callAnimation->Owner()->SetActive(true);
  callAnimation->Animating = true;
  const std::string name = BingoService::GetGridItemSpriteName(call.Number, true);
  callAnimation->SetUp(name);
  if (call.Hit) {
    // The ball flies to its cell.
    callAnimation->Owner()->SetPosition(gridItems.at(call.GridIndex)->Owner()->Position());
    co_await callAnimation->PlayHitAnimation();
    callAnimation->Owner()->SetActive(false);
    gridItems.at(call.GridIndex)->SetFill(name);
  } else {
    callAnimation->Owner()->SetLocalPosition(Vec3(0));
    co_await callAnimation->PlayMissAnimation();
    co_await callAnimation->PlayToLeaderAnimation();
    callAnimation->Owner()->SetActive(false);
  }
  callAnimation->Animating = false;
}

bool BingoWindow::FindAvailableAnimation(Ref<BingoCallAnimation>& callAnimation) const {
  for (const auto& animation : callAnimations) {
    if (animation->Animating) continue;
    callAnimation = animation;
    return true;
  }
  return false;
}

Ref<BingoCallAnimation> BingoWindow::SpawnNewCallAnimation() {
  const auto animation = Clone(callAnimationPrefab, callAnimationParent)->GetComponent<BingoCallAnimation>();
  callAnimations.push_back(animation);
  return animation;
}

// --- Buttons

void BingoWindow::OpenShop() {
  if (lockInput) return;
  F::OpenShop(ShopTab::BingoToken, ShopSource::Cart, TrackingShopOpenSource::others, OpenShopReason::None, {}, {},
              false, 0, ShopType::Shop, false);
}

void BingoWindow::OnSalesClicked() {
  if (!lockInput) Detach(G::offerHandler->OpenSpecialOfferPopup(OccasionType::Bingo, false));
}

Task<> BingoWindow::OnTeamClicked() {
  if (!lockInput) co_await OpenTeams(TeamsMainView::Tab::MyTeamInfo);
}

Task<> BingoWindow::OnTeamMembersClicked() {
  if (!lockInput) co_await OpenTeams(TeamsMainView::Tab::MyTeamMembers);
}

// The teams window stands over the bingo almost edge to edge, so the bingo's own close button would show beside the
// teams' one; it hides until the teams window closes.
Task<> BingoWindow::OpenTeams(TeamsMainView::Tab tab) {
  const auto teams = G::uiRoot->Teams.GetWindow();
  closeButton->Owner()->SetActive(false);
  teams->OnPopupClosed([window = Ref<BingoWindow>(this)] {
    if (window && window->closeButton) window->closeButton->Owner()->SetActive(true);
  });
  co_await teams->Open(tab);
}

// Unsent tokens wait for the next call to start another report.
void BingoWindow::Close() {
  if (lockInput) return;
  autoCall = false;
  Detach(Hide());
  Service().ResetBatchSend();
}

// --- A completed card and a full set

// A card not dealt yet wins nothing: the same panel then offers the card, with the item that it will win.
Task<> BingoWindow::ShowCompleteBingo() {
  callingPanel->SetActive(false);
  int id = 0;
  Service().TryGetNextSetItem(id);
  co_await bingoSetItemReward->SetUp(id);
  const bool won = CardDealt();
  for (const auto& title : wonCardTitles) title->SetActive(won);
  for (const auto& title : newCardTitles) title->SetActive(!won);
  bingoCompleteLabel->SetText(Zoq::Copy()->GetCopy(won ? "Collection_Claim" : "Bingo_Deal_Card"));
  bingoCompletePanel->SetActive(true);
  if (bingoCompleteAnimation) bingoCompleteAnimation->Play();
}

Task<> BingoWindow::OnBingoCompleteClicked() {
  lockInput = true;
  bingoCompletePanel->SetActive(false);
  int id = 0;
  if (CardDealt() && Service().TryClaimNextSetItem(id)) co_await UpdateSetItem(id);
  Service().ResetBoard();
  LoadBingoVisuals(Cache().Grid);
  if (Service().CheckIfCompleteSet()) {
    co_await ShowCompleteSet();
  } else {
    callingPanel->SetActive(true);
    lockInput = false;
  }
}

Task<> BingoWindow::ShowCompleteSet() {
  callingPanel->SetActive(false);
  TrySetTrigger(setCompleteAnimation, Complete);
  co_await NextFrame();
  if (setCompleteAnimation) co_await Delay(setCompleteAnimation->CurrentState(0).length);
  lockInput = false;
  setCompletePanel->SetActive(true);
}

void BingoWindow::OnSetCompleteClicked() {
  callingPanel->SetActive(true);
  setCompletePanel->SetActive(false);
  {
    // The set's reward and the items of the next set reach the disk together.
    const SaveBatch batch;
    Service().ClaimFullSet();
    Service().ResetSetItems();
  }
  Detach(UpdateSetItems());
}

Task<> BingoWindow::UpdateSetItems() {
  if (G::dbService->db->bingoSetDBs.empty()) co_return;
  const auto& items = G::dbService->FindBingoSetItemByName(Cache().Collection);
  std::vector<AnyTask> loads;
  for (int i = 0; i < std::ssize(items) && i < std::ssize(bingoSetItems); ++i) {
    loads.push_back(bingoSetItems[i]->SetUp(Service().GetSetItemCount(items[i].Id), items[i].Id));
  }
  co_await WhenAll(std::move(loads));
}

Task<> BingoWindow::UpdateSetItem(int setItem) {
  const int slot = setItem - 1;
  if (slot < 0 || slot >= std::ssize(bingoSetItems)) co_return;
  bingoSetItems[slot]->UpdateVisuals(Service().GetSetItemCount(setItem));
  co_await bingoSetItems[slot]->PlayGainAnimation();
}

void BingoWindow::SetLeaderView(const BingoLeaderData& data) { leaderView->SetUp(data); }

void BingoWindow::SetEarnedView() {
  const auto earned = static_cast<int32_t>(Cache().AdditionalTokensEarned);
  bingoEarnedView->SetActive(earned > 0);
  bingoEarnedView->SetView(earned);
}

// The earned calls are an ordinary call; the board shows their numbers at its next set-up.
void BingoWindow::OnCollectEarned() {
  bingoEarnedView->SetActive(false);
  std::vector<BingoService::CalledNumber> calls;
  {
    // The calls and their collection reach the disk in one write, so a kill cannot offer them again.
    const SaveBatch batch;
    Service().TryCallNumber(static_cast<int>(Cache().AdditionalTokensEarned), calls);
    Cache().AdditionalTokensEarned = 0;
  }
  if (!Service().IsBingoComplete()) return;
  autoCall = false;
  Detach(ShowCompleteBingo());
}

void BingoWindow::SetConvertView() {
  const bool converted = Cache().ConvertedItems >= 1;
  if (converted) {
    int64_t gems = 0;
    G::bingoHandler->ClaimConvertedItems(gems);
    bingoConvertView->SetView(gems);
  }
  bingoConvertView->SetActive(converted);
}

void BingoWindow::SetRewardViews() {
  const auto& rewards = G::dbService->db->bingoGeneralDB.rewards;

  // The amounts go under their icons, large enough to read, so that three rewards fit the set's card.
  Detach(infoRewardView->SetRewards(rewards,
                                    RewardIconStyle(CurrencyDisplayShape::Below, Vec2(90, 72), 34, Vec2(140, 44))));
  // Three rewards side by side in the panel beside the card, amounts large enough to read.
  Detach(setRewardView->SetRewards(rewards,
                                   RewardIconStyle(CurrencyDisplayShape::Overlay, Vec2(170, 150), 44, Vec2(180, 56))));
}

Task<> BingoWindow::OpenInfo() {
  if (lockInput) co_return;
  Detach(G::uiRoot->BingoInfo.GetWindow()->Show());
}

void BingoWindow::OnDebugCompleteBingo() {
  std::vector<BingoService::CalledNumber> calls;
  Service().TryCallNumber(kDebugCalls, calls);
  if (!Service().IsBingoComplete()) return;
  SetAutoCall(false);
  Detach(ShowCompleteBingo());
}

void BingoWindow::OnDebugCompleteSet() {
  int id = 0;
  if (!Service().TryClaimNextSetItem(id)) return;
  Detach(UpdateSetItem(id));
  if (Service().CheckIfCompleteSet()) Detach(ShowCompleteSet());
}
