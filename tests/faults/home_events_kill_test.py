"""home_events_kill_test.py SPA_DRIVE [FLOW...]: kills the game across every grant and charge of the home, the races,
the event spa, the endless level and the teams, and checks after each kill that what the save holds was granted,
marked as claimed and charged the same number of times, once or not at all.

Where no quick way of the driver's leads to a claim, the set-up's save is given what a player who played up to it
would have: the pieces of a room, a finished house, a race at its milestone, an event spa at its first chest, a bingo
set complete."""
import sys
from pathlib import Path

from kill_harness import Flow, changed, grown, sweep_table, taken

CONTENT = Path(__file__).resolve().parents[2] / 'content'
sys.path.insert(0, str(CONTENT))
from home_decor.home import ROOM_SLOTS, ROOMS_PER_HOUSE, furniture_rows  # noqa: E402
from score_races.dash_tiers import FIRST_DASH_GOALS  # noqa: E402

FURNITURE = {row['furnitureId']: row for row in furniture_rows()}
CHEAP_SOFA, ROYAL_SOFA = FURNITURE['sofa_cosy'], FURNITURE['sofa_royal']
UNLOCK_STARS = 40
# The coins of a room's reward are a level's cash, which the save does not keep; its gems are.
ROOM_GEMS = 1250


def home(save):
    return save['homeDecorData']


def opened_home(save, stars=0, gems=0):
    """The home opened and its first visit's stars had, with this much to spend."""
    home(save).update(unlocked=True, freeStarsGiven=True)
    save['Currencies'].update(Stars=stars, Gems=gems)


def first_room_filled(save):
    """Every mandatory slot of the first room holds the cheapest piece of its kind, as a player who has just placed
    the last of them and left before the room took notice."""
    opened_home(save)
    for slot, kind in enumerate(ROOM_SLOTS['living']):
        if kind.mandatory:
            piece = FURNITURE[f'{kind.category}_cosy']['index']
            home(save)['furnitureInventoryArray'][piece] += 1
            home(save)['appliedDecorationData'].append(
                dict(houseIndex=0, roomIndex=0, slotIndex=slot, furnitureIndex=piece))


def room_completed(base, now):
    first = dict(houseIndex=0, roomIndex=0)
    return int(any(room['houseInfo'] == first and room['isMandatoryCompleted']
                   for room in home(now.save)['HouseProgressDatas']))


def opened(base, now):
    return int(home(now.save)['unlocked'] and not home(base.save)['unlocked'])


# Every run of the driver starts on the same day at noon, so a time written by an earlier run lies that much in the
# future of the next one: an edit states times from this moment.
FIRST_DAY = 1772452800
HOUR = 3600
DAY = 24 * HOUR
LOBBY = 'until playButton\nwait 2\n'
HOME = 'until homeDecorButton\n'
SHOP = f'{HOME}tap homeDecorButton\nuntil homeDecorShopButton\ntap homeDecorShopButton\nuntil HomeDecorShopPopup\n'
BUY = 'tap HomeDecorShopPopup/buyButton\n'


def house_finished_an_hour_ago(save):
    """The first house finished an hour ago, its rent at the cap, and its player in the next house's first room."""
    opened_home(save)
    home(save).update(hasVisitRoomOnce=True, hasVisitHouseOnce=True,
                      lastUnlockedHouseInfo=dict(houseIndex=1, roomIndex=0),
                      locationLastClaimOfflineEarning=[FIRST_DAY - HOUR])
    home(save)['HouseProgressDatas'] = [dict(houseInfo=dict(houseIndex=0, roomIndex=room), isMandatoryCompleted=True)
                                        for room in range(ROOMS_PER_HOUSE)]


RENT_CAP = 10
RENT = f'{HOME}wait 1\ntap homeDecorButton\nuntil changeRoomButton\nwait 2\ntap changeRoomButton\n' \
       'until House0/collectRentButton\nwait 2\n'

# The races, each on its own day of the week: the win streak and the dollar dash from Monday, the spa rush on Sunday
# and the endless level from Thursday. The driver starts on a Monday, so the others come after days skipped in the
# lobby, where the live events are looked up again.
SUNDAY, THURSDAY = 6 * DAY, 3 * DAY
STATION_SPEED = 'Currencies/BoostStationSpeed'
# Six days away make a new session, whose start brings an offer, the Black Friday managers, the chained offer and the
# daily rewards, one after the other; the live events are looked up again, and the spa rush joined, once they are
# closed. The next return to that Sunday finds them shown already, and brings the spa rush's popup alone.
SESSION_POPUPS = ''.join(f'until {window}/{close}\ntap {window}/{close}\nuntil-gone {window}\n' for window, close in (
    ('SpecialOfferWindow', 'CloseButton'), ('SpecialOffer_ManagerPack_BlackFriday', 'closeButton'),
    ('ChainedOfferPopup', 'btnClose'), ('DailyShortCalendarWindow', 'closeButton')))


def streak_at_its_first_milestone(save):
    # The streak that its unlock began, moved back an hour so that it has begun when the next run starts.
    save['loWinStreakData'].update(winStreakPoint=5, startTime=FIRST_DAY - HOUR)


def dash_at_its_first_tier(save):
    save['dollarDashData'].update(currentEventPoint=FIRST_DASH_GOALS[0])


def rush_at_its_first_milestone(save):
    save['loSpaRushData'].update(spaRushPoint=6)


def endless_past_two_chests(save):
    save['endlessLevelData'].update(currentPoint=32)


# The event spa, with its lessons had, at the level where a player stands after winning up to it.
def event_spa_at(level, chests_claimed):
    def edit(save):
        save['timeLimitedSpaData'].update(currentLevel=level, maxReachedLevel=level, lastCheckpoint=level,
                                          chestClaimedId=chests_claimed, hasShownFTUEIntro=True,
                                          hasShownFTUEDailyIncome=True)
    return edit


EVENT_COINS_LEFT = 10001


def event_spa_ended(save):
    """The event spa ended a minute before the game starts, with coins left to convert."""
    save['timeLimitedSpaData'].update(endTime=FIRST_DAY - 60)
    save['Currencies'].update(CoinsTLS=EVENT_COINS_LEFT)


EVENT_SPA = ('until timeLimitedSpaBadgeButton\nwait 1\ntap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins\n'
             'wait 4\n')
DAILY_INCOME_AT_ELEVEN = 1400
BINGO_SET_GEMS = 150
BINGO_GEMS_PER_ITEM = 10
# The bingo is set up as a player first opens it: a card taken from the team's board.
BINGO_OPENED = ('start-at 40\nuntil teamButton\nwait 2\ntap teamButton\nuntil BingoWindow/bingoClaimCard\n'
                'tap bingoClaimCard\nuntil bingoCallButton\nwait 2\ntap BingoWindow/closeButton\n'
                'until-gone BingoWindow\nwait 2\n')
TEAM_JOIN_GEMS = 20


def bingo_set_complete(save):
    save['BingoCache']['SetItems'] = [0, 1, 1, 1, 1, 1]


def bingo_items_converted(save):
    save['BingoCache']['ConvertedItems'] = 2


BINGO_BALLS_EARNED = 3


def bingo_balls_earned(save):
    """Teammates' balls earned while away, with the tokens that calling them takes."""
    save['BingoCache']['AdditionalTokensEarned'] = BINGO_BALLS_EARNED
    save['Currencies']['BingoToken'] = 2 * BINGO_BALLS_EARNED


def named_player(save):
    save['Team'].update(Profile=dict(Name='Abcde', BadgeIndex=2), TeamsTutorialPlayer=True)


def flow(name, setup, reach, grant, **readings):
    """A flow whose set-up, played once from a fresh data folder, ends where its reach starts."""
    return Flow(name, reach, grant, setup=setup, **readings)


FLOWS = [
    # The home.
    flow('the home opened for its stars', f'start-at 60\n{LOBBY}',
         f'{HOME}tap homeDecorButton\nuntil HomeDecorUnlockPopup/unlockButton\n',
         'tap HomeDecorUnlockPopup/unlockButton\n',
         granted=opened, marked=opened, charged=taken('Currencies/Stars', UNLOCK_STARS),
         edit=lambda save: (save['Currencies'].update(Stars=UNLOCK_STARS), home(save).update(freeStarsGiven=True))),
    flow('a piece of furniture bought with stars', f'start-at 60\n{LOBBY}', SHOP, BUY,
         granted=grown(f'homeDecorData/furnitureInventoryArray/{CHEAP_SOFA["index"]}', 1),
         marked=grown(f'homeDecorData/furniturePurchaseCounts/{CHEAP_SOFA["index"]}', 1),
         charged=taken('Currencies/Stars', CHEAP_SOFA['starCost']),
         edit=lambda save: opened_home(save, stars=CHEAP_SOFA['starCost'])),
    flow('a piece of furniture bought with gems', f'start-at 100\n{LOBBY}',
         f'{SHOP}tap btnSelect#3\nuntil HomeDecorShopPopup/buyButton\n', BUY,
         granted=grown(f'homeDecorData/furnitureInventoryArray/{ROYAL_SOFA["index"]}', 1),
         marked=grown(f'homeDecorData/furniturePurchaseCounts/{ROYAL_SOFA["index"]}', 1),
         charged=taken('Currencies/Gems', ROYAL_SOFA['gemCost']),
         edit=lambda save: opened_home(save, gems=ROYAL_SOFA['gemCost'])),
    flow("a room's reward, paid as the room is entered", f'start-at 60\n{LOBBY}', HOME, 'tap homeDecorButton\n',
         granted=grown('Currencies/Gems', ROOM_GEMS), marked=room_completed, edit=first_room_filled),
    flow("a finished house's rent", f'start-at 100\n{LOBBY}', RENT, 'tap House0/collectRentButton\nwait 2\n',
         granted=grown('Currencies/Stars', RENT_CAP), marked=changed('homeDecorData/locationLastClaimOfflineEarning/0'),
         edit=house_finished_an_hour_ago),
    # The races.
    flow("a win streak's milestone", f'start-at 61\n{LOBBY}wait 4\n',
         'until WinStreakChooseRewardPopup\nwait 1\ntap buttonLeftPrize\nuntil WinStreakConfirmationPopup\nwait 1\n',
         'tap buttonYes\nwait 2\n', granted=grown(STATION_SPEED, 1), marked=changed('loWinStreakData/rewardClaimed'),
         edit=streak_at_its_first_milestone),
    flow("a dollar dash's tier", f'start-at 11\n{LOBBY}wait 4\n', LOBBY, 'tap dollarDashBadgeButton\nwait 3\n',
         granted=grown('Currencies/Gems', 50), marked=grown('dollarDashData/currenteventClaimCount', 1),
         edit=dash_at_its_first_tier),
    flow("a spa rush's milestone, claimed as its popup opens",
         f'start-at 70\n{LOBBY}skip {SUNDAY}\n{SESSION_POPUPS}wait 8\n', 'until playButton\nwait 1\n',
         f'skip {SUNDAY}\nwait 6\n', granted=grown(STATION_SPEED, 1),
         marked=grown('loSpaRushData/milestoneIndexCheck', 1), edit=rush_at_its_first_milestone),
    # The endless level's window is opened from its lobby button, as the lobby brings it by itself no more.
    flow("the endless level's chests, claimed as its window opens",
         f'start-at 41\n{LOBBY}skip {THURSDAY}\nrestart\nuntil playButton\nwait 8\n',
         f'until playButton\nwait 2\nskip {THURSDAY}\nrestart\nuntil playButton\nwait 8\n',
         'tap endlessLevelButton\nwait 6\n',
         granted=grown('Currencies/Gems', 20), marked=grown('endlessLevelData/currentMilestoneIndex', 2),
         edit=endless_past_two_chests),
    # The event spa.
    flow("the event spa's first chest", f'start-at 85\n{LOBBY}wait 4\n', EVENT_SPA,
         'tap tlsSagaMapWindow/Chest1\nuntil MapChestClaim/claimButton\nwait 1\n'
         'tap MapChestClaim/claimButton\nwait 3\n',
         granted=grown('Currencies/Gems', 15), marked=grown('timeLimitedSpaData/chestClaimedId', 1),
         edit=event_spa_at(level=6, chests_claimed=0)),
    flow("the event spa's daily income", f'start-at 85\n{LOBBY}wait 4\n',
         f'{EVENT_SPA}tap tlsDailyIncome/button\nuntil TimeLimitedSpaDailyIncomePopup/btnClaim\nwait 1\n',
         'tap TimeLimitedSpaDailyIncomePopup/btnClaim\nwait 2\n',
         granted=grown('Currencies/CoinsTLS', DAILY_INCOME_AT_ELEVEN),
         marked=changed('timeLimitedSpaData/dailyIncomeNextClaimTimestamp'),
         edit=event_spa_at(level=11, chests_claimed=2)),
    flow("the event spa's coins converted at its end", f'start-at 85\n{LOBBY}wait 4\n', '',
         'until playButton\nwait 6\n',
         granted=grown('Currencies/Gems', 30), marked=changed('timeLimitedSpaData/hasShowEventEndPopup'),
         edit=event_spa_ended),
    # The teams.
    flow("the bingo's full set", BINGO_OPENED,
         'until teamButton\nwait 1\ntap teamButton\nuntil bingoClaimSet\nwait 1\n',
         'tap bingoClaimSet\nwait 2\n', granted=grown('Currencies/Gems', BINGO_SET_GEMS),
         marked=grown('BingoCache/SetsCompleted', 1), charged=taken('BingoCache/SetItems/1', 1),
         edit=bingo_set_complete),
    flow("the bingo's converted items, paid as it opens", BINGO_OPENED, 'until teamButton\nwait 1\n',
         'tap teamButton\nwait 3\n', granted=grown('Currencies/Gems', 2 * BINGO_GEMS_PER_ITEM),
         marked=taken('BingoCache/ConvertedItems', 2), edit=bingo_items_converted),
    flow("the bingo's balls earned by teammates", BINGO_OPENED,
         'until teamButton\nwait 1\ntap teamButton\nuntil BingoWindow/Collect\nwait 1\n',
         'tap BingoWindow/Collect\nwait 3\n',
         granted=grown('BingoCache/SequenceIndex', BINGO_BALLS_EARNED),
         marked=taken('BingoCache/AdditionalTokensEarned', BINGO_BALLS_EARNED),
         charged=taken('Currencies/BingoToken', BINGO_BALLS_EARNED), edit=bingo_balls_earned),
    flow("the first team's reward", f'start-at 40\n{LOBBY}',
         'until teamButton\nwait 1\ntap teamButton\nuntil BingoWindow\nwait 1\ntap bingoTeamButton\nuntil TeamsWindow\n'
         'wait 2\ntap joinButton#1\nuntil joinTeamButton\nwait 1\ntap joinTeamButton\n'
         'until "You\'re in a team!"\nwait 1\n',
         'tap "Claim"\nwait 2\n', granted=grown('Currencies/Gems', TEAM_JOIN_GEMS),
         marked=changed('Team/JoinTeamTutorialPlayed'), edit=named_player),
]

# Grants that no kill can split, and why.
UNSPLIT = {
    "a win streak's buff": "no goods are paid: a level's buffs are read from the points that a won level adds, and "
                           "reaching a milestone moves its index in that same change of the record, saved as one",
}


if __name__ == '__main__':
    sweep_table(FLOWS, UNSPLIT, *sys.argv[1:])
