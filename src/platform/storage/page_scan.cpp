/*
 * Collects key and value texts from a SQLite file without SQLite, going page by page instead of
 * down the table's tree. The file is read into memory whole, and each page whose type byte marks a
 * table leaf has its cells decoded: the varints first, then the payload with its overflow pages,
 * then the record as two texts. Whatever fails a bounds or shape check is skipped, so one bad cell
 * does not stop the scan. Where a key turns up more than once, the highest rowid wins.
 */
#include "platform/storage/page_scan.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace {

constexpr size_t kDefaultPageSize = 4096;
constexpr size_t kFileHeaderSize = 100;
constexpr uint8_t kTableLeafPage = 0x0D;
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
// A text's serial type is odd and from 13 up; its length is what is above 13, halved.
constexpr uint64_t kFirstTextType = 13;

// Holds the file's bytes, which the views from Page point into, so it must outlive them. Without a
// readable header the default page size stands.
class Pages {
 public:
  explicit Pages(std::string bytes) : bytes_(std::move(bytes)) {
    if (bytes_.starts_with(kMagic)) {
      const size_t size = Byte(16) << 8 | Byte(17);
      // The header's own page size, when it is one that SQLite can have; 1 stands for 65536.
      if (size == 1)
        pageSize_ = 65536;
      else if (size >= 512 && size <= 32768 && (size & (size - 1)) == 0)
        pageSize_ = size;
      usable_ = pageSize_ - Byte(20);
    }
  }

  // A partial page at the end is not counted, so each page handed out is full size.
  size_t Count() const { return bytes_.size() / pageSize_; }
  size_t Usable() const { return usable_; }
  // Of the page numbered from 1, as SQLite does.
  std::string_view Page(size_t number) const {
    return std::string_view(bytes_).substr((number - 1) * pageSize_, pageSize_);
  }

 private:
  size_t Byte(size_t at) const { return static_cast<uint8_t>(bytes_[at]); }

  std::string bytes_;
  size_t pageSize_ = kDefaultPageSize;
  size_t usable_ = kDefaultPageSize;
};

struct Reader {
  std::string_view bytes;
  size_t at = 0;

  std::optional<uint64_t> Varint() {
    uint64_t value = 0;
    for (int place = 0; place < 9; ++place) {
      if (at >= bytes.size()) return std::nullopt;
      const auto byte = static_cast<uint8_t>(bytes[at++]);
      // The ninth byte gives all eight of its bits, filling 64; those before give seven each. The
      // bytes 0x81 0x00 read as 128.
      if (place == 8) return value << 8 | byte;
      value = value << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return value;
    }
    return std::nullopt;
  }
};

size_t BigEndian(std::string_view bytes, size_t at, int count) {
  size_t value = 0;
  for (int place = 0; place < count; ++place) value = value << 8 | static_cast<uint8_t>(bytes.at(at + place));
  return value;
}

// The whole payload of a cell, following its overflow pages, or nothing when the chain leads astray.
std::optional<std::string> Payload(const Pages& pages, std::string_view page, size_t at, uint64_t length) {
  const size_t usable = pages.Usable();
  const size_t most = usable - 35;
  size_t local = length;
  // With 4096 usable bytes, up to 4061 stay in the cell. A payload of 5000 keeps 908 there and
  // fills one overflow page with 4092; one of 4500 would keep 4500, too many, so it keeps 489.
  if (length > most) {
    const size_t least = (usable - 12) * 32 / 255 - 23;
    const size_t spread = least + (length - least) % (usable - 4);
    local = spread <= most ? spread : least;
  }
  if (at + local + (local < length ? 4 : 0) > page.size()) return std::nullopt;
  std::string payload(page.substr(at, local));
  if (local == length) return payload;
  size_t next = BigEndian(page, at + local, 4);
  for (size_t hops = 0; payload.size() < length; ++hops) {
    // A chain that ends early or leaves the file is given up, and the hop count stops one that
    // loops.
    if (next == 0 || next > pages.Count() || hops > pages.Count()) return std::nullopt;
    const std::string_view overflow = pages.Page(next);
    next = BigEndian(overflow, 0, 4);
    payload += overflow.substr(4, std::min<size_t>(usable - 4, length - payload.size()));
  }
  return payload;
}

// A record of two texts, and nothing else: the key and its value.
std::optional<std::pair<std::string, std::string>> TwoTexts(std::string_view record) {
  Reader header{record};
  const auto headerSize = header.Varint();
  const auto keyType = header.Varint();
  const auto valueType = header.Varint();
  if (!headerSize || !keyType || !valueType || header.at != *headerSize) return std::nullopt;
  for (const uint64_t type : {*keyType, *valueType}) {
    if (type < kFirstTextType || type % 2 == 0) return std::nullopt;
  }
  const size_t keyLength = (*keyType - kFirstTextType) / 2, valueLength = (*valueType - kFirstTextType) / 2;
  // Key "ab" and value "xyz" have types 17 and 19 and a header of 3 bytes, so the record must be
  // exactly 8 long. A value may be empty, a key not.
  if (keyLength == 0 || *headerSize + keyLength + valueLength != record.size()) return std::nullopt;
  return std::pair(std::string(record.substr(*headerSize, keyLength)),
                   std::string(record.substr(*headerSize + keyLength, valueLength)));
}

}  // namespace

std::map<std::string, std::string, std::less<>> ScanPagesForEntries(const std::filesystem::path& file) {
  std::stringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  const Pages pages(contents.str());

  std::map<std::string, std::pair<uint64_t, std::string>, std::less<>> newest;
  for (size_t number = 1; number <= pages.Count(); ++number) {
    const std::string_view page = pages.Page(number);
    // Only the page header moves on the first page; cell pointers still count from the page's
    // start.
    const size_t header = number == 1 ? kFileHeaderSize : 0;
    if (static_cast<uint8_t>(page[header]) != kTableLeafPage) continue;
    const size_t cells = BigEndian(page, header + 3, 2);
    for (size_t cell = 0; cell < cells; ++cell) {
      const size_t pointer = header + 8 + cell * 2;
      if (pointer + 2 > page.size()) break;
      Reader reader{page, BigEndian(page, pointer, 2)};
      const auto length = reader.Varint();
      const auto rowid = reader.Varint();
      // A length greater than the whole file can only be damage.
      if (!length || !rowid || *length > contents.view().size()) continue;
      const auto payload = Payload(pages, page, reader.at, *length);
      const auto entry = payload ? TwoTexts(*payload) : std::nullopt;
      if (!entry) continue;
      auto& [seenRowid, value] = newest[entry->first];
      // Equal rowids let the later page win, and a key's first row is taken even with rowid 0.
      if (*rowid >= seenRowid) seenRowid = *rowid, value = entry->second;
    }
  }
  std::map<std::string, std::string, std::less<>> entries;
  for (auto& [key, row] : newest) entries.emplace(key, std::move(row.second));
  return entries;
}
