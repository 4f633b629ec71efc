// The team's side of a bingo: which bingo it is, until when, and the chips and full sets of each member.
#pragma once

#include "engine/core/fields.h"

struct MemberBingoInfo {
  std::string PlayerId;
  int64_t ChipsCalled = 0;
  int64_t SetsCompleted = 0;
  FIELDS(PlayerId, ChipsCalled, SetsCompleted)
};

struct BingoInfo {
  int64_t Id = 0;
  std::string Collection;
  int64_t ValidUntil = 0;  // Unix seconds.
  std::vector<MemberBingoInfo> Members;
  FIELDS(Id, Collection, ValidUntil, Members)
};
