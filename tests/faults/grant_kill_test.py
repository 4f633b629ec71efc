"""grant_kill_test.py SPA_DRIVE: kills the game at 40 moments across the start-up's compensation claim, at 40 across
the grant of a store purchase and at 40 across that of an offer, whose goods the game saved when it asked the store,
and checks that every entry and every paid order is granted exactly once.

A moment is a step of the game: the start of a frame, or a write asked of its stores, so that a kill falls between two
writes of one frame as well as between frames. On virtual time the steps come in the same order in every run, so the
moments are found once, by halving, around the first step before which a kill finds the grant on disk. Four players
play side by side, each in a folder of its own."""
import json
import sqlite3
import sys
import tempfile
import time
import uuid
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from kill_harness import (PLAYERS, SETTLE, first_granting_moment, gems_on_disk, kill_at, moments_around, orders_paid,
                          orders_pending, play, run)

MOMENTS = 40
BUY = 'until shopButton\ntap shopButton\nuntil ShopWindow\ntap FirstPack\nuntil StoreSheet\ntap buyButton\n'


# ---- Compensation, owed as the developers' console would, straight into the embedded server's database.

def owe(folder, gems):
    with sqlite3.connect(folder / 'server.sqlite') as server:
        player = server.execute('SELECT id FROM users WHERE login_digest IS NOT NULL').fetchone()[0]
        row = server.execute("SELECT value FROM objects WHERE owner = ? AND collection = 'compensation'",
                             (player,)).fetchone()
        owed = json.loads(row[0]) if row else {}
        owed.setdefault('compensationList', []).append({'type': 'Gems', 'value': str(gems), 'id': str(uuid.uuid4())})
        server.execute("INSERT INTO objects VALUES ('compensation', 'compensationData', ?, ?, 1, 1, '', '') "
                       "ON CONFLICT DO UPDATE SET value = excluded.value", (player, json.dumps(owed)))


def all_claimed(folder):
    with sqlite3.connect(folder / 'server.sqlite') as server:
        owed = json.loads(server.execute("SELECT value FROM objects WHERE collection = 'compensation'").fetchone()[0])
    return all(entry.get('claimed') for entry in owed['compensationList'])


def base3(number):
    digits = []
    while number:
        number, digit = divmod(number, 3)
        digits.append(str(digit))
    return ' '.join(digits) or '0'


def compensation_player(driver, scratch, name, moments):
    folder = scratch / name
    base = play(driver, folder, 'wait 5\nrecord\n')[-1]['Currencies']['Gems']
    owed, states = 0, set()
    for round, moment in enumerate(moments):
        # A power of three for each entry, so that the total tells how often each was granted.
        owe(folder, 3 ** round)
        owed += 3 ** round
        kill_at(driver, folder, '', moment)
        states.add(gems_on_disk(folder) - base == owed)
    granted = play(driver, folder, 'wait 10\nrecord\n')[-1]['Currencies']['Gems'] - base
    assert granted == owed, f'{name}: granted {granted} for entries owed {owed}; by entry, {base3(granted)} times'
    assert all_claimed(folder), f'{name}: the server still owes something'
    return states


def compensation(driver, scratch):
    probe = scratch / 'compensation-probe'
    play(driver, probe, 'wait 5\n')

    def granted_after(steps):
        before = gems_on_disk(probe)
        owe(probe, 1)
        run(driver, probe, f'kill-at-step {steps}\nwait 60\n')
        settled = gems_on_disk(probe) > before
        play(driver, probe, 'wait 10\n')
        return settled

    moments = moments_around(first_granting_moment(granted_after), MOMENTS)
    with ThreadPoolExecutor(PLAYERS) as pool:
        states = set().union(*pool.map(lambda p: compensation_player(driver, scratch, f'compensation{p}',
                                                                     moments[p::PLAYERS]), range(PLAYERS)))
    assert states == {True, False}, 'the kills did not fall both before and after the grant'
    print(f'{MOMENTS} kills across the compensation claim, each entry granted once')


# ---- A store purchase, whose paid order the store reports again at each start until the game confirms it.


def store_player(driver, scratch, name, moments, worth):
    folder = scratch / name
    base = play(driver, folder, 'start-at 23\nwait 3\nrecord\n')[-1]['Currencies']['Gems']
    states = set()
    for moment in moments:
        before = gems_on_disk(folder)
        kill_at(driver, folder, BUY, moment)
        states.add(gems_on_disk(folder) > before)
        # The next start settles what the killed one left.
        paid = orders_paid(folder)
        gems = play(driver, folder, SETTLE)[-1]['Currencies']['Gems']
        assert gems - base == worth(paid), f'{name}: {gems - base} gems for {paid} paid orders'
    assert orders_pending(folder) == [], f'{name}: an order is left unconfirmed'
    return states


def store(driver, scratch):
    probe = scratch / 'store-probe'
    base = play(driver, probe, 'start-at 23\nwait 3\nrecord\n')[-1]['Currencies']['Gems']
    first = play(driver, probe, f'{BUY}until PurchaseSuccess\nwait 3\nrecord\n')[-1]['Currencies']['Gems'] - base
    later = play(driver, probe, f'{BUY}until PurchaseSuccess\nwait 3\nrecord\n')[-1]['Currencies']['Gems'] - base - first

    def granted_after(steps):
        before = gems_on_disk(probe)
        run(driver, probe, f'{BUY}kill-at-step {steps}\nwait 60\n')
        settled = gems_on_disk(probe) > before
        play(driver, probe, SETTLE)
        return settled

    moments = moments_around(first_granting_moment(granted_after), MOMENTS)
    # The first pack bought arrives doubled.
    worth = lambda orders: 0 if orders == 0 else first + (orders - 1) * later
    with ThreadPoolExecutor(PLAYERS) as pool:
        states = set().union(*pool.map(lambda p: store_player(driver, scratch, f'store{p}', moments[p::PLAYERS], worth),
                                       range(PLAYERS)))
    assert states == {True, False}, 'the kills did not fall both before and after the grant'
    print(f'{MOMENTS} kills across a store purchase, each paid order granted once')


# ---- An offer bought from its window: the goods come from what the game saved with the request, and the offer sells
# once, so that each moment starts a player of its own.

OFFER = ('until offerBadge_newstarter\ntap offerBadge_newstarter\nuntil NewStarterOfferPopup/btnBuy\n'
         'tap NewStarterOfferPopup/btnBuy\nuntil StoreSheet\ntap buyButton\n')
STARTER_GEMS = 500


def offer_player(driver, scratch, name, moments):
    states = set()
    for moment in moments:
        folder = scratch / f'{name}-{moment}'
        base = play(driver, folder, 'start-at 60\nwait 3\nrecord\n')[-1]['Currencies']['Gems']
        kill_at(driver, folder, OFFER, moment)
        states.add(gems_on_disk(folder) > base)
        paid = orders_paid(folder)
        assert paid <= 1, f'{name}: the store charged {paid} times for an offer that sells once'
        gems = play(driver, folder, SETTLE)[-1]['Currencies']['Gems']
        assert gems - base == STARTER_GEMS * paid, f'{name} at {moment}: {gems - base} gems for {paid} paid orders'
        assert orders_pending(folder) == [], f'{name}: an order is left unconfirmed'
    return states


def offer(driver, scratch):
    probes = iter(range(1_000))

    def granted_after(steps):
        probe = scratch / f'offer-probe{next(probes)}'
        base = play(driver, probe, 'start-at 60\nwait 3\nrecord\n')[-1]['Currencies']['Gems']
        run(driver, probe, f'{OFFER}kill-at-step {steps}\nwait 60\n')
        return gems_on_disk(probe) > base

    moments = moments_around(first_granting_moment(granted_after), MOMENTS)
    with ThreadPoolExecutor(PLAYERS) as pool:
        states = set().union(*pool.map(lambda p: offer_player(driver, scratch, f'offer{p}', moments[p::PLAYERS]),
                                       range(PLAYERS)))
    assert states == {True, False}, 'the kills did not fall both before and after the grant'
    print(f'{MOMENTS} kills across the purchase of an offer, each paid order granted once')


def main(driver):
    with tempfile.TemporaryDirectory() as scratch:
        for part in (compensation, store, offer):
            began = time.monotonic()
            part(driver, Path(scratch))
            print(f'  in {time.monotonic() - began:.0f} s')


if __name__ == '__main__':
    main(*sys.argv[1:])
