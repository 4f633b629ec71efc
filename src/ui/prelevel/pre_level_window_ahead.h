// While the lobby rests, the copy of the window before a level is filled in, hidden, for the level whose window the
// lobby brings next, by Play or once a full chest is claimed, and what its first frame would make is made ahead: its
// texts' layouts, and the glyphs and pictures that it draws at its resting size. Its opening frame then finds them
// made, where after a lost level it laid out 6 to 7 texts and rasterised 19 to 35 glyphs, some 2 ms waiting for the
// workers, in the very frame in which her reminder to upgrade begins. In the variant whose window carries the spa's
// upgrades, the upgrade screen is filled in so, its cards drawn over frames of their own first: cold, its opening drew
// them one a frame before it showed, and then laid out 50 to 80 texts in its first frame. What the opening does that
// the player or the save sees stays with the opening: filled ahead, the screen counts nothing, starts no lesson and
// saves nothing, and the opening fills it in again.
#pragma once

namespace PreLevelWindowAhead {

// One piece of work: the window filled in, laid out, read, or some of what it draws made. True where it did any,
// as a frame of rest then has its work. It begins again once what it was filled for changes: the level whose
// window comes next, the language, the screen, what the player holds and what the counters show of it, the live
// events, the note that a booster's lesson leaves on it, an opening for the upgrades alone or the day. Nothing is
// filled while the upgrade screen's counters count up to a new balance.
bool PrepareOne();

}  // namespace PreLevelWindowAhead
