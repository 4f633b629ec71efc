#include "data/save/user_data.h"

#include "engine/core/not_built.h"

auto UserData::NewUserData() -> UserData {
  NOT_BUILT();
  return {};
}

std::string UserData::ToJsonText() const {
  NOT_BUILT();
  return {};
}

auto UserData::FromJsonText(std::string_view text) -> std::optional<UserData> {
  NOT_BUILT();
  return {};
}

void UserData::Verify() { NOT_BUILT(); }

void UserData::Init(bool firstTimePlaying, const std::string& currentVersion) { NOT_BUILT(); }

void UserData::SetVersionStatus(bool inUpdateUser, const std::string& currentVersion) { NOT_BUILT(); }

void UserData::InitFromOtherData(const UserData& other) { NOT_BUILT(); }

void UserData::MergeWithOtherData(const UserData& other) { NOT_BUILT(); }

void UserData::SnapshotLastCompletedLevel(LevelInfoData levelInfo) { NOT_BUILT(); }

void UserData::SnapshotLastFailedLevel(LevelInfoData levelInfo) { NOT_BUILT(); }
