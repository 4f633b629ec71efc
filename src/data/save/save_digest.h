// A save is written with a digest of its texts, in the same write as they are: its record, its number, the grant notes
// and the tracking record, each digested apart. A start then tells a save that is as it was written from one that a
// flipped bit changed, which may still read as a record, and a salvage knows which of its texts changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SaveDigest {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The texts in the order that a digest covers them.
enum class Part { Record, Number, Notes, Tracking };

// An absent text counts as an empty one, as the reading takes an empty number or empty notes for none.
std::string Of(std::string_view record, std::string_view number, std::string_view notes, std::string_view tracking);

// Whether the part is still as the digest says it was written; nothing where the digest is not one that this game
// writes, and so cannot tell.
std::optional<bool> AsWritten(std::string_view digest, Part part, std::string_view text);

// The digest's entry for a write of these entries into the store: of the save's texts, those that they do not write
// are taken as the store holds them.
std::pair<std::string, std::string> EntryFor(const Entries& entries);

}  // namespace SaveDigest
