// The claim window of the full chest, filled in ahead while the lobby rests before the player taps the chest (see
// WindowsAhead). The map's chest lesson points at the chest, and the claim opens at her finger's tap: its first frame
// laid out its 6 texts and rasterised 11 to 19 glyphs and 3 pictures, and its frames after them 6 pictures more as the
// chest opened, and now they find them made. It is filled in again for another chest, or once the chest's rewards
// change.
#pragma once

class WindowAhead;

namespace MapChestClaimAhead {

WindowAhead& Window();

}  // namespace MapChestClaimAhead
