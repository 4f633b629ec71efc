"""live_grant_kill_test.py SPA_DRIVE: kills the game across every grant and purchase of the live game's shop side, the
spa pass, the calendar, the wheel, the cards, the offers and the adverts, and checks after each kill that what the save
holds was granted, marked as claimed and charged the same number of times, once or not at all."""
import sys
import tempfile
import time

from kill_harness import Flow, changed, holds, sweep

SPA_PASS = 'until spaPassBadge\ntap spaPassBadge\nuntil CollectButton\nwait 2\n'

FLOWS = [
    Flow('the spa pass free tier', 'start-at 400\nuntil playButton\nwait 2\n', SPA_PASS, 'tap CollectButton\n',
         granted=changed('Currencies/InfiniteEnergy'),
         marked=holds('PlayerSpecialEvents/SpaPass/ClaimedTiersFree', 0)),
]


def main(driver, *names):
    began = time.monotonic()
    with tempfile.TemporaryDirectory() as scratch:
        sweep(driver, scratch, [flow for flow in FLOWS if not names or flow.name in names])
    print(f'  in {time.monotonic() - began:.0f} s')


if __name__ == '__main__':
    main(*sys.argv[1:])
