#include "platform/storage/table_pages.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "platform/storage/file_format.h"

namespace TablePages {
namespace {

// SQLite's kinds of b-tree page, told by the first byte of the page's header.
constexpr uint8_t kInteriorTablePage = 0x05;
constexpr uint8_t kLeafTablePage = 0x0D;
constexpr size_t kInteriorHeaderBytes = 12, kLeafHeaderBytes = 8;
// Where an interior page's header keeps its last child, the one that no cell names.
constexpr size_t kRightmostChild = 8;
// A page number, as a child's or the next overflow page's.
constexpr size_t kPageNumberBytes = 4;
// The first serial type of a text in a record's header; a text of n bytes has the type 13 + 2n.
constexpr uint64_t kFirstTextType = 13;
// A walk that meets garbage may be sent round in circles, or through a file's worth of pages.
constexpr size_t kMostPagesWalked = 1 << 20;
using FileFormat::kFrameHeaderBytes, FileFormat::kLogHeaderBytes;
// The log's mark, whose lowest bit tells whether its checksums read their words big-endian.
constexpr uint32_t kLogMagic = 0x377f0682;
// Places in the log's header, and in a frame's: the page size, the salts; the page's number, and, in the frame that
// ends a write, the file's length in pages after it.
constexpr size_t kLogPageSize = 8, kLogSalts = 16, kLogChecksum = 24;
constexpr size_t kFramePage = 0, kFrameCommit = 4, kFrameSalts = 8, kFrameChecksum = 16;

// The bytes from `at`, at most `count` of them: as many as there are.
std::string_view Slice(std::string_view bytes, size_t at, size_t count = std::string_view::npos) {
  return at >= bytes.size() ? std::string_view() : bytes.substr(at, count);
}

std::optional<uint32_t> BigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) return std::nullopt;
  uint32_t value = 0;
  for (size_t index = 0; index < count; ++index) value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
  return value;
}

// SQLite's integer of one to nine bytes, seven bits a byte but for the ninth, which gives all eight.
std::optional<uint64_t> Varint(std::string_view bytes, size_t& at) {
  constexpr int kMostBytes = 9;
  uint64_t value = 0;
  for (int index = 0; index < kMostBytes; ++index) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<uint8_t>(bytes[at++]);
    if (index == kMostBytes - 1) return value << 8 | byte;
    value = value << 7 | (byte & 0x7F);
    if (!(byte & 0x80)) return value;
  }
  return value;
}

// The record of a row of the table, a key and its value, both texts: the lengths that its header gives them, and
// where they begin. Nothing where the header is not of two texts.
struct TextRow {
  uint64_t headerBytes, keyBytes, valueBytes;
};
std::optional<TextRow> TextRowOf(std::string_view payload) {
  size_t field = 0;
  const std::optional<uint64_t> headerBytes = Varint(payload, field);
  const std::optional<uint64_t> keyType = Varint(payload, field);
  const std::optional<uint64_t> valueType = Varint(payload, field);
  if (!headerBytes || !keyType || !valueType || field != *headerBytes) return std::nullopt;
  if (*keyType < kFirstTextType || *keyType % 2 == 0 || *valueType < kFirstTextType || *valueType % 2 == 0) {
    return std::nullopt;
  }
  return TextRow{*headerBytes, (*keyType - kFirstTextType) / 2, (*valueType - kFirstTextType) / 2};
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t index = 4; index-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
  return value;
}

// SQLite's running checksum of the log, over words of four bytes taken two at a time.
struct Checksum {
  uint32_t first = 0, second = 0;
  bool bigEndian = true;

  void Add(std::string_view bytes) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += Word(bytes, at) + second;
      second += Word(bytes, at + 4) + first;
    }
  }
  bool Matches(std::string_view bytes, size_t at) const {
    return BigEndian(bytes, at, 4) == first && BigEndian(bytes, at + 4, 4) == second;
  }

 private:
  uint32_t Word(std::string_view bytes, size_t at) const {
    return bigEndian ? *BigEndian(bytes, at, 4) : LittleEndian(bytes, at);
  }
};

// The running checksum as the log's header leaves it, where the header is one that SQLite reads: its mark, its page
// size and its own checksum.
std::optional<Checksum> HeaderChecksum(std::string_view log, size_t pageSize) {
  if (log.size() < kLogHeaderBytes) return std::nullopt;
  const uint32_t magic = *BigEndian(log, 0, 4);
  if ((magic & ~1u) != kLogMagic || BigEndian(log, kLogPageSize, 4) != pageSize) return std::nullopt;
  Checksum checksum{.bigEndian = (magic & 1) != 0};
  checksum.Add(log.substr(0, kLogChecksum));
  if (!checksum.Matches(log, kLogChecksum)) return std::nullopt;
  return checksum;
}

using FileFormat::kChangeCounter, FileFormat::kCountValidFor, FileFormat::kFileMagic, FileFormat::kPageCount;

// The pages that the file held when its log last began, the furthest out that a page of it can lie: as its header
// counts them, where the header is SQLite's and its count valid, or else as far as the file reaches. A cut shortens the
// file, not the count that its header keeps.
uint64_t PagesOfTheFile(std::string_view file, size_t pageSize) {
  const uint64_t reached = file.size() / pageSize;
  if (!file.starts_with(kFileMagic) || BigEndian(file, kChangeCounter, 4) != BigEndian(file, kCountValidFor, 4)) {
    return reached;
  }
  return std::max<uint64_t>(reached, BigEndian(file, kPageCount, 4).value_or(0));
}

// The pages of the log's whole writes, by number, each as the last of them left it, and the file's length in pages
// after the last, where the log holds one. The frames are read as SQLite reads them after a crash: in order, while
// each carries the header's salts and its checksum follows from the ones before, so that frames of an earlier round of
// the log, or torn by a kill, end it; and only up to the last frame that ends a write. That frame says how many pages
// the file has after it, and a page further out is no longer the file's, whether the log or the file holds it: what
// an earlier write of the log put there, or the file before the log, is stale. A store grows only by the pages that
// its log takes, so a write that says the file reaches further than the file and the frames before it could is
// garbage that the checksum let through by chance, and ends the log too: it would otherwise take memory, and a file
// of that size on disk, for every page between. A log folded and closed, whose header is zeros, holds none.
struct Logged {
  std::map<uint32_t, std::string_view> pages;
  std::optional<uint64_t> filePages;
};

Logged LoggedPages(std::string_view file, std::string_view log, size_t pageSize) {
  Logged logged;
  std::optional<Checksum> begun = HeaderChecksum(log, pageSize);
  if (!begun) return logged;
  Checksum& checksum = *begun;

  std::map<uint32_t, std::string_view> written;
  uint64_t reachable = PagesOfTheFile(file, pageSize);
  for (size_t at = kLogHeaderBytes; at + kFrameHeaderBytes + pageSize <= log.size();
       at += kFrameHeaderBytes + pageSize) {
    const std::string_view frame = log.substr(at, kFrameHeaderBytes + pageSize);
    const uint32_t number = *BigEndian(frame, kFramePage, 4);
    if (number == 0 || frame.compare(kFrameSalts, 8, log, kLogSalts, 8) != 0) break;
    checksum.Add(frame.substr(0, kFrameSalts));
    checksum.Add(frame.substr(kFrameHeaderBytes));
    if (!checksum.Matches(frame, kFrameChecksum)) break;
    written[number] = frame.substr(kFrameHeaderBytes);
    ++reachable;
    const uint32_t pagesAfter = *BigEndian(frame, kFrameCommit, 4);
    if (pagesAfter == 0) continue;
    if (pagesAfter > reachable) break;
    for (const auto& [page, content] : written) logged.pages[page] = content;
    written.clear();
    logged.filePages = pagesAfter;
  }
  if (logged.filePages) std::erase_if(logged.pages, [&](const auto& page) { return page.first > *logged.filePages; });
  return logged;
}

// A row of a leaf whose key and value lie whole in its cell, as a short value's do.
std::optional<std::pair<std::string, std::string>> RowInCell(std::string_view page, size_t at, size_t pageSize) {
  const std::optional<uint64_t> size = Varint(page, at);
  if (!size || !Varint(page, at) || *size > pageSize - 35 || at + *size > page.size()) return std::nullopt;
  const std::string_view payload = page.substr(at, *size);
  const std::optional<TextRow> row = TextRowOf(payload);
  if (!row || row->headerBytes + row->keyBytes + row->valueBytes != payload.size()) return std::nullopt;
  return std::pair(std::string(payload.substr(row->headerBytes, row->keyBytes)),
                   std::string(payload.substr(row->headerBytes + row->keyBytes, row->valueBytes)));
}

class Table {
 public:
  // What a walk takes from each row of a leaf.
  enum class Taking { kValuesCutShort, kRowIds, kRowsInCells };

  Table(std::string_view file, std::string_view log, size_t pageSize, Taking taking)
      : file_(file), logged_(LoggedPages(file, log, pageSize)), pageSize_(pageSize), taking_(taking) {}

  void Walk(uint32_t rootPage) {
    std::vector<uint32_t> due{rootPage};
    std::set<uint32_t> seen;
    while (!due.empty() && seen.size() < kMostPagesWalked) {
      const uint32_t number = due.back();
      due.pop_back();
      if (!seen.insert(number).second) continue;
      const std::string_view page = Page(number);
      if (page.empty()) continue;
      if (static_cast<uint8_t>(page[0]) == kInteriorTablePage) {
        for (const size_t cell : Cells(page, kInteriorHeaderBytes)) {
          if (const auto child = BigEndian(page, cell, kPageNumberBytes)) due.push_back(*child);
        }
        if (const auto rightmost = BigEndian(page, kRightmostChild, kPageNumberBytes)) due.push_back(*rightmost);
      } else if (static_cast<uint8_t>(page[0]) == kLeafTablePage) {
        for (const size_t cell : Cells(page, kLeafHeaderBytes)) ReadRow(number, page, cell);
      }
    }
  }

  std::map<std::string, std::string, std::less<>> cutShort;
  std::vector<int64_t> rowIds;
  // A row whose key and value lie whole in its cell, and the page that holds it.
  struct RowInItsCell {
    uint32_t page;
    std::string value;
  };
  std::map<std::string, RowInItsCell, std::less<>> rowsInCells;

 private:
  // What the file still holds of the page: nothing past its end, nor past the end that the log's last whole write
  // gives it, and part of the one that a cut runs through.
  std::string_view Page(uint32_t number) const {
    if (number == 0 || (logged_.filePages && number > *logged_.filePages)) return {};
    if (const auto logged = logged_.pages.find(number); logged != logged_.pages.end()) return logged->second;
    return Slice(file_, static_cast<size_t>(number - 1) * pageSize_, pageSize_);
  }

  // Where the page's cells begin, from the array of pointers that follows its header.
  static std::vector<size_t> Cells(std::string_view page, size_t headerBytes) {
    std::vector<size_t> cells;
    const uint32_t count = BigEndian(page, 3, 2).value_or(0);
    for (uint32_t index = 0; index < count; ++index) {
      const auto cell = BigEndian(page, headerBytes + 2 * index, 2);
      if (!cell) break;
      if (*cell < page.size()) cells.push_back(*cell);
    }
    return cells;
  }

  // The part of a payload that its cell holds; the rest follows in a chain of overflow pages.
  size_t LocalBytes(uint64_t payload) const {
    const size_t most = pageSize_ - 35, least = (pageSize_ - 12) * 32 / 255 - 23;
    if (payload <= most) return payload;
    const size_t share = least + (payload - least) % (pageSize_ - kPageNumberBytes);
    return share <= most ? share : least;
  }

  // The payload as far as the file holds it: from the cell, then along its overflow pages until one is missing.
  std::string Payload(std::string_view page, size_t at, uint64_t size) {
    const size_t local = LocalBytes(size);
    std::string payload(Slice(page, at, local));
    if (payload.size() < local || size == local) return payload;
    std::optional<uint32_t> next = BigEndian(page, at + local, kPageNumberBytes);
    // An overflow page belongs to one value only, so garbage that sends two chains through it ends the second there,
    // and no page is ever read twice.
    while (next && *next != 0 && payload.size() < size && overflowRead_.insert(*next).second) {
      const std::string_view overflow = Page(*next);
      payload +=
          Slice(overflow, kPageNumberBytes, std::min<uint64_t>(size - payload.size(), pageSize_ - kPageNumberBytes));
      next = overflow.size() == pageSize_ ? BigEndian(overflow, 0, kPageNumberBytes) : std::nullopt;
    }
    return payload;
  }

  // A cell of a leaf: the size of its payload, its row's id, and the payload, a record of the key and the value.
  void ReadRow(uint32_t number, std::string_view page, size_t at) {
    if (taking_ == Taking::kRowsInCells) {
      if (auto row = RowInCell(page, at, pageSize_)) {
        rowsInCells.try_emplace(std::move(row->first), RowInItsCell{number, std::move(row->second)});
      }
      return;
    }
    const std::optional<uint64_t> size = Varint(page, at);
    const std::optional<uint64_t> rowId = size ? Varint(page, at) : std::nullopt;
    if (!rowId) return;
    if (taking_ == Taking::kRowIds) {
      rowIds.push_back(static_cast<int64_t>(*rowId));
      return;
    }
    const std::string payload = Payload(page, at, *size);
    if (payload.size() >= *size) return;
    const std::optional<TextRow> row = TextRowOf(payload);
    if (!row || row->headerBytes + row->keyBytes > payload.size()) return;
    cutShort.try_emplace(payload.substr(row->headerBytes, row->keyBytes),
                         payload.substr(row->headerBytes + row->keyBytes));
  }

  std::string_view file_;
  Logged logged_;
  size_t pageSize_;
  Taking taking_;
  std::set<uint32_t> overflowRead_;
};

}  // namespace

std::map<std::string, std::string, std::less<>> ValuesCutShort(std::string_view file, std::string_view log,
                                                               uint32_t rootPage, size_t pageSize) {
  Table table(file, log, pageSize, Table::Taking::kValuesCutShort);
  table.Walk(rootPage);
  return std::move(table.cutShort);
}

std::vector<int64_t> RowIds(std::string_view file, uint32_t rootPage, size_t pageSize) {
  Table table(file, {}, pageSize, Table::Taking::kRowIds);
  table.Walk(rootPage);
  return std::move(table.rowIds);
}

// SQLite reads the frames of a log in order, each while it carries the header's salts and its checksum follows from the
// ones before, and so stops at the first frame that damage broke, or at all of them where damage broke the header.
// A frame past that stop that carries the same salts and ends a write is one of the same round, whole once, and lost
// with it. Nothing else leaves one there: a round's frames are written in order, the frames of an earlier round of the
// log carry other salts, the frames that a kill left of a write cut short end none, and a log folded and closed has a
// header of zeros. The frame at the stop itself tells nothing: SQLite writes a frame's header and its page one after
// the other, so a kill between the two leaves the header of the frame that would have ended the write over the page
// that an earlier round left there, which damage to that frame's page cannot be told from.
namespace {

// The frames of the writes that damage hid, as far as they read, and the pages that those writes wrote.
struct LostFrames {
  // The frames past the stop that carry the round's salts, up to the last that ends a write: those of the writes that
  // the damage hid. None where nothing was hidden.
  std::vector<std::string_view> hidden;
  // The frames before the stop of the write that it falls in, which SQLite read whole but never applied, as that write
  // never ended for it: lost with the rest.
  std::vector<std::string_view> before;
  // Every page that the lost writes wrote, the one at the stop among them, where each is known: the frame at the stop,
  // whose page may be garbage, carries the round's salts, and so its page's number, and each frame past it, up to the
  // last that ends a write, carries the checksum that follows from the one that the frame before it carries, as it was
  // written, and so reads as it was written. Nothing where that does not hold, as past a broken header.
  std::optional<std::set<uint32_t>> pages;
  // The page of the frame at the stop, where the frames past it read as written. The checksum covers the number that
  // its header gives it as it covers the page, so either may be what the damage changed: where it was the number, the
  // page reads as written, and its rows name the page that the write changed.
  std::string_view atTheStop;
  // Whether the frame at the stop, whose checksum alone fails, ends the round's last write: it ends a write, and the
  // room past it holds nothing of the round.
  bool stopEndsAWrite = false;
};

// Whether the room for a frame at `at` holds nothing that the log's round, of `salts`, wrote there: a frame of an
// earlier round that reads whole with the one after it, which a frame of the round past the stop would have been
// written over first. Not zeros, as the log's room was given: a block that the disk lost may read as zeros too.
// Garbage, or a frame that damage broke, reads as neither.
bool NothingOfTheRoundAt(std::string_view log, size_t at, size_t pageSize, std::string_view salts, bool bigEndian) {
  const size_t frameBytes = kFrameHeaderBytes + pageSize;
  const std::string_view frame = Slice(log, at, frameBytes), after = Slice(log, at + frameBytes, frameBytes);
  // Zeros read whole with the zeros after them, and no frame holds page 0.
  if (frame.size() < frameBytes || *BigEndian(frame, kFramePage, 4) == 0) return false;
  if (frame.substr(kFrameSalts, 8) == salts || after.size() < frameBytes ||
      after.substr(kFrameSalts, 8) != frame.substr(kFrameSalts, 8)) {
    return false;
  }
  Checksum chained{.first = *BigEndian(frame, kFrameChecksum, 4),
                   .second = *BigEndian(frame, kFrameChecksum + 4, 4),
                   .bigEndian = bigEndian};
  chained.Add(after.substr(0, kFrameSalts));
  chained.Add(after.substr(kFrameHeaderBytes));
  return chained.Matches(after, kFrameChecksum);
}

LostFrames LostFramesOf(std::string_view log, size_t pageSize) {
  const size_t frameBytes = kFrameHeaderBytes + pageSize;
  LostFrames lost;
  size_t at = kLogHeaderBytes;
  if (log.size() < at + frameBytes) return lost;
  std::string_view salts;
  // Where the write that the stop falls in begins, where the stop is, and the checksum that the frame there carries,
  // where only its checksum failed.
  size_t writeBegins = at, stop = at;
  std::optional<Checksum> asWritten;
  if (std::optional<Checksum> checksum = HeaderChecksum(log, pageSize)) {
    salts = log.substr(kLogSalts, 8);
    for (; at + frameBytes <= log.size(); at += frameBytes) {
      const std::string_view frame = log.substr(at, frameBytes);
      stop = at;
      if (*BigEndian(frame, kFramePage, 4) == 0 || frame.substr(kFrameSalts, 8) != salts) break;
      checksum->Add(frame.substr(0, kFrameSalts));
      checksum->Add(frame.substr(kFrameHeaderBytes));
      if (!checksum->Matches(frame, kFrameChecksum)) {
        asWritten = Checksum{.first = *BigEndian(frame, kFrameChecksum, 4),
                             .second = *BigEndian(frame, kFrameChecksum + 4, 4),
                             .bigEndian = checksum->bigEndian};
        at += frameBytes;
        break;
      }
      if (*BigEndian(frame, kFrameCommit, 4) != 0) writeBegins = at + frameBytes;
    }
    for (size_t frame = writeBegins; frame < stop; frame += frameBytes) {
      lost.before.push_back(log.substr(frame, frameBytes));
    }
  } else if (std::ranges::all_of(log.substr(0, kLogHeaderBytes), [](char byte) { return byte == 0; })) {
    return lost;
  } else {
    salts = log.substr(at + kFrameSalts, 8);
  }
  std::set<uint32_t> pages;
  for (const std::string_view frame : lost.before) pages.insert(*BigEndian(frame, kFramePage, 4));
  if (asWritten) {
    pages.insert(*BigEndian(log, stop + kFramePage, 4));
    lost.atTheStop = log.substr(stop + kFrameHeaderBytes, pageSize);
    lost.stopEndsAWrite = *BigEndian(log, stop + kFrameCommit, 4) != 0 &&
                          NothingOfTheRoundAt(log, stop + frameBytes, pageSize, salts, asWritten->bigEndian);
  }
  bool known = asWritten.has_value();
  size_t hidden = 0;
  for (; at + frameBytes <= log.size(); at += frameBytes) {
    const std::string_view frame = log.substr(at, frameBytes);
    if (frame.substr(kFrameSalts, 8) != salts || *BigEndian(frame, kFramePage, 4) == 0) {
      known = false;
      continue;
    }
    if (known) {
      asWritten->Add(frame.substr(0, kFrameSalts));
      asWritten->Add(frame.substr(kFrameHeaderBytes));
      known = asWritten->Matches(frame, kFrameChecksum);
    }
    lost.hidden.push_back(frame);
    pages.insert(*BigEndian(frame, kFramePage, 4));
    if (*BigEndian(frame, kFrameCommit, 4) != 0) {
      hidden = lost.hidden.size();
      lost.pages = known ? std::optional(pages) : std::nullopt;
    }
  }
  lost.hidden.resize(hidden);
  if (hidden == 0) return {.stopEndsAWrite = lost.stopEndsAWrite};
  return lost;
}

// The rows of a leaf of the table that lie whole in their cells.
void ReadRowsInCells(std::string_view page, size_t pageSize, std::map<std::string, std::string, std::less<>>& rows) {
  if (page.empty() || static_cast<uint8_t>(page[0]) != kLeafTablePage) return;
  const uint32_t count = BigEndian(page, 3, 2).value_or(0);
  for (uint32_t index = 0; index < count; ++index) {
    const std::optional<uint32_t> cell = BigEndian(page, kLeafHeaderBytes + 2 * index, 2);
    if (!cell || *cell >= page.size()) break;
    if (auto row = RowInCell(page, *cell, pageSize)) rows[std::move(row->first)] = std::move(row->second);
  }
}

}  // namespace

bool LostWrites(std::string_view log, size_t pageSize) { return !LostFramesOf(log, pageSize).hidden.empty(); }

bool StopsAtTheLastFrameOfAWrite(std::string_view log, size_t pageSize) {
  const LostFrames lost = LostFramesOf(log, pageSize);
  return lost.hidden.empty() && lost.stopEndsAWrite;
}

std::map<std::string, std::string, std::less<>> ValuesOfTheLostWrites(std::string_view file, std::string_view log,
                                                                      uint32_t rootPage, size_t pageSize) {
  std::map<std::string, std::string, std::less<>> values;
  const LostFrames lost = LostFramesOf(log, pageSize);
  if (lost.hidden.empty()) return values;
  // A write changes a row only by writing the page that holds it, a page that it frees among them, so a row on a page
  // that none of the lost writes wrote kept its value through them, as the file reads it still.
  if (lost.pages) {
    Table table(file, log, pageSize, Table::Taking::kRowsInCells);
    table.Walk(rootPage);
    std::set<uint32_t> written = *lost.pages;
    std::map<std::string, std::string, std::less<>> atTheStop;
    ReadRowsInCells(lost.atTheStop, pageSize, atTheStop);
    for (const auto& [key, value] : atTheStop) {
      if (const auto row = table.rowsInCells.find(key); row != table.rowsInCells.end())
        written.insert(row->second.page);
    }
    for (auto& [key, row] : table.rowsInCells) {
      if (!written.contains(row.page)) values.emplace(key, std::move(row.value));
    }
  }
  for (const auto* frames : {&lost.before, &lost.hidden}) {
    for (const std::string_view frame : *frames) ReadRowsInCells(frame.substr(kFrameHeaderBytes), pageSize, values);
  }
  return values;
}

std::string WithLog(std::string_view file, std::string_view log, size_t pageSize) {
  std::string pages(file);
  for (const auto& [number, content] : LoggedPages(file, log, pageSize).pages) {
    const size_t at = static_cast<size_t>(number - 1) * pageSize;
    if (pages.size() < at + pageSize) pages.resize(at + pageSize, '\0');
    pages.replace(at, pageSize, content);
  }
  return pages;
}

}  // namespace TablePages
