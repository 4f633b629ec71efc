// What the game knows of a team and its members, and the requests and answers about teams.
#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "events/bingo/bingo_info.h"

ENUM(TeamJoinType, Open, Closed);
ENUM(TeamMemberRole, Member, Owner);

struct TeamInfo {
  int64_t Id = 0;
  std::string Name;
  std::string Description;
  std::string Badge;  // A sprite, "badge_{0}".
  TeamJoinType JoinType = TeamJoinType::Open;
  int32_t TotalMembers = 0;
  FIELDS(Id, Name, Description, Badge, JoinType, TotalMembers)
};

struct MemberInfoAndStats {
  std::string Name;
  std::string Picture;  // A sprite, "profile_picture_{0}".
  int64_t TotalChipsCalled = 0;
  int64_t CollectionsCompleted = 0;
  int64_t LevelReached = 0;
  int64_t KeysCollected = 0;
  FIELDS(Name, Picture, TotalChipsCalled, CollectionsCompleted, LevelReached, KeysCollected)
};

struct TeamMembership {
  std::string PlayerId;
  TeamMemberRole Role = TeamMemberRole::Member;
  MemberInfoAndStats Stats;
  int64_t LastOnline = 0;
  int64_t JoinedAt = 0;
  FIELDS(PlayerId, Role, Stats, LastOnline, JoinedAt)
};

// A fresh answer knows nothing: no team, no members and no bingo.
struct GetTeamDetailsResponse {
  std::shared_ptr<TeamInfo> Team;
  std::shared_ptr<std::vector<TeamMembership>> Members;
  std::shared_ptr<::BingoInfo> BingoInfo;
  FIELDS(Team, Members, BingoInfo)
};

struct GetTeamDetailsRequest {
  int64_t TeamId = 0;
  FIELDS(TeamId)
};

struct GetTeamListRequest {
  std::string SearchTerm;
  int32_t PageSize = 0;
  int32_t Offset = 0;
  FIELDS(SearchTerm, PageSize, Offset)
};

struct GetTeamListResponse {
  std::shared_ptr<std::vector<TeamInfo>> Teams;
  FIELDS(Teams)
};

struct CreateTeamRequest {
  std::string Name;
  std::string Description;
  std::string Badge;
  TeamJoinType JoinType = TeamJoinType::Open;
  std::shared_ptr<MemberInfoAndStats> Stats;  // The creator.
  FIELDS(Name, Description, Badge, JoinType, Stats)
};

struct JoinTeamRequest {
  int64_t TeamId = 0;
  std::shared_ptr<MemberInfoAndStats> Stats;  // The player who joins.
  FIELDS(TeamId, Stats)
};
