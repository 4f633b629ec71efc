/*
 * Shows the player's rank with its medal, the chances of all ranks and the VIPs already met, and
 * leads back to the window it was opened from. Setup takes a snapshot of the rank and remembers
 * the source, which the close button reads later. Show and Hide put the popup in the tutorial
 * registry and take it out again, so that lessons can ask whether it is open. A tap on the medal
 * or on btnInfo opens the tooltip, and a single routine waits to hide it.
 */
#include "meta/saga/spa_rank_popup.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/save/feature_records.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_medal.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/tutorials/tutorial_address.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/text_tooltip_view.h"

REGISTER_CLASS(SpaRankPopup, UIPopup);

namespace {

constexpr std::string_view kPopupAddress = "ui/spa_rank_popup";

CustomerStatusManager& Status() { return *G::customerStatusManager; }

// A VIP that the design does not list yet is not met.
bool IsMet(std::string_view infoKey) {
  const auto& vips = G::dbService->db->collectionBookVipDBs;
  // The keys must match infoKey exactly, case included.
  const bool listed = std::ranges::any_of(vips, [&](const CollectionBookVIPDB& vip) { return vip.infoKey == infoKey; });
  return listed && G::collectionBookManager->IsVIPUnlocked(infoKey);
}

std::string Chance(const char* key, int rank) {
  return CopyUtil::Format(Zoq::Copy()->GetCopy(key), "0", Status().GetVipSpawnRate(rank));
}

}  // namespace

void SpaRankPopup::OnCreated() {
  btnInfo->onClick.Add(this, &SpaRankPopup::OnBtnTooltipClicked);
  btnClose->onClick.Add(this, &SpaRankPopup::OnBtnCloseClicked);
}

void SpaRankPopup::Setup(SpaRankOpenSource source) {
  openSource = source;
  txtTitle->SetCopyKey("Popup_SpaRating_Title");
  txtDesc->SetCopyKey("Popup_SpaRating_Desc");
  const int rank = Status().CurrentRank();
  txtMedalName->SetText(Status().GetRankMedalName(rank));
  txtMedalDesc->SetText(Status().GetRankMedalDesc(rank));
  // A rank outside the colour list keeps the colour that the text already has.
  if (rank >= 0 && rank < static_cast<int>(colorsTxtMedalName.size())) txtMedalName->color = colorsTxtMedalName[rank];
  spaRankMedal->Setup([popup = Ref<SpaRankPopup>(this)] {
    if (popup) popup->OnBtnTooltipClicked();
  });

  TrySetActive(rootVipRich, IsMet("Rich"));
  TrySetActive(rootVipPolitician, IsMet("Politician"));
  TrySetActive(rootVipTrainer, IsMet("Trainer"));
  tooltip->Setup(Zoq::Copy()->GetCopy("Popup_SpaRating_Tooltip_Desc"));

  // The tooltip's lists are indexed by rank. With 4 milestones and 5 medals, the medal at index 4
  // is hidden; at rank 2 only the particles at index 2 are on. The particle lists may be shorter
  // than the medals, hence the checks.
  const int milestones = static_cast<int>(G::gameConfig->customerStatusConfig.streakMilestoneConfig.size());
  for (int i = 0; i < static_cast<int>(rootTooltipMedals.size()); ++i) {
    rootTooltipMedals[i]->SetActive(i < milestones);
    if (i < static_cast<int>(rootTooltipGlowParticles.size())) rootTooltipGlowParticles[i]->SetActive(i == rank);
    if (i < static_cast<int>(rootTooltipStarParticles.size())) rootTooltipStarParticles[i]->SetActive(i == rank);
  }
  for (int i = 0; i < static_cast<int>(txtPercentages.size()); ++i) {
    txtPercentages[i]->SetText(Chance("Popup_SpaRating_Tooltip_Percentage", i));
  }
}

Task<bool> SpaRankPopup::Show() {
  // Registered before the base class shows it, so that a lesson can find the popup while it is
  // still opening.
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  co_return co_await UIPopup::Show();
}

Task<> SpaRankPopup::OnShow() {
  co_await EndOfFrame();
  spaRankMedal->SetAnimation("Show");
}

Task<bool> SpaRankPopup::Hide() {
  const bool hidden = co_await UIPopup::Hide();
  // The popup stays registered through its hiding and one frame more, so a lesson that asks in
  // that time still finds it and can read that it is closed.
  co_await NextFrame();
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  co_return hidden;
}

// The VIP models would draw over the infographic.
void SpaRankPopup::OnUpdate() { TrySetActive(rootModels, !G::uiRoot->spaRankInfoPopup.IsOpen()); }

void SpaRankPopup::OnBtnTooltipClicked() {
  // The wait of an earlier tap is stopped first; left running, it would hide the tooltip that this
  // tap has just shown.
  touchAnywhereRoutine.Stop();
  tooltip->ShowTooltipWithAnimator();
  touchAnywhereRoutine = TouchAnywhereToHideTooltip();
}

// The first press and release anywhere hides the tooltip; left alone it hides by itself.
Routine SpaRankPopup::TouchAnywhereToHideTooltip() {
  float timer = kTooltipSeconds;
  // The timer runs down only in this loop. A press after 1 second leaves about 2 on it, so the
  // loop below waits for the release; once the time is up, that loop ends at its first check.
  for (bool done = false; !done;) {
    done = Input::PointerPressed() || timer <= 0;
    timer -= Frame::DeltaTime();
    if (!done) co_await NextFrame();
  }
  co_await NextFrame();
  // A finger held down keeps the tooltip open for as long as it is held, since no time is counted
  // here.
  for (bool done = false; !done;) {
    done = Input::PointerReleased() || timer <= 0;
    if (!done) co_await NextFrame();
  }
  co_await Delay(kTooltipLingerSeconds);
  tooltip->HideTooltipWithAnimator(false);
}

void SpaRankPopup::OnBtnInfoClicked() { G::uiRoot->ShowSpaRankInfoPopup(); }

void SpaRankPopup::OnBtnCloseClicked() {
  // The earlier window starts to open before this one starts to hide, and neither waits for the
  // other. The source is that of the last Setup.
  switch (openSource) {
    case SpaRankOpenSource::EndlessLevel: Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {})); break;
    case SpaRankOpenSource::TimeLimitedSpa: F::ReshowTLSPreLevel(); break;
    case SpaRankOpenSource::PreLevel:
      Detach(G::sagaMapHandler->OpenPreLevelPopupFlow(G::sagaMapService->levelInfoData, Boost::None, true));
      break;
  }
  Detach(Hide());
}

// A prefix match, so longer addresses that begin with the popup's own are matched too.
bool SpaRankPopup::CanMatch(const std::string& address) const { return address.starts_with(kPopupAddress); }

// A lesson may wait for the popup under the address that it is matched by as well as under its own: were it open only
// under "ui/spa_rank", which no agent matches, a lesson could wait for it neither to open nor to close.
bool SpaRankPopup::IsOpen(const std::string& address) const {
  return TutorialAddress::IsSpaRankPopup(address) && Owner()->ActiveInHierarchy();
}

// Lessons get no object to point at, whichever address they ask for.
Task<Ref<SceneObject>> SpaRankPopup::GetTarget(std::string) { co_return nullptr; }
