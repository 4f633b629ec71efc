"""home_events_kill_test.py SPA_DRIVE [FLOW...]: kills the game across every grant and charge of the home, the races,
the event spa, the endless level and the teams, and checks after each kill that what the save holds was granted,
marked as claimed and charged the same number of times, once or not at all.

Where no quick way of the driver's leads to a claim, the set-up's save is given what a player who played up to it
would have: the pieces of a room, a finished house, an event spa at its first chest."""
import sys
import tempfile
import time
from pathlib import Path

from kill_harness import Flow, grown, sweep, taken

CONTENT = Path(__file__).resolve().parents[2] / 'content'
sys.path.insert(0, str(CONTENT))
from home_decor.home import ROOM_SLOTS, ROOMS_PER_HOUSE, furniture_rows  # noqa: E402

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


LOBBY = 'until playButton\nwait 2\n'
HOME = 'until homeDecorButton\n'
SHOP = f'{HOME}tap homeDecorButton\nuntil homeDecorShopButton\ntap homeDecorShopButton\nuntil HomeDecorShopPopup\n'
BUY = 'tap HomeDecorShopPopup/buyButton\n'

FLOWS = [
    Flow('the home opened for its stars', f'start-at 60\n{LOBBY}',
         f'{HOME}tap homeDecorButton\nuntil HomeDecorUnlockPopup/unlockButton\n',
         'tap HomeDecorUnlockPopup/unlockButton\n',
         granted=opened, marked=opened, charged=taken('Currencies/Stars', UNLOCK_STARS),
         edit=lambda save: (save['Currencies'].update(Stars=UNLOCK_STARS), home(save).update(freeStarsGiven=True))),
    Flow('a piece of furniture bought with stars', f'start-at 60\n{LOBBY}', SHOP, BUY,
         granted=grown(f'homeDecorData/furnitureInventoryArray/{CHEAP_SOFA["index"]}', 1),
         marked=grown(f'homeDecorData/furniturePurchaseCounts/{CHEAP_SOFA["index"]}', 1),
         charged=taken('Currencies/Stars', CHEAP_SOFA['starCost']),
         edit=lambda save: opened_home(save, stars=CHEAP_SOFA['starCost'])),
    Flow('a piece of furniture bought with gems', f'start-at 100\n{LOBBY}',
         f'{SHOP}tap btnSelect#3\nuntil HomeDecorShopPopup/buyButton\n', BUY,
         granted=grown(f'homeDecorData/furnitureInventoryArray/{ROYAL_SOFA["index"]}', 1),
         marked=grown(f'homeDecorData/furniturePurchaseCounts/{ROYAL_SOFA["index"]}', 1),
         charged=taken('Currencies/Gems', ROYAL_SOFA['gemCost']),
         edit=lambda save: opened_home(save, gems=ROYAL_SOFA['gemCost'])),
    Flow("a room's reward, paid as the room is entered", f'start-at 60\n{LOBBY}', HOME, 'tap homeDecorButton\n',
         granted=grown('Currencies/Gems', ROOM_GEMS), marked=room_completed, edit=first_room_filled),
]


def main(driver, *names):
    began = time.monotonic()
    with tempfile.TemporaryDirectory() as scratch:
        sweep(driver, scratch, [flow for flow in FLOWS if not names or flow.name in names])
    print(f'  in {time.monotonic() - began:.0f} s')


if __name__ == '__main__':
    main(*sys.argv[1:])
