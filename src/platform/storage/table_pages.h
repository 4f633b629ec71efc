// Reads a store's table straight from the pages of its file, as SQLite lays them out, for what SQLite itself gives up
// on: a value whose last pages a cut took away, of which the pages left still hold the beginning. The file's
// write-ahead log is read as SQLite reads it: a page that the log holds, as of its last whole write, stands in place
// of the file's, which is older.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TablePages {

// The beginning of each text value of a two-column table of texts (a key and its value) that runs past the end of the
// file, by key, as far as the pages that are left hold it. The table is walked down from its root page, so that pages
// the table no longer uses, which may hold older values, are never read, nor those past the pages that the log's last
// whole write gives the file, the log's or the file's. Garbage reads as no row.
std::map<std::string, std::string, std::less<>> ValuesCutShort(std::string_view file, std::string_view log,
                                                               uint32_t rootPage, size_t pageSize);

// The id of each row on the table's leaf pages, walked down from its root page as ValuesCutShort walks it: the rows
// that a reader may still look up one at a time past a page that SQLite's own walk gives up on, in time that grows
// with the pages of the file, not with the ids that its writes have ever taken. Garbage reads as no row.
std::vector<int64_t> RowIds(std::string_view file, uint32_t rootPage, size_t pageSize);

// The file as SQLite would read it with its log: each page that the log's whole writes hold in place of the file's.
// A page that the log holds past the file's end, as after a cut, lengthens it, with zeros for the pages between, which
// no b-tree page or overflow chain reads as sound; but never past the pages that the log's last whole write gives the
// file, nor past what the file, as its header counts it, and the log's frames could reach between them.
std::string WithLog(std::string_view file, std::string_view log, size_t pageSize);

// Whether damage to the log hides a whole write from SQLite, which then reads the file as of the writes before it:
// past the frame at which its reading stops, or anywhere where the header is broken, a frame of the same round of the
// log that ends a write. A log that a kill left, whose last write may be cut short, hides none.
bool LostWrites(std::string_view log, size_t pageSize);

// Whether the log's reading stops at the frame that ends the last write of its round, whose checksum alone fails:
// damage to that frame, or a kill between its header and its page, which the log alone cannot tell apart. Either way
// SQLite reads the file as of the write before. Past it the room for the next frame holds nothing of the round: a
// frame of an earlier round that reads whole with the one after it, where damage running on past that frame, over
// later writes, leaves none. Zeros there tell nothing: a block that the disk lost may read as zeros.
bool StopsAtTheLastFrameOfAWrite(std::string_view log, size_t pageSize);

// What the writes that such damage hid, and the one that the damage fell in, gave the keys whose values are short
// enough to lie whole in their rows' cells, as far as the pages of their frames still read: the last value that each
// such key was given. A page of another write is never read for them, nor one of a write that a kill cut short. Where
// every page that those writes wrote is known, a key whose row lies on none of them kept the value that the file, read
// with its log, still gives it, as when the writes lost were of other keys.
std::map<std::string, std::string, std::less<>> ValuesOfTheLostWrites(std::string_view file, std::string_view log,
                                                                      uint32_t rootPage, size_t pageSize);

}  // namespace TablePages
