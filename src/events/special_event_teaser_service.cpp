#include "events/special_event_teaser_service.h"

namespace {

constexpr int kSpaRush = 2;

}  // namespace

// Only the spa rush teases, and only through its badge.
bool SpecialEventTeaserService::TryShowTeaser(int eventId) const {
  return eventId == kSpaRush && CanShowTeaserBadge(eventId);
}

// No coming event shows its badge yet, whatever the player's level.
bool SpecialEventTeaserService::CanShowTeaserBadge(int eventId) const { return false; }
