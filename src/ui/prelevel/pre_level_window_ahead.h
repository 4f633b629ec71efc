// The window before a level, filled in ahead while the lobby rests for the level whose window the lobby brings next,
// by Play or once a full chest is claimed (see WindowsAhead). Its opening frame then finds what it draws made, where
// after a lost level it laid out 6 to 7 texts and rasterised 19 to 35 glyphs, some 2 ms waiting for the workers, in
// the very frame in which her reminder to upgrade begins. In the variant whose window carries the spa's upgrades, the
// upgrade screen is filled in so, its cards drawn over frames of their own first: cold, its opening drew them one a
// frame before it showed, and then laid out 50 to 80 texts in its first frame. It is filled in again once what it
// shows changes: the level whose window comes next, what the player holds and what the counters show of it, the live
// events, the note that a booster's lesson leaves on it, an opening for the upgrades alone. Nothing is filled while
// the upgrade screen's counters count up to a new balance.
#pragma once

class WindowAhead;

namespace PreLevelWindowAhead {

WindowAhead& Window();

}  // namespace PreLevelWindowAhead
