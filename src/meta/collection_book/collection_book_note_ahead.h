// The book's announcements that the next return to the lobby plays, made ahead (see WindowsAhead) while the level's
// result waits for the player's tap, where the missions that the level moved are known. Coming back from level 29 the
// lobby tells the home's lesson under the loading cover and the book counts Rich's spending up under her line, then
// Politician's wins, and invites the trainer: the lobby never rests between the level and them, and their frames laid
// out the mission's words, each number of the count, and rasterised each VIP's picture and words. The note's parts, its
// VIPs' pictures, their missions' words and the numbers that each count passes are made ahead, one VIP after the other,
// and made again once the VIPs' progress, the language or the screen changes while the result waits. A mission moved
// in the lobby, as a spend on the spa's upgrades, is announced as the lobby next comes back, from the player's home:
// the lobby's rests make it meanwhile, in the same way.
#pragma once

class WindowAhead;

namespace CollectionBookNoteAhead {

WindowAhead& Window();

}  // namespace CollectionBookNoteAhead
