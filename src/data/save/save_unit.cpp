/*
 * Maps each place to its preference keys, reads the texts lying under them, and writes a chosen
 * subset of them as one batch. Write has EntriesOf pair the given texts with their keys and close
 * the list with a digest over all five members, then hands it to Preferences::SetAll. The code
 * keeps no unit in memory: the only static state is the two constant key tables.
 */
#include "data/save/save_unit.h"

#include "app/parameter.h"
#include "data/save/grant_notes.h"
#include "data/save/save_digest.h"
#include "platform/storage/preferences.h"

namespace SaveUnit {
namespace {

std::optional<std::string> HeldAt(const std::string& key) {
  // A member whose key is empty, one the place does not have, reads as nothing without the
  // preferences being asked.
  return !key.empty() && Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
}

}  // namespace

// Made on first use: a view of a key taken while the statics start could see it before its text is there.
const Keys& KeysOf(Place place) {
  static const Keys store{
      Parameter::USERDATA_KEY,     Parameter::USERDATA_NUMBER_KEY,       std::string(GrantNotes::kKey),
      Parameter::TRACKINGDATA_KEY, Parameter::RECEIVED_TRANSACTIONS_KEY, Parameter::USERDATA_DIGEST_KEY};
  static const Keys lastRead{Parameter::USERDATA_LAST_READ_KEY,
                             Parameter::USERDATA_LAST_READ_NUMBER_KEY,
                             Parameter::GRANT_NOTES_LAST_READ_KEY,
                             "",
                             Parameter::RECEIVED_TRANSACTIONS_LAST_READ_KEY,
                             Parameter::USERDATA_LAST_READ_DIGEST_KEY};
  return place == Place::Store ? store : lastRead;
}

Texts Held(Place place) {
  const Keys& keys = KeysOf(place);
  return {HeldAt(keys.record), HeldAt(keys.number), HeldAt(keys.notes), HeldAt(keys.tracking), HeldAt(keys.orders)};
}

namespace {

// The entries of such a write, in its order, the digest last.
std::vector<std::pair<std::string, std::string>> EntriesOf(Place place, const Texts& texts, How how) {
  const Keys& keys = KeysOf(place);
  std::vector<std::pair<std::string, std::string>> entries;
  // The record first and the number after what it numbers, as the game has always written a save.
  const std::pair<const std::string*, const std::optional<std::string>*> members[] = {{&keys.record, &texts.record},
                                                                                      {&keys.notes, &texts.notes},
                                                                                      {&keys.tracking, &texts.tracking},
                                                                                      {&keys.number, &texts.number},
                                                                                      {&keys.orders, &texts.orders}};
  // The slots follow the order of members, which the structured binding below repeats, so the two
  // must change together. A member without a key is skipped and goes into the digest as an empty
  // text.
  std::string digested[std::size(members)];
  for (size_t index = 0; index < std::size(members); ++index) {
    const auto& [key, text] = members[index];
    if (key->empty()) continue;
    if (*text) entries.emplace_back(*key, **text);
    // A write of the notes alone gives two entries, notes and digest, while the record, tracking,
    // number and orders are read back for the digest. It so describes the unit as it will lie
    // after the write.
    digested[index] = text->has_value() ? **text : Preferences::GetString(*key);
  }
  const auto& [record, notes, tracking, number, orders] = digested;
  if (how.vouched) entries.emplace_back(keys.digest, SaveDigest::Of(record, number, notes, tracking, orders));
  return entries;
}

}  // namespace

bool Write(Place place, const Texts& texts, How how) {
  std::vector<std::pair<std::string, std::string>> entries = EntriesOf(place, texts, how);
  const bool written = Preferences::SetAll(entries);
  // The copy follows only a write that succeeded, and gets the same entries, digest included. They
  // are moved, so nothing may use them after this.
  if (written && how.keepCopy && place == Place::Store) Preferences::KeepCopy(std::move(entries));
  return written;
}

}  // namespace SaveUnit
