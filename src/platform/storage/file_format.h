// Where SQLite keeps what the storage reads of its files without it: the file's header, and its write-ahead log's.
#pragma once

#include <cstddef>
#include <string_view>

namespace FileFormat {

// The mark at the start of the file's header, and the places in it of its counter of changes, its count of pages and
// the counter that the count is valid for: a count valid for another counter than the file's is not trusted, and the
// pages are counted from the file's length instead.
inline constexpr std::string_view kFileMagic("SQLite format 3\0", 16);
inline constexpr size_t kChangeCounter = 24, kPageCount = 28, kCountValidFor = 92;

// The write-ahead log's own header, and the one before each page that it holds.
inline constexpr size_t kLogHeaderBytes = 32, kFrameHeaderBytes = 24;

}  // namespace FileFormat
