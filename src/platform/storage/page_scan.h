// Reads the rows of the key-value table straight from the pages of its SQLite file: the last resort when a damaged
// page, such as the first one with the schema or the table's root, keeps SQLite from reaching rows that are still
// whole.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// Each key once, with the value of its newest row. Rows that do not read as two texts are skipped.
std::map<std::string, std::string, std::less<>> ScanPagesForEntries(const std::filesystem::path& file);
