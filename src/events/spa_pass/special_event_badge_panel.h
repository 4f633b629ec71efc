// The lobby's panel of special-event badges: one badge for each running special event, made by its handler.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "ui/widgets/special_event_badge.h"

class ISpecialEventHandler;
class SpecialEventTeaserBadgeView;

class SpecialEventBadgePanel : public Component {
 public:
  Task<> SetUp();
  void OnSpecialEventRefreshed() { Detach(SetUp()); }
  Task<> SetUpSpecificBadge(int eventType);
  Task<> SetUpBadge(ISpecialEventHandler* handler);
  // Plays every badge's catch-up animation in turn, with input blocked meanwhile.
  Task<> TryAnimateBadges(CancellationToken token);
  ISpecialEventBadge* GetBadgeFromType(int eventType) const;
  // The handler of a kind of special event; only the spa pass has one.
  static ISpecialEventHandler* GetHandlerFromType(int eventType);
  void TryHideBadge(int eventType);
  void OpenSpaRushTeaser();

  Ref<SceneObject> container;
  FIELDS(container)

 private:
  Ref<HUDView> LoadBadge(const SpecialEventBadgeInfo<ISpecialEventBadgeData>& data);
  void TryAddSpaRushTeaserBadge();

  std::vector<Ref<HUDView>> eventBadges;  // In the order they were made; each is also an ISpecialEventBadge.
  // A coming event's teaser, by its type, until the event's own badge takes its place.
  std::map<int, Ref<SpecialEventTeaserBadgeView>> teaserBadges;
};
