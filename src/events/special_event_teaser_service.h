// Teasers of the special events to come: whether a coming event may show its badge before the player reaches it. The
// game shows none yet; the answers are kept in one place so that the lobby's panel and the events ask the same.
#pragma once

class SpecialEventTeaserService {
 public:
  static constexpr int MinLevelForTeasers = 10;

  bool TryShowTeaser(int eventId) const;
  bool CanShowTeaserBadge(int eventId) const;
};
