#include "framework/zoq.h"

#include "engine/core/not_built.h"

auto TimingGroup::Intervals() const -> std::vector<TimingData> {
  NOT_BUILT();
  return {};
}

auto Zoq::Download() -> DownloadManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Save() -> SaveDataManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Audio() -> AudioManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Copy() -> CopyManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Prefab() -> PrefabManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Input() -> InputManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Asset() -> AssetBundleManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Inbox() -> InboxManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Social() -> SocialManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::GDPR() -> GDPRManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Notif() -> NotificationManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::IAP() -> IAPManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Firebase() -> FirebaseManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Tracking() -> TrackingManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Ads() -> AdsManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Facebook() -> FacebookManager* {
  NOT_BUILT();
  return {};
}

auto Zoq::Coroutine() -> CoroutineCache* {
  NOT_BUILT();
  return {};
}

auto Zoq::Debug() -> DebugManager* {
  NOT_BUILT();
  return {};
}

void Zoq::InitTimingDict() { NOT_BUILT(); }

auto Zoq::BeginTiming(const std::string& groupName) -> TimingGroup* {
  NOT_BUILT();
  return {};
}

void Zoq::Timing(TimingGroup* group, std::string identifier) { NOT_BUILT(); }

void Zoq::PrintTiming() { NOT_BUILT(); }

void Zoq::Write(ZoqLogType type, std::string_view message) { NOT_BUILT(); }

std::string Zoq::DescribePairs(const std::map<std::string, std::string>& dict) {
  NOT_BUILT();
  return {};
}
