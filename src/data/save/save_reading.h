// How a start reads the save from the device. A save is one unit: its record, its number and what is written with it
// (the grant notes, the tracking record). The store holds one, its copy beside it another, and the record that the last
// start read a third. Each reads whole or not at all; the start takes the freshest that reads whole, whole, and only
// when none does is one of them salvaged, record by record, by a reader that knows the text's nesting.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/save/user_data.h"
#include "services/tracking/tracking_data.h"

namespace SaveReading {

// A save number past this can only be damage: a save a second would take thirty million years to reach it. Numbers
// stay below it, so that the next one never overflows.
constexpr int64_t kHighestNumber = 1'000'000'000'000'000;
// The save number that a text holds, when it is one.
std::optional<int64_t> NumberIn(std::string_view text);

// What a top-level member of the record is to a claim, which pays into one member and marks itself in another: a
// salvage keeps what is paid into only where no mark can have been lost. Nothing for a member given no role, which
// the salvage takes for both.
enum class Role { PaidInto, Marks, NeitherPaysNorMarks };
std::optional<Role> RoleOf(std::string_view member);

struct Outcome {
  // Nothing for a new player.
  std::optional<UserData> record;
  // What was written with the record, as the unit taken holds it: the grant notes, "{}" for none, and the tracking
  // record, nothing for none. The game takes them from here and never from the store, which still holds another
  // save's where the write that puts this one there failed.
  std::string notes = "{}";
  std::optional<TrackingData> tracking;
  // The store orders that the unit taken holds as delivered, as stored; empty for none.
  std::string orders;
  // Whether the store holds this save, whole. Where the write failed, as on a full disk or while another program
  // holds the store, the next save that succeeds puts it there, in one write with all that goes with it.
  bool stored = true;
  // The highest number found on the device, read whole or not: the next save is numbered past it.
  int64_t highestNumber = 0;
};

// Leaves the store holding the unit that was taken, whole, where the store takes the write, and the player due a
// notice of how it was read.
Outcome Read();

// Keeps the store's save, as it lies there, as the one to stand in when the store and its copy fail, as a start keeps
// the save it read whole. False when the store holds no save of this version that reads whole, or the write failed.
bool KeepTheStoresAsLastRead();

}  // namespace SaveReading
