// The save's unit as it lies in the preferences: its record, its number, the grant notes, the tracking record and the
// store orders delivered, with the digest of them all. Write is the one way onto the disk for those keys: it writes the
// digest anew in the same write as any of them, from the texts written and, for those it does not write, the texts
// that the place holds, so that a unit always reads as it was written.
#pragma once

#include <optional>
#include <string>

namespace SaveUnit {

// Where a unit lies: the store, whose copy follows it, and the save kept to stand in when the store and its copy fail,
// which the last start read whole.
enum class Place { Store, LastRead };

// The keys of a unit's members. The save kept to stand in has no tracking record: its key is empty.
struct Keys {
  std::string record, number, notes, tracking, orders, digest;
};
const Keys& KeysOf(Place place);

// A unit's texts. Given to Write, a member left out keeps what the place holds.
struct Texts {
  std::optional<std::string> record, number, notes, tracking, orders;
};
// What the place holds, each member as it lies there: nothing where it holds none.
Texts Held(Place place);

struct How {
  // The store's copy is asked to follow, with every text that the write gave.
  bool keepCopy = false;
  // False for members written beside a record that is not theirs, as in place of the notes that a lost save leaves:
  // the digest that lies there is left, and no longer finds the unit as written, so that no digest vouches for a
  // record that it did not see written.
  bool vouched = true;
};
// In one write with its digest. False when the write failed, and the place holds what it held.
bool Write(Place place, const Texts& texts, How how = {});

}  // namespace SaveUnit
