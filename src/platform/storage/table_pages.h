// Reads a store's table straight from the pages of its file, as SQLite lays them out, for what SQLite itself gives up
// on: a value whose last pages a cut took away, of which the pages left still hold the beginning.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace TablePages {

// The beginning of each text value of a two-column table of texts (a key and its value) that runs past the end of the
// file, by key, as far as the pages that are left hold it. The table is walked down from its root page, so that pages
// the table no longer uses, which may hold older values, are never read. Garbage reads as no row.
std::map<std::string, std::string, std::less<>> ValuesCutShort(std::string_view file, uint32_t rootPage,
                                                               size_t pageSize);

}  // namespace TablePages
