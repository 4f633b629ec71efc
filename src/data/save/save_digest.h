// A save is written with a digest of its texts, in the same write as they are: its record, its number, the grant notes,
// the tracking record and the store orders delivered, each digested apart. A start then tells a save that is as it was
// written from one that a flipped bit changed, which may still read as a record, and a salvage knows which of its
// texts changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SaveDigest {

// The texts in the order that a digest covers them.
enum class Part { Record, Number, Notes, Tracking, Orders };

// An absent text counts as an empty one, as the reading takes an empty number or empty notes for none.
std::string Of(std::string_view record, std::string_view number, std::string_view notes, std::string_view tracking,
               std::string_view orders);

// Whether the part is still as the digest says it was written; nothing where the digest is not one that this game
// writes, and so cannot tell. A digest of the version before the orders joined the save covers the first four parts:
// of the orders, it cannot tell.
std::optional<bool> AsWritten(std::string_view digest, Part part, std::string_view text);

}  // namespace SaveDigest
