#include "offers/thematic_offer_manager.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr float kTickSeconds = 1;

int64_t Now() { return G::time->NowUnixTimeStamp(); }

}  // namespace

ThematicOfferData& ThematicOfferManager::SavedData() { return G::userData->thematicOfferData; }

const ThematicOfferDataWrapper* ThematicOfferManager::Find(const std::string& themeId) const {
  const auto& entries = SavedData().offerDataWrappers;
  const auto found = std::ranges::find(entries, themeId, &ThematicOfferDataWrapper::themeId);
  return found != entries.end() ? &*found : nullptr;
}

void ThematicOfferManager::OnPlayerDataLoaded() {
  currentEventEndTimeDict.clear();
  for (const ThematicOfferDataWrapper& entry : SavedData().offerDataWrappers) {
    if (entry.isActive) currentEventEndTimeDict[entry.themeId] = entry.endTime;
  }
}

Task<> ThematicOfferManager::CheckThematicOfferEvent() {
  auto& entries = SavedData().offerDataWrappers;
  const int64_t now = Now();
  for (const auto& event : G::liveEventManager->activeThematicOffers) {
    if (now < event->startTimeInSec || now > event->endTimeInSec) continue;
    auto entry = std::ranges::find(entries, event->themeId, &ThematicOfferDataWrapper::themeId);
    if (entry == entries.end()) entry = entries.insert(entries.end(), {.themeId = event->themeId});
    // An entry of an older period that was never ended gives way; one that overlaps this event keeps its times.
    if (!entry->isActive || entry->endTime < event->startTimeInSec) {
      *entry = {.themeId = event->themeId,
                .startTime = event->startTimeInSec,
                .endTime = event->endTimeInSec,
                .isActive = true};
    }
  }
  if (G::gameReady && IsThematicOfferExists(THEMATIC_OFFER_BLACK_FRIDAY)) RefreshHUD(THEMATIC_OFFER_BLACK_FRIDAY);
  co_return;
}

bool ThematicOfferManager::IsOfferActive(const std::string& themeId) const {
  const ThematicOfferDataWrapper* entry = Find(themeId);
  return entry && entry->isActive;
}

bool ThematicOfferManager::IsEventEnded(const std::string& themeId) const {
  const ThematicOfferDataWrapper* entry = Find(themeId);
  if (!entry) return true;
  if (entry->endTime < 1) return false;
  return Now() > entry->endTime;
}

DateTime ThematicOfferManager::GetExpireTime(const std::string& themeId) const {
  const ThematicOfferDataWrapper* entry = Find(themeId);
  if (entry && entry->isActive) return DateTime::FromUnixSeconds(entry->endTime);
  const auto remembered = currentEventEndTimeDict.find(themeId);
  return DateTime::FromUnixSeconds(remembered != currentEventEndTimeDict.end() ? remembered->second : 0);
}

TimeSpan ThematicOfferManager::GetTimeRemaining(const std::string& themeId) const {
  return GetExpireTime(themeId) - G::time->NowDateTime();
}

bool ThematicOfferManager::IsIdleInLobby() const {
  return !G::sceneLoader->IsLoading && G::sceneLoader->StageType == StageType::Lobby &&
         !G::popupHandler->HasAnyOpenPopups() && !G::lobbyQueue->queueActive;
}

void ThematicOfferManager::DoUpdate(float dtSec) {
  updateBuffer += dtSec;
  if (updateBuffer < kTickSeconds) return;
  updateBuffer -= kTickSeconds;
  if (!IsIdleInLobby()) return;

  // Ending a theme removes its entry, so the pass walks the names first.
  std::vector<std::string> ended;
  for (const ThematicOfferDataWrapper& entry : SavedData().offerDataWrappers) {
    if (entry.isActive && IsEventEnded(entry.themeId)) ended.push_back(entry.themeId);
  }
  for (const std::string& themeId : ended) OnEventEnded(themeId);
}

void ThematicOfferManager::OnEventEnded(const std::string& themeId) {
  auto& entries = SavedData().offerDataWrappers;
  const auto entry = std::ranges::find(entries, themeId, &ThematicOfferDataWrapper::themeId);
  if (entry == entries.end()) return;
  entries.erase(entry);
  RefreshHUD(themeId);
}

void ThematicOfferManager::RefreshHUD(const std::string& themeId) {
  if (themeId != THEMATIC_OFFER_BLACK_FRIDAY || !G::lobbyUI) return;
  G::lobbyUI->SetupManagerBadge();
  G::lobbyUI->SortRightBadges();
}
