// Where a player meets each lesson that is told with a speaker, over a window or in the lobby: the level before which
// it is told, and where. The lessons' tests and the benchmark's timing of a lesson's line go through these lists, so
// that a lesson held by the one is timed by the other too. The rows stand where a new player's game tells their
// lessons, as the bot plays it, or say why a player other than the bot meets them there
// (tests/presentation/lessons_met_test.cpp).
#pragma once

#include <string_view>

#include "drive/start_at.h"

// Where a lesson is told: over the window before a level, with its upgrades or without, or the spa pass's, or in the
// lobby itself.
enum class LessonPlace { Lobby, LevelWindow, UpgradeScreen, SpaPass };

struct LessonMet {
  const char* tutorial;
  int level;
  LessonPlace place;
  bool keyless = false;  // told where the map has no keys
  // A lobby crowded on the screens twice as wide as tall, or a window on those as wide as 16 by 9 and wider.
  bool crowdedWhenWide = false;
  // Told in the lobby that leaving the level through the pause menu leads back to, as the levels before 6, each won,
  // lead straight on to the next.
  bool afterLeavingItsLevel = false;
  // Told before the claim of the chest that the last level's keys filled, which a made-up save has claimed.
  bool chestToClaim = false;
  // Told by the flow of that chest's claim, as the window in which the player claims the spa that its keys earn closes.
  bool byTheChestsFlow = false;
  // Told to a player who has replayed the level that the replay's lesson points at, whom that lesson skips.
  bool replayed = false;
  // Told as the stars reach the home's price, before the home is opened.
  bool homeToOpen = false;
  // Told as the stars finish a room of the home, before the next is entered.
  bool roomToEnter = false;
  // Told while the endless level's event runs, from Thursday to Sunday, where the game's first day is a Monday.
  bool whileTheEndlessLevelRuns = false;
  // Told as the lobby comes back from the level before, the lobby's own announcements of what that level moved
  // beginning under her line.
  bool asTheLobbyComesBack = false;
};

// The made-up save that a row's lesson is told on, holding what a player's road holds there.
constexpr MadeUpSave SaveOf(const LessonMet& met) {
  return {.chestToClaim = met.chestToClaim,
          .asOnTheRoad = true,
          .replayed = met.replayed,
          .homeToOpen = met.homeToOpen,
          .roomToEnter = met.roomToEnter};
}

// A player's way out of a level to the lobby: past its intro, through the pause menu, and the warning that it is lost.
inline constexpr const char* kLeaveTheLevel =
    "until LevelIntro\ntap LevelIntro\nwait 3\ntap PauseButton/button\nuntil PauseMenu\ntap lobbyButton\n"
    "until AboutToLose\ntap AboutToLose/actionButton\n";

// The boosters' lessons that the lobby tells before Play, the premium services' and double cash's, stand in the lobby's
// list alone: their line has gone before the window that their finger waits for comes.
inline constexpr LessonMet kWindowLessonsMet[] = {
    {"key_intro", 6, LessonPlace::LevelWindow},
    {"time_to_upgrade", 9, LessonPlace::LevelWindow},
    {"upgrade_intro", 8, LessonPlace::LevelWindow},
    {"upgrade_reminder", 9, LessonPlace::LevelWindow},
    // Where the upgrades fill the window before a level, the first of those windows that a player who has never
    // upgraded meets is level 8's, which the first chest's claim opens. They fill it, and the rewards the spa pass,
    // from side to side on the wide screens.
    {"pre_level_upgrade_intro", 8, LessonPlace::UpgradeScreen, false, true},
    {"booster_quick_shoes", 11, LessonPlace::LevelWindow},
    // After the replay's lesson, in the lobby that leaving level 5 leads back to, over the window that its pin opens.
    {"prelevel_tutorial", 5, LessonPlace::LevelWindow, false, false, true},
    {"collection_book_vip_invite", 30, LessonPlace::LevelWindow},
    {"spa_pass_intro", 24, LessonPlace::SpaPass, false, true},
};

// No game tells the streak's lesson (nothing asks for it), the wheel's first (its rule never holds) and so its
// reminder, nor the second spa's (no save reaches the location that it asks for), nor the new currency's: the lobby
// claims a new map's first spa, by the flow that its entry queues before the lessons, before any lesson is told over
// that map. They stand in neither list. Nor does the lobby tell the upgrades' first lesson over a map at rest: the map
// slides back to the level reached under its line, after the first chest's claim, and the window row times that line
// as the player meets it; nor the home's teaser past level 30: once the stars reach the home's, the unlock's lesson is
// told in its place.
inline constexpr LessonMet kLobbyLessonsMet[] = {
    {.tutorial = "map_chest", .level = 8, .place = LessonPlace::Lobby, .chestToClaim = true},
    // The new spa's, once, as the second spa is claimed: the flow of the chest whose keys earn it celebrates the spa,
    // opens its claim, and tells her line as the claim closes, over the lobby, the spa's gifts flying to the counters.
    {.tutorial = "new_spa_intro",
     .level = 16,
     .place = LessonPlace::Lobby,
     .chestToClaim = true,
     .byTheChestsFlow = true},
    // The first booster's lesson that the lobby tells, at level 14.
    {"booster_premium_services", 14, LessonPlace::Lobby},
    // At the first map's end, its last chest full, before the map after it: the chest, the next map's button and the
    // badges on both sides leave her words no room beside her on the wide screens.
    {.tutorial = "next_map", .level = 101, .place = LessonPlace::Lobby, .crowdedWhenWide = true, .chestToClaim = true},
    {.tutorial = "next_map_state_remove_keys",
     .level = 101,
     .place = LessonPlace::Lobby,
     .keyless = true,
     .crowdedWhenWide = true,
     .chestToClaim = true},
    // Level 30's shows the managers' offers and the piggy bank beside the collection book and the spa's pins.
    {"purchase_premium_manager", 30, LessonPlace::Lobby},
    // The keys' lessons, with keys on the map and without, as the lobby tells them to a player who has replayed level
    // 3-2 already, whom the replay's lesson skips; a new player's road tells them over that level's window.
    {.tutorial = "key_intro", .level = 6, .place = LessonPlace::Lobby, .replayed = true},
    {.tutorial = "key_intro_state_remove_keys",
     .level = 6,
     .place = LessonPlace::Lobby,
     .keyless = true,
     .replayed = true},
    // For a player whose stars, with those that the events pay beside the levels, reach the home's price here. Its
    // door then stands at the foot beside the book, and the adverts' badges at the top, crowding the wide screens.
    {.tutorial = "home_decor_unlock",
     .level = 20,
     .place = LessonPlace::Lobby,
     .crowdedWhenWide = true,
     .homeToOpen = true},
    // As the lobby comes back from level 29 with the stars in sight of the home: the game begins it under the loading
    // cover, where the map moves on to the level reached, and the player first sees her line as the cover fades, over
    // the map at rest, the collection book announcing under it what her spending at level 29 moved: its card beside
    // the book's button in the bottom row leaves her words no room beside her on the wide screens.
    {.tutorial = "home_decor_teaser",
     .level = 30,
     .place = LessonPlace::Lobby,
     .crowdedWhenWide = true,
     .asTheLobbyComesBack = true},
    // Once the first room of the home is done, as the stars of the levels won pay for it, before the claim of the chest
    // that level 53's keys filled. Level 54's shows every badge of its time on both sides, the bubbles over the pins
    // and the spa's.
    {.tutorial = "home_decor_new_room",
     .level = 54,
     .place = LessonPlace::Lobby,
     .crowdedWhenWide = true,
     .chestToClaim = true,
     .roomToEnter = true},
    {"collection_book_vip_intro", 23, LessonPlace::Lobby},
    // Once the first VIP's cards are all collected, before the book that it points into opens. Here, before level 26
    // and before level 18, the time left without adverts and the badge that sells their removal, which a new player's
    // lobby shows from level 13 on, leave her words no room beside her on the wide screens.
    {"collection_book_vip_invite", 24, LessonPlace::Lobby, false, true},
    // In the lobby after the first VIP came to the spa, before the rating's window opens.
    {"spa_rank", 26, LessonPlace::Lobby, false, true},
    // As the level that unlocks the endless level is reached, while its event runs.
    {.tutorial = "endless_level_unlocked",
     .level = 41,
     .place = LessonPlace::Lobby,
     .chestToClaim = true,
     .whileTheEndlessLevelRuns = true},
    // Told in the lobby, before the window that it points into opens.
    {"booster_double_cash", 18, LessonPlace::Lobby, false, true},
};

// How a player's game tells the window rows that it does not tell over their window at rest, from her line. The
// benchmark tells them so, and the lessons' tests hold each way against a new player's road.
//
// These the pass tells after the lesson before them, whose finger leads to the window: a quick player's moment after
// each shows, the player taps that lesson's line, what its finger points at and the claim of a window that this
// opens, and the pass tells the next in the frame that ends the first. The window comes by a tap on Play for the
// quick shoes, whose reminder's finger waits on it; by the replay's pin for the keys, whose window opens as the pass
// begins them; by the tap on Play that the managers' offer points at for the VIP's invitation, whose line shows in the
// lobby a few frames before the window comes under it; and after the first chest's claim the map itself opens the
// next level's window some 170 frames into the upgrades' line, under it, for a player who reads it that long. Where
// the upgrades fill that window, their lesson waits for it from its first step, and her line shows as it opens.
struct AfterTheLessonBefore {
  std::string_view lesson, before;
  bool byPlay = false;             // the player taps Play for the window, once the lesson before has begun
  bool comesUnderHerLine = false;  // the window comes while her line shows, and its opening is timed with the line
};
inline constexpr AfterTheLessonBefore kToldOverTheirWindowAfterAnother[] = {
    {"booster_quick_shoes", "booster_reminder", true},
    {"key_intro", "replay_level"},
    {"prelevel_tutorial", "replay_level"},
    {"collection_book_vip_invite", "purchase_premium_manager", false, true},
    {"upgrade_intro", "map_chest", false, true},
    {"pre_level_upgrade_intro", "map_chest"},
};
// And these the window before a level tells itself as it is set up, in the frame that first shows it: the reminder
// to upgrade, after a level lost with an upgrade within the player's coins.
inline constexpr std::string_view kToldByTheirWindowAsItOpens[] = {"upgrade_reminder"};
// The lessons that the lobby's pass tells right after another, as a quick player meets them: in the lobby that the
// level leads back to, where the lobby's queue shows what the level earned and then tells the first, with no rest
// before it; she taps its line away and then what it points at, each a moment after it shows, and the pass tells the
// second in the frame that ends the first. The benchmark times both lines so.
struct QuickLessonsMet {
  const char* first;
  const char* second;
  int level;  // the level that leads back to the lobby that tells them
};
inline constexpr QuickLessonsMet kQuickLessonsMet[] = {{"replay_level", "key_intro", 5}};
