#include "data/save/save_reading.h"

#include "commerce/store/iap_transaction.h"

#include <map>
#include <set>

#include "app/parameter.h"
#include "data/save/grant_notes.h"
#include "data/save/save_data_manager.h"
#include "data/save/save_digest.h"
#include "data/save/save_notices.h"
#include "data/save/save_unit.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/zoq.h"
#include "platform/storage/preferences.h"
#include "services/tracking/tracking_data.h"

namespace SaveReading {
namespace {

using Books = std::map<std::string, std::vector<std::string>, std::less<>>;

// This version could lose parts of the record, but left a backup of it.
constexpr std::string_view kVersionNeedingRepair = "1.1.23";

// ---- The units ----

// Where a unit is kept. The order breaks ties between units of one number: the store's own is the one it stands by.
// A beginning that a damaged file left, when both files were damaged and it cannot be told whose it is, is a unit of
// its own, with nothing written beside it.
enum class Place { Store, Copy, LastRead, EitherFile };

std::string_view NameOf(Place place) {
  switch (place) {
    case Place::Store: return "the store";
    case Place::Copy: return "its copy";
    case Place::LastRead: return "the save that the last start read";
    case Place::EitherFile: return "what a damaged file left";
  }
  return "";
}

// One save as one place holds it, each part as it lies on the disk.
struct Unit {
  Place place;
  std::optional<std::string> record;
  // What a damaged file left of a record whose end it lost.
  std::optional<std::string> beginning;
  std::optional<std::string> numberText;
  std::optional<std::string> notes;
  std::optional<std::string> tracking;
  // The store orders delivered, which the save holds as it holds the goods.
  std::optional<std::string> orders;
  // Of the texts above, written with them; a save of an earlier version wrote none.
  std::optional<std::string> digest;

  std::optional<int64_t> Number() const { return numberText ? NumberIn(*numberText) : std::nullopt; }
  bool HoldsAnything() const { return record || beginning || numberText || notes || tracking || orders; }
  std::optional<bool> AsWritten(SaveDigest::Part part, const std::optional<std::string>& text) const {
    return digest ? SaveDigest::AsWritten(*digest, part, text.value_or("")) : std::nullopt;
  }
  // Whether its digest tells that the part changed since it was written; false where it cannot tell.
  bool ShownChanged(SaveDigest::Part part, const std::optional<std::string>& text) const {
    return AsWritten(part, text) == false;
  }
  // Whether its digest finds the number and another text changed, as a digest written for another save does: each save
  // of the build before the digest writes a new number beside the record, the notes and the tracking record, one of
  // which at least has changed, and leaves beside them the digest of the save that this version wrote last. Damage
  // to a save of this version can change two texts as well, so this alone tells nothing (WrittenOverByAnEarlierBuild).
  bool DigestOfAnotherSave() const {
    using enum SaveDigest::Part;
    return record && numberText && ShownChanged(Number, numberText) &&
           (ShownChanged(Record, record) || ShownChanged(Notes, notes) ||
            (tracking && ShownChanged(Tracking, tracking)));
  }
  // Whether its digest vouches for every text of it. The tracking record may be missing, as after a broken page that
  // held it alone: it only counts what was played, and a unit of the same number lends its own. The orders of a save
  // written before they joined it lay beside it, undigested, and are taken as they lie.
  bool Vouched() const { return WrittenFor(*this); }
  // Whether its digest was written for the texts of `other`, which need not be its own: the save kept to stand in is
  // kept without its tracking record, which then counts for nothing.
  bool WrittenFor(const Unit& other) const {
    using enum SaveDigest::Part;
    return other.record && AsWritten(Record, other.record) == true && AsWritten(Number, other.numberText) == true &&
           AsWritten(Notes, other.notes) == true && (!other.tracking || AsWritten(Tracking, other.tracking) == true) &&
           AsWritten(Orders, other.orders) != false;
  }
};

// The keys that make up a unit in the store and in its copy, and those of the record that the last start read.
const SaveUnit::Keys& SaveKeys() { return SaveUnit::KeysOf(SaveUnit::Place::Store); }
const SaveUnit::Keys& LastReadKeys() { return SaveUnit::KeysOf(SaveUnit::Place::LastRead); }

std::optional<std::string> InTheStore(std::string_view key) {
  return Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
}

// What damaged files left of the record, by the file that left it. The store's comes first where both left one; one
// alone is the file's that was damaged, or else the one's that does not hold the record whole.
struct Beginnings {
  std::optional<std::string> store, copy, either;
};

Beginnings BeginningsOfTheRecord() {
  std::vector<std::string> left = Preferences::BeginningsOf(SaveKeys().record);
  if (left.size() >= 2) return {std::move(left[0]), std::move(left[1])};
  if (left.empty()) return {};
  const bool storeWhole = Preferences::HasKey(SaveKeys().record);
  const bool copyWhole = Preferences::CopyOf(SaveKeys().record).has_value();
  if (!Preferences::CopyWasDamaged() || (copyWhole && !storeWhole)) return {.store = std::move(left[0])};
  if (!Preferences::StoreWasDamaged() || (storeWhole && !copyWhole)) return {.copy = std::move(left[0])};
  return {.either = std::move(left[0])};
}

// Where Units places the store's unit, its copy's and the save kept to stand in.
constexpr size_t kStore = 0, kCopy = 1, kLastRead = 2;

// Whether the build before the digest has opened the save, by what it leaves. Each of its starts copies the save that
// it read into the save kept to stand in, number, record and notes, and its saves write a new number and another text
// into the store and its copy; the digests, which it does not know, stay as this version wrote them. So the save kept
// to stand in has no digest, where this version had kept none yet, as after a new player's first run, or its digest
// finds its number and another text changed. But over a save kept to stand in that is the very save that this version
// wrote last, as a start that ends before anything is saved leaves it, that build's first start copies the same texts:
// then the store's digest, written for that save, finds it as written, while both files hold another number beside
// their digests. This version writes a digest with every text that it keeps, so damage reads as that build's only
// where it changed the save kept to stand in as well as the store, or the number alike in both files: the store's
// number raised by one and a digit of its wallet changed, beside its copy whole or gone, is damage. So is that build's
// first save over the last one kept, killed before its copy's write, which leaves the same. Nor does that build ever
// leave a save kept to stand in numbered above the store's, since it copies the store's there and its saves only raise
// the store's number, nor one that lost its digest beside the store orders written with it, which it never writes:
// such a save kept to stand in was damaged, not written over.
bool WrittenOverByAnEarlierBuild(const std::vector<Unit>& units) {
  const Unit &store = units[kStore], &copy = units[kCopy], &lastRead = units[kLastRead];
  if (!lastRead.record || !lastRead.numberText) return false;
  if (store.Number() && lastRead.Number() > store.Number()) return false;
  if (!lastRead.digest && Preferences::HasKey(LastReadKeys().orders)) return false;
  if (!lastRead.digest || lastRead.DigestOfAnotherSave()) return true;
  const bool bothFilesHoldAnotherNumber = store.DigestOfAnotherSave() && copy.numberText == store.numberText &&
                                          copy.ShownChanged(SaveDigest::Part::Number, copy.numberText);
  return bothFilesHoldAnotherNumber && store.WrittenFor(lastRead);
}

std::vector<Unit> Units() {
  Beginnings beginnings = BeginningsOfTheRecord();
  std::vector<Unit> units;
  units.push_back({.place = Place::Store,
                   .record = InTheStore(SaveKeys().record),
                   .beginning = std::move(beginnings.store),
                   .numberText = InTheStore(SaveKeys().number),
                   .notes = InTheStore(SaveKeys().notes),
                   .tracking = InTheStore(SaveKeys().tracking),
                   .orders = InTheStore(SaveKeys().orders),
                   .digest = InTheStore(SaveKeys().digest)});
  units.push_back({.place = Place::Copy,
                   .record = Preferences::CopyOf(SaveKeys().record),
                   .beginning = std::move(beginnings.copy),
                   .numberText = Preferences::CopyOf(SaveKeys().number),
                   .notes = Preferences::CopyOf(SaveKeys().notes),
                   .tracking = Preferences::CopyOf(SaveKeys().tracking),
                   .orders = Preferences::CopyOf(SaveKeys().orders),
                   .digest = Preferences::CopyOf(SaveKeys().digest)});
  // The record that the last start read is kept without its tracking record, in the store's file only.
  Unit lastRead{.place = Place::LastRead,
                .record = InTheStore(LastReadKeys().record),
                .numberText = InTheStore(LastReadKeys().number),
                .notes = InTheStore(LastReadKeys().notes),
                .orders = InTheStore(LastReadKeys().orders),
                .digest = InTheStore(LastReadKeys().digest)};
  if (std::vector<std::string> left = Preferences::BeginningsOf(LastReadKeys().record); !left.empty()) {
    lastRead.beginning = std::move(left.front());
  }
  units.push_back(std::move(lastRead));
  if (beginnings.either) units.push_back({.place = Place::EitherFile, .beginning = std::move(beginnings.either)});
  // An empty number, empty notes or orders, or an empty digest stand for none: a unit taken of an earlier version
  // leaves them so.
  for (Unit& unit : units) {
    if (unit.numberText && unit.numberText->empty()) unit.numberText.reset();
    if (unit.notes && unit.notes->empty()) unit.notes.reset();
    if (unit.orders && unit.orders->empty()) unit.orders.reset();
    if (unit.digest && unit.digest->empty()) unit.digest.reset();
  }
  // So does a digest of another save where that build has been here: the unit is one that it wrote over.
  if (WrittenOverByAnEarlierBuild(units)) {
    for (Unit& unit : units) {
      if (unit.DigestOfAnotherSave()) unit.digest.reset();
    }
  }
  return units;
}

// The record, when every field of it reads and fits. A record that holds nothing, "{}" among them, is not written by
// the game, so it is no whole save to choose over another unit: only when nothing else is there is it read, as a
// record of defaults.
std::optional<UserData> WholeRecord(const std::string& text) {
  UserData record;
  try {
    if (!FromJsonLeniently(text, record).Whole()) return std::nullopt;
  } catch (const JsonError&) {
    return std::nullopt;
  }
  const std::optional<Json> json = Json::Parse(text);
  if (!json || json->AsMembers().empty()) return std::nullopt;
  return record;
}

// A record that no digest vouches for, as a save of an earlier version wrote it: whole only when it is as this game
// writes one, with no member that its records do not declare, none given twice and each value of its field's own kind.
// A changed letter of a name, or a null or a fraction where a whole number belongs, is damage, not a value.
std::optional<UserData> RecordAsDeclared(const std::string& text) {
  UserData record;
  try {
    FromJsonAsDeclared(text, record);
  } catch (const JsonError&) {
    return std::nullopt;
  }
  if (SplitJsonObject(text).empty()) return std::nullopt;
  return record;
}

bool NotesRead(const std::optional<std::string>& notes) { return notes && FromJson<Books>(*notes).has_value(); }

bool TrackingReads(const std::optional<std::string>& tracking) {
  return tracking && FromJson<TrackingData>(*tracking).has_value();
}

bool OrdersRead(const std::optional<std::string>& orders) {
  return orders && FromJson<ReceivedTransactions>(*orders).has_value();
}

// Once saves are numbered, a unit without its number, or without the notes written with it, is not whole: the notes
// keep a grant that the server or the store offers again from being made twice. A save of an earlier version numbered
// none of its units and wrote no notes beside them.
// A unit that carries a digest is whole only as it was written, to the byte.
std::optional<UserData> ReadWhole(const Unit& unit, bool numbered) {
  if (!unit.record) return std::nullopt;
  if (unit.digest && !unit.Vouched()) return std::nullopt;
  if (numbered && (!unit.Number() || !NotesRead(unit.notes))) return std::nullopt;
  if (unit.notes && !NotesRead(unit.notes)) return std::nullopt;
  if (unit.tracking && !TrackingReads(unit.tracking)) return std::nullopt;
  if (unit.orders && !OrdersRead(unit.orders)) return std::nullopt;
  return unit.digest ? WholeRecord(*unit.record) : RecordAsDeclared(*unit.record);
}

// ---- The choice ----

// Whether a unit that did not read whole may hold a later save than the one taken: its number says so, or it has none
// to say otherwise and holds something else than the save taken holds.
bool MayBeLater(const Unit& damaged, const Unit& taken) {
  if (!damaged.HoldsAnything()) return false;
  // A number that its digest finds changed says nothing: the texts beside it do.
  const std::optional<int64_t> number = damaged.Number();
  if (number && !damaged.ShownChanged(SaveDigest::Part::Number, damaged.numberText)) return number > taken.Number();
  const bool sameRecord = !damaged.record || damaged.record == taken.record;
  const bool sameBeginning = !damaged.beginning || (taken.record && taken.record->starts_with(*damaged.beginning));
  const bool sameNotes = !damaged.notes || damaged.notes == taken.notes;
  return !(sameRecord && sameBeginning && sameNotes);
}

// Whether the store had written a later save than the one taken, now lost. Damage to its log that hid writes leaves
// the frames past it, whose pages tell the number of the last save among them where they still read, or that none of
// them wrote the number, as the session's token written between saves does not: no number told, or one past the save
// taken, is a later save lost. Otherwise the store is never behind its copy, nor behind the save kept to stand in,
// which were written after it: one that reads whole as an earlier save than theirs lost its latest writes, as to a log
// cut short, which leaves no trace of them, so what it wrote after theirs cannot be told, and is taken for lost. But
// where the store's log stopped at the frame that ends its last write, past which its room holds nothing of the log's
// round, the copy tells: the copy is asked for a save only once the store's write of it is made whole, so a copy later
// than the store proves that write whole, damaged since rather than cut short by a kill, and so the copy's save.
bool StoreWroteALaterSave(const Unit& store, const Unit& taken, bool numbered) {
  if (Preferences::StoreLostWrites()) {
    const std::optional<std::string> lost = Preferences::StoresLostValueOf(SaveKeys().number);
    const std::optional<int64_t> number = lost ? NumberIn(*lost) : std::nullopt;
    return !number || number > taken.Number();
  }
  if (taken.place == Place::Copy && Preferences::StoreStoppedAtTheEndOfAWrite()) return false;
  return &store != &taken && store.Number() < taken.Number() && ReadWhole(store, numbered);
}

// The unit taken goes into the store whole, in one write, with nothing of another beside it: what it lacks is written
// empty, which reads as none. False when the write failed and the store holds what it held.
bool PutIntoTheStore(const Unit& unit) {
  return SaveUnit::Write(SaveUnit::Place::Store, {.record = *unit.record,
                                                  .number = unit.numberText.value_or(""),
                                                  .notes = unit.notes.value_or(""),
                                                  .tracking = unit.tracking.value_or("{}"),
                                                  .orders = unit.orders.value_or("")});
}

// The tracking record as the game takes it: a stored "{}" holds none.
std::optional<TrackingData> TrackingIn(const std::optional<std::string>& text) {
  return text && *text != "{}" ? FromJson<TrackingData>(*text) : std::nullopt;
}

// What the game goes on with: the record, and what was written with it as the unit taken holds it.
Outcome Taken(std::optional<UserData> record, const Unit& unit, bool stored, int64_t highest) {
  return {.record = std::move(record),
          .notes = unit.notes.value_or("{}"),
          .tracking = TrackingIn(unit.tracking),
          .orders = unit.orders.value_or(""),
          .stored = stored,
          .highestNumber = highest};
}

// The unit read whole is kept as the save that the last start read, to stand in when the store and its copy fail.
// False when the write failed.
bool KeepAsLastRead(const Unit& unit) {
  const SaveUnit::Texts texts{.record = *unit.record,
                              .number = unit.numberText.value_or(""),
                              .notes = unit.notes.value_or(""),
                              .orders = unit.orders.value_or("")};
  const SaveUnit::Texts held = SaveUnit::Held(SaveUnit::Place::LastRead);
  const std::string digest = SaveDigest::Of(*texts.record, *texts.number, *texts.notes, "", *texts.orders);
  const bool kept = held.record == texts.record && held.number == texts.number && held.notes == texts.notes &&
                    held.orders == texts.orders && InTheStore(LastReadKeys().digest) == digest;
  return kept || SaveUnit::Write(SaveUnit::Place::LastRead, texts);
}

// ---- The salvage ----

// Each member of the record is one of three to a claim, and a member added to the record is given its role the day it
// is added: a test fails on one that has none.
//
// The members that claims, purchases and grants pay into: the wallet, the adverts bought away, the furniture and the
// cards. A few balances lie inside members that mark (StartTheNestedBalancesAnew).
constexpr std::string_view kPaidInto[] = {"Currencies", "AdData", "homeDecorData", "CardCollectionCache", "adsRemoved"};

// The balances that lie inside a member that marks, and so stand or start anew with the wallet, not with the member
// around them: the coins of each map, in the saga's progress, and the gems that the piggy bank gathers from each level
// won, in the offers' record. A level won again beside a lost mark of its win would pay either once more.
void StartTheNestedBalancesAnew(UserData& record) {
  record.Progress.MapCash.clear();
  record.OfferCache.GemsInPiggy = 0;
}

// The members that mark a claim made, a reward taken or an order had, or hold the progress that a claim is measured
// by: lost beside what was paid into, a claim would be paid again.
constexpr std::string_view kMarks[] = {
    "nextClaimFreeCashTime",
    "returnRewardEligible",
    "featureDatas",
    "purchasedNonConsumableIAP",
    "Progress",
    "IapData",
    "ClaimData",
    "Tutorial",
    "DailyCalendarData",
    "WinStreak",
    "OfferCache",
    "LotteryWheelData",
    "PlayerSpecialEvents",
    "BingoCache",
    "Team",
    "FriendsCache",
    "dollarDashData",
    "chainedOfferUserData",
    "loWinStreakData",
    "loWinStreakBuffData",
    "loSpaRushData",
    "liveEventData",
    "timeLimitedSpaData",
    "miniGameData",
    "collectionBookData",
    "timeLimitedOfferData",
    "specialCustomerUserData",
    "vipWinStreakData",
    "endlessLevelData",
    "thematicOfferData",
};

// The members that neither pay nor mark what was paid: the player's identity and settings, the versions, times and
// markers of the last run, the statistics of what was shown. Losing one costs only itself.
constexpr std::string_view kNeitherPaysNorMarks[] = {
    "updateUser",
    "lastVersion",
    "playerValue",
    "playerPoint",
    "guildID",
    "firstStartTime",
    "lastPlayedTime",
    "qaBufferTime",
    "leaderboardData",
    "Identity",
    "Settings",
    "Stats",
    "AdjustHistory",
    "QuovAnalyticsData",
    "SpecialEventTeaserData",
    "currentLanguage",
    "lastCompletedLevelLocation",
    "lastCompletedLevel",
    "lastCompletedSubLevel",
    "lastFailedLevelLocation",
    "lastFailedLevel",
    "lastFailedSubLevel",
    "justFailedLevel",
    "popupAutoSurfaceData",
    "lastPausedTimeStamp",
    "assetBundleVersion",
    "isWhatsNewTarget",
};

bool Among(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// A member without a role is taken for both what is paid into and a mark, so that it costs a claim nothing twice.
bool PaidInto(std::string_view name) {
  const std::optional<Role> role = RoleOf(name);
  return !role || role == Role::PaidInto;
}
bool CostsOnlyItself(std::string_view name) { return RoleOf(name) == Role::NeitherPaysNorMarks; }

using Member = std::pair<std::string_view, std::string_view>;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A member as written: its name, and its value where that is one JSON value whole, else an empty value. Nothing when
// not even its name reads.
std::optional<Member> ReadMember(std::string_view text) {
  text = Trimmed(text);
  std::string_view quoted;
  try {
    quoted = SkimJsonValue(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
  const std::optional<Json> name = quoted.starts_with('"') ? Json::Parse(quoted) : std::nullopt;
  if (!name || !name->IsString()) return std::nullopt;
  const Member broken(quoted.substr(1, quoted.size() - 2), {});
  std::string_view rest = Trimmed(text.substr(quoted.size()));
  if (!rest.starts_with(':')) return broken;
  rest = Trimmed(rest.substr(1));
  try {
    if (rest.empty() || SkimJsonValue(rest).size() != rest.size() || !Json::Parse(rest)) return broken;
  } catch (const JsonError&) {
    return broken;
  }
  return Member(broken.first, rest);
}

// The outermost object's members as its nesting lays them out, strings and escapes and all: a member ends at a comma
// or the closing brace of the outermost object only, so a name inside another record is never taken for one of its
// own. Where the nesting closes exactly at the text's end, each member past a damaged one is still placed right. Where
// it does not, damage opened or closed a bracket, or a cut took the end: what follows the first damaged member may lie
// in another record's insides, so only the members before it are given.
struct Layout {
  // A member whose value is damaged comes with an empty value.
  std::vector<Member> members;
  bool balanced = false;
  // Pieces between the outermost commas that did not read as a member, whose names are therefore unknown.
  int unread = 0;
};

Layout LayOut(std::string_view text) {
  Layout layout;
  const size_t open = text.find_first_not_of(" \t\r\n");
  if (open == std::string_view::npos || text[open] != '{') return layout;
  std::vector<std::string_view> pieces;
  int depth = 1;
  bool quoted = false, escaped = false;
  size_t start = open + 1, at = open + 1;
  for (; at < text.size() && depth > 0; ++at) {
    const char c = text[at];
    if (quoted) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    if ((c == ',' && depth == 1) || depth == 0) {
      pieces.push_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  layout.balanced = depth == 0 && Trimmed(text.substr(at)).empty();
  // A cut leaves the member that it runs through unfinished, and so never among the pieces.
  for (const std::string_view piece : pieces) {
    if (Trimmed(piece).empty() && pieces.size() == 1) break;
    const std::optional<Member> member = ReadMember(piece);
    if (member) layout.members.push_back(*member);
    if (!member) ++layout.unread;
    if ((!member || member->second.empty()) && !layout.balanced) break;
  }
  return layout;
}

// As the game writes it: a member that its record does not declare, or a null or a fraction where a whole number
// belongs, is damage.
bool Fits(const FieldSlot& field, std::string_view value) {
  try {
    ReadJsonAsDeclared(value, *field.type, field.value);
  } catch (const JsonError&) {
    return false;
  }
  return true;
}

// What a salvage keeps of a unit, and what it had to start anew.
struct Salvage {
  UserData record;
  std::vector<std::string> kept, lost;
  bool goodsKept = false;
  std::optional<std::string> notes, tracking, orders;

  bool Lost(std::string_view member) const { return std::ranges::find(lost, member) != lost.end(); }
};

// Without it the player starts again from the first level.
constexpr std::string_view kProgress = "Progress";

// Each member of the record that reads whole and fits its field is kept, and the others start anew, under one rule: a
// claim pays into one member and marks itself in another, often a later one, and a grant is marked in the notes beside
// the record. What was paid kept beside a mark started anew would be paid again when the claim is made again. So what
// is paid into is kept only where no mark can have been lost: every member that was there reads, and so do the notes.
// Where any may have been lost, all that is paid into starts anew, and the notes with it: a claim or a grant made
// again is then paid once, into a wallet that no longer holds its first payment.
std::optional<Salvage> SalvageOf(const Unit& unit, bool numbered) {
  const std::optional<std::string>& text = unit.record ? unit.record : unit.beginning;
  if (!text) return std::nullopt;
  const Layout layout = LayOut(*text);
  Salvage salvage{.record = UserData::NewUserData()};
  UserData scratch;
  const std::vector<FieldSlot> fields = TypeOf<UserData>().Fields(&scratch);
  std::map<std::string_view, int> named;
  for (const auto& member : layout.members) ++named[member.first];
  std::map<std::string_view, std::string_view> fitting;
  // A name that the record does not declare is one whose letters were changed: which member it stood for is unknown.
  int unknown = 0;
  for (const auto& [name, value] : layout.members) {
    // A name given twice leaves neither trusted.
    const auto field = std::ranges::find(fields, name, &FieldSlot::name);
    if (field == fields.end()) ++unknown;
    if (field != fields.end() && named[name] == 1 && !value.empty() && Fits(*field, value)) fitting[name] = value;
  }
  // A record whose digest no longer matches changed, but the digest tells neither where nor how often: a member found
  // broken may be all of it, or a value beside it may have changed into another that reads, which may be a mark. So a
  // changed record keeps no goods, whatever damage was found in it. Changed notes may have lost a mark too.
  const bool recordChanged = unit.record && unit.ShownChanged(SaveDigest::Part::Record, unit.record);
  // A save of an earlier version wrote no notes beside it.
  bool goodsWhole = (NotesRead(unit.notes) || (!numbered && !unit.notes)) && layout.unread == 0 && !recordChanged &&
                    !unit.ShownChanged(SaveDigest::Part::Notes, unit.notes) &&
                    (!unit.orders || OrdersRead(unit.orders)) &&
                    !unit.ShownChanged(SaveDigest::Part::Orders, unit.orders);
  for (const FieldSlot& field : fields) {
    // Past a break, a member that the text does not give may have been there, and so may one that a name of
    // changed letters stands for.
    const bool lost = !fitting.contains(field.name) && (!layout.balanced || named.contains(field.name) || unknown > 0);
    if (!lost) continue;
    salvage.lost.emplace_back(field.name);
    if (!CostsOnlyItself(field.name)) goodsWhole = false;
  }
  salvage.goodsKept = goodsWhole;
  std::string kept = "{";
  for (const auto& [name, value] : fitting) {
    if (PaidInto(name) && !goodsWhole) continue;
    kept += fmt::format(R"("{}":{},)", name, value);
    salvage.kept.emplace_back(name);
  }
  if (salvage.kept.empty()) return std::nullopt;
  kept.back() = '}';
  FromJsonOverwrite(kept, salvage.record);
  if (goodsWhole) {
    salvage.notes = unit.notes.value_or("{}");
    salvage.orders = unit.orders;
  } else {
    StartTheNestedBalancesAnew(salvage.record);
  }
  if (TrackingReads(unit.tracking)) salvage.tracking = unit.tracking;
  return salvage;
}

// A member that marks, or one given no role, which is taken for a mark too.
bool Marks(std::string_view name) {
  const std::optional<Role> role = RoleOf(name);
  return !role || role == Role::Marks;
}

// Of the units that none read whole, the one whose salvage costs the player least: the saga's progress first, whose
// loss starts the player anew at the first level, then the fewest marks lost, then what was paid, then the fewest
// members of any role lost, then the freshest. A count of the members kept would weigh a lost progress as one member
// like any other, beside a lost setting.
std::optional<std::pair<const Unit*, Salvage>> BestSalvage(const std::vector<Unit>& units, bool numbered) {
  std::optional<std::pair<const Unit*, Salvage>> best;
  const auto rank = [](const Unit& unit, const Salvage& salvage) {
    const auto marksLost = std::ranges::count_if(salvage.lost, Marks);
    return std::tuple(!salvage.Lost(kProgress), -marksLost, salvage.goodsKept, -std::ssize(salvage.lost),
                      unit.Number().value_or(-1));
  };
  for (const Unit& unit : units) {
    std::optional<Salvage> salvage = SalvageOf(unit, numbered);
    if (salvage && (!best || rank(unit, *salvage) > rank(*best->first, best->second))) {
      best.emplace(&unit, std::move(*salvage));
    }
  }
  return best;
}

// A save cut short near its start names most of its fields: the log names a few.
std::string Listed(const std::vector<std::string>& fields) {
  constexpr size_t kNamed = 6;
  if (fields.size() <= kNamed) return fmt::format("{}", fmt::join(fields, ", "));
  return fmt::format("{}, and {} more", fmt::join(fields.begin(), fields.begin() + kNamed, ", "),
                     fields.size() - kNamed);
}

int64_t After(int64_t highest) { return std::min(highest, kHighestNumber - 1) + 1; }

// The salvage is a save of its own from now on: written into the store whole, numbered past every save on the device,
// and what did not read of the store's record is kept aside for support.
Outcome KeepSalvage(const Unit& unit, Salvage salvage, int64_t highest) {
  // A store's record kept whole, as beside a number that did not read, lost nothing to keep.
  const bool keptWhole = unit.place == Place::Store && salvage.lost.empty() && salvage.goodsKept;
  if (Preferences::HasKey(SaveKeys().record) && !keptWhole) Zoq::Save()->KeepAside(SaveKeys().record);
  const int64_t number = After(highest);
  const Unit salvaged{.place = Place::Store,
                      .record = ToJson(salvage.record),
                      .numberText = std::to_string(number),
                      .notes = salvage.notes.value_or("{}"),
                      .tracking = salvage.tracking,
                      .orders = salvage.orders};
  const bool stored = PutIntoTheStore(salvaged);
  KeepAsLastRead(salvaged);
  if (salvage.lost.empty() && salvage.goodsKept) {
    Log::Warning("The save's number could not be read in {}, but all of the save could; it goes on as it was",
                 NameOf(unit.place));
  } else if (salvage.goodsKept) {
    Log::Warning("No copy of the save reads whole; of {}, the save's {} could not be read and start anew",
                 NameOf(unit.place), Listed(salvage.lost));
    SaveNotices::Read(SaveNotices::Reading::PartKept);
  } else {
    Log::Warning(
        "No copy of the save reads whole; of {}, the save's {} could not be read and start anew, and so do the "
        "balances and what claims paid into, so that none is paid twice; kept: {}",
        NameOf(unit.place), salvage.lost.empty() ? "grant notes" : Listed(salvage.lost), Listed(salvage.kept));
    // Without the saga's progress the player starts from the first level, as after a save that was lost: that is
    // what they are told, though their name and settings stay.
    SaveNotices::Read(salvage.Lost(kProgress) ? SaveNotices::Reading::Lost : SaveNotices::Reading::ProgressKept);
  }
  return Taken(std::move(salvage.record), salvaged, stored, number);
}

std::optional<UserData> ReadBackup() {
  if (Preferences::GetString(Parameter::USERDATA_BACKUP_KEY).empty()) return std::nullopt;
  return Zoq::Save()->ParseStored<UserData>(Parameter::USERDATA_BACKUP_KEY);
}

UserData Repaired(UserData stored) {
  if (stored.lastVersion != kVersionNeedingRepair) return stored;
  std::optional<UserData> backup = ReadBackup();
  if (!backup) return stored;
  backup->MergeWithOtherData(stored);
  return std::move(*backup);
}

bool IsEmptyRecord(const std::optional<std::string>& text) {
  const std::optional<Json> json = text ? Json::Parse(*text) : std::nullopt;
  return json && json->IsMap() && json->AsMembers().empty();
}

// A record stored as "{}", and nothing else of a save beside it but what was written with it, was left so by another
// tool: the game writes every field. It holds nothing that could have been lost, so it is no damage: it reads as a
// record of defaults, as a stored "{}" always has, and nothing is told or kept aside.
bool OnlyAnEmptyRecord(const std::vector<Unit>& units) {
  if (Preferences::WasDamaged() ||
      !std::ranges::any_of(units, [](const Unit& unit) { return unit.record.has_value(); })) {
    return false;
  }
  return std::ranges::all_of(
      units, [](const Unit& unit) { return !unit.beginning && (!unit.record || IsEmptyRecord(unit.record)); });
}

// Nothing of a save to go on with: a new player, told why the save is gone when there was one. What is left beside
// the lost record, the notes of its grants and its tracking record, goes with it.
Outcome NothingRead(const std::vector<Unit>& units, int64_t highest) {
  const bool hadOne = std::ranges::any_of(units, &Unit::HoldsAnything);
  bool stored = true;
  if (units.front().notes || units.front().tracking || units.front().orders) {
    stored = SaveUnit::Write(SaveUnit::Place::Store, {.notes = "", .tracking = "{}", .orders = ""}, {.vouched = false});
  }
  const Unit none{.place = Place::Store};
  if (OnlyAnEmptyRecord(units)) {
    Log::Info("The save holds a record with nothing in it; it is read as a record of defaults");
    return Taken(UserData(), none, stored, highest);
  }
  if (hadOne || Preferences::WasDamaged()) {
    if (Preferences::HasKey(SaveKeys().record)) Zoq::Save()->KeepAside(SaveKeys().record);
    Log::Warning(
        "Nothing of the save could be read from the store, its copy or the save last read{}; going on with "
        "a new one",
        Preferences::WasDamaged() ? ", whose files were damaged" : "");
    SaveNotices::Read(SaveNotices::Reading::Lost);
  }
  return Taken(std::nullopt, none, stored, highest);
}

// The members of a text at every depth.
size_t MembersIn(const Json& json) {
  size_t count = 0;
  if (json.IsMap()) {
    for (const auto& member : json.AsMembers()) count += 1 + MembersIn(member.second);
  } else if (json.IsArray()) {
    for (const Json& item : json.AsItems()) count += MembersIn(item);
  }
  return count;
}

// The freshest unit that reads whole: by number. Of two units of one number, the one that its digest vouches for is as
// it was written, where the other, which lost its digest, reads whole only by the kinds of its values, and may hold a
// changed digit; units of an earlier version, which numbered none, are not known to be one save. The game writes every
// field of every record, so of two units of one number that differ, the one that lacks a member, which still reads
// whole, is the damaged one; among units alike, and among the units of an earlier version, which numbered none, the
// store's stands.
std::optional<std::pair<const Unit*, UserData>> FreshestWhole(const std::vector<Unit>& units, bool numbered) {
  std::optional<std::pair<const Unit*, UserData>> freshest;
  std::tuple<int64_t, bool, size_t> best;
  for (const Unit& unit : units) {
    std::optional<UserData> whole = ReadWhole(unit, numbered);
    if (!whole) continue;
    const std::optional<int64_t> number = unit.Number();
    const std::tuple<int64_t, bool, size_t> rank(number.value_or(-1), number && unit.digest,
                                                 number ? MembersIn(*Json::Parse(*unit.record)) : 0);
    if (freshest && rank <= best) continue;
    freshest.emplace(&unit, std::move(*whole));
    best = rank;
  }
  return freshest;
}

// A unit of one number is one save wherever it lies: a tracking record that the one taken lacks comes from another,
// whose digest, where it has one, finds its number and its tracking record as they were written. A changed digit of a
// count, or of a number changed into the one taken, would lend another save's counts.
std::optional<std::string> TrackingOfTheSameSave(const std::vector<Unit>& units, const Unit& taken) {
  if (taken.tracking || !taken.Number()) return taken.tracking;
  for (const Unit& unit : units) {
    using enum SaveDigest::Part;
    const bool asWritten = !unit.digest || (unit.AsWritten(Number, unit.numberText) == true &&
                                            unit.AsWritten(Tracking, unit.tracking) == true);
    if (unit.Number() == taken.Number() && TrackingReads(unit.tracking) && asWritten) return unit.tracking;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Role> RoleOf(std::string_view member) {
  std::optional<Role> role;
  int roles = 0;
  using Names = std::span<const std::string_view>;
  for (const auto& [names, listed] :
       {std::pair(Names(kPaidInto), Role::PaidInto), std::pair(Names(kMarks), Role::Marks),
        std::pair(Names(kNeitherPaysNorMarks), Role::NeitherPaysNorMarks)}) {
    if (Among(names, member)) role = listed, ++roles;
  }
  // A member given two roles has none: which one it plays was never decided.
  return roles == 1 ? role : std::nullopt;
}

// Only a save that reads whole is kept so: where a start could not write the unit it took into the store, the store
// still holds another save's, which may be damaged, and a digest written for it would vouch for the damage.
bool KeepTheStoresAsLastRead() {
  const Unit store = Units().front();
  return store.digest && ReadWhole(store, true) && KeepAsLastRead(store);
}

std::optional<int64_t> NumberIn(std::string_view text) {
  const std::optional<int64_t> number = ParseInteger(text);
  return number && *number >= 0 && *number <= kHighestNumber ? number : std::nullopt;
}

Outcome Read() {
  const std::vector<Unit> units = Units();
  int64_t highest = 0;
  bool numbered = false;
  for (const Unit& unit : units) {
    highest = std::max(highest, unit.Number().value_or(0));
    // This version writes the number and the notes in one write with the record: a unit with either is of it.
    numbered = numbered || unit.numberText || unit.notes;
  }

  if (auto freshest = FreshestWhole(units, numbered)) {
    const Unit& taken = *freshest->first;
    const bool storeWroteLater = StoreWroteALaterSave(units.front(), taken, numbered);
    if (taken.place == Place::Store && storeWroteLater) {
      Log::Warning(
          "The store's log was damaged; the save before the damage stands, whole, and what was saved after "
          "it is lost");
      SaveNotices::Read(SaveNotices::Reading::RestoredEarlier);
    }
    if (taken.place != Place::Store) {
      // A copy whose log damage cut short reads as of an earlier write than its last, which may have been a later save.
      const bool later = storeWroteLater || (taken.place == Place::Copy && Preferences::CopyLostWrites()) ||
                         std::ranges::any_of(units, [&](const Unit& unit) {
                           return &unit != &taken && !ReadWhole(unit, numbered) && MayBeLater(unit, taken);
                         });
      const Unit& store = units.front();
      const bool earlier = store.Number() < taken.Number() && ReadWhole(store, numbered);
      Log::Warning("The save in the store does not read whole{}; {} stands, whole{}",
                   earlier ? ", its latest writes lost" : "", NameOf(taken.place),
                   later ? ", and what was saved after it is lost" : "");
      // The store's record is kept aside for support where it is not the one taken, as when only its number changed.
      if (units.front().record && units.front().record != taken.record) Zoq::Save()->KeepAside(SaveKeys().record);
      SaveNotices::Read(later ? SaveNotices::Reading::RestoredEarlier : SaveNotices::Reading::Restored);
    }
    Unit whole = taken;
    whole.tracking = TrackingOfTheSameSave(units, taken);
    // A store's unit of an earlier version is written anew with its digest, so that it is not taken for one that lost
    // its own beside the record that this start keeps as the one last read.
    const bool asStored = taken.place == Place::Store && whole.tracking == taken.tracking && taken.digest;
    const bool stored = asStored || PutIntoTheStore(whole);
    KeepAsLastRead(taken);
    return Taken(Repaired(std::move(freshest->second)), whole, stored, highest);
  }

  // Only when none reads whole is one salvaged, alone.
  if (auto salvage = BestSalvage(units, numbered)) {
    return KeepSalvage(*salvage->first, std::move(salvage->second), highest);
  }
  return NothingRead(units, highest);
}

}  // namespace SaveReading
