// The claim window of the spa whose claim the lobby brings next, filled in ahead while the lobby rests (see
// WindowsAhead). A new spa's lesson begins in the lobby, and the claim's window comes under her line: its first frame
// laid out its 6 texts and rasterised 11 to 13 glyphs, and now finds them made. What its closing leaves in the lobby,
// under her line on the new spa, is made ahead after it: its gifts' flights and their sparkles on the counters, the
// spa's pin leading to its upgrades, the note of the spa after it, and the lives that it gives counting down. It is
// filled in again for another spa, or once the spa's gifts change.
#pragma once

class WindowAhead;

namespace SpaClaimWindowAhead {

WindowAhead& Window();

}  // namespace SpaClaimWindowAhead
