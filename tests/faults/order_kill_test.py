"""order_kill_test.py SPA_DRIVE [ORDER...]: kills the game at every step of a store purchase, from the step before the
store charges the order to a few past the one at which the game tells the store that it was delivered, for each paid
kind whose delivery takes a road of its own: a shop pack, the piggy bank, the spa pass, the chained offer's paid step,
a premium manager and a weekly sale. On a copy of what each kill left, the save is then damaged as a disk damages it:
the store's record alone, the store's and its copy's alike, or the copy lost, or nothing, after which no start may find it damaged. Whichever save stands in then, an earlier one among
them, the starts that follow must deliver each order that the store charged exactly once: an order that the save taken
does not hold as delivered is delivered again, and one that it holds never is.

Then, where a parent approves purchases, orders asked for in one run (one pack twice, a pack and a manager, a manager,
owned once, twice, the piggy bank's pot twice, a weekly sale twice) come with the next start: that start is killed at
steps spread from before the store hands them over to past the last one told, and the starts that follow must deliver
each order charged exactly once, what is owned once charged once. And a manager's and the spa pass's purchase is killed
at every step from the store's write of its deferred order to past the saves of its record's mark, which must follow
that write within a few steps: after a start, the product asked for again must not go to the store while its order
awaits, and the parent's approval, a while later, must bring the goods asked for once. And the start at which the store
tells of a parent's decline of a manager or the spa pass is killed at every step from before the store drops the order
to past the save that drops its record: after a start, the product tried again must go to the store, with nothing
charged.

A step is the start of a frame or a write asked of the game's stores, as in the other kill tests. Kills that leave the
same files are damaged once: a start reads only the files."""
import hashlib
import json
import shutil
import sqlite3
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from kill_harness import (KILLED, PLAYERS, SETTLE, STORE_RECORDS, ScratchCopies, copy_on_disk, first_granting_moment,
                          garbage_over, kill_at, notes_kept, orders_deferred, orders_paid, orders_pending, play, run,
                          save_on_disk, value)

BUY = 'until shopButton\ntap shopButton\nuntil ShopWindow\ntap FirstPack\nuntil StoreSheet\n'
# Twelve wins fill the first pot to what it sells for; an hour on, the next win opens it.
PIGGY_SETUP = 'start-at 31\nuntil playButton\nwait 2\nplay-to 43\n'
PIGGY = ('until playButton\nwait 2\nskip 3700\nwait 2\nplay-to 44\nuntil PiggyWindow\nwait 1\ntap canBuyButton\n'
         'until StoreSheet\n')
# The weekly sale that runs at level 80 on the driver's calendar: two packs of gems and boosts for the price of one.
SALE_SETUP = 'start-at 80\nuntil playButton\nwait 3\n'
SALE = 'tap BuyOneGetTwoBadge\nuntil BuyButton0\nwait 1\ntap BuyButton0\nuntil StoreSheet\n'
SALE_GEMS = 600
PASS = ('until spaPassBadge\ntap spaPassBadge\nuntil CollectButton\nwait 2\ntap purchaseButton\n'
        'until spaPassBuyButton\nwait 1\ntap spaPassBuyButton\nuntil StoreSheet\n')
CHAIN = 'until chainedOfferBadge\nwait 2\ntap chainedOfferBadge\nuntil ChainedOfferPopup/Slot0\nwait 2\n'
TAKE_STEP = 'tap Slot0/btnBuy\nwait 3\n'
# The third step of the chain, its two free ones taken, is sold in the store.
CHAIN_STEP_GEMS = 300
# Before a level, the manager block sells its manager for money too.
MANAGER = ('until playButton\nwait 3\ntap playButton\nuntil Classic/playButton\nwait 1\ntap managerPurchaseButton\n'
           'until SpecialOffer_ManagerAllPack/singleMoneyButton\nwait 1\ntap singleMoneyButton\nuntil StoreSheet\n')
MANAGER_SOLD = 1
# The first pack bought arrives doubled; a second delivery would bring the single pack.
FIRST_PACK_GEMS = 200
# How many starts follow the damage: the first delivers what it finds owed, the next must find nothing more.
STARTS = 2


def bought(base, now):
    """Deliveries of store orders, as the save counts them in the write that delivers."""
    return (value(now, 'IapData/iapBoughtTotal') or 0) - (value(base, 'IapData/iapBoughtTotal') or 0)


def gems(base, now):
    return (value(now, 'Currencies/Gems') or 0) - (value(base, 'Currencies/Gems') or 0)


def packs(base, now):
    """The packs that the gems bought: one doubled, or none; anything else was delivered twice or in part."""
    return {0: 0, FIRST_PACK_GEMS: 1}.get(gems(base, now), -1)


def pots(base, now):
    """The pot paid out into the wallet, once: gems gained and the pot emptied of its gems. A save that stands in from
    before the last level won holds a pot smaller by that level's share, and pays that pot."""
    if gems(base, now) == 0:
        return 0
    return 1 if gems(base, now) > 0 and value(now, 'OfferCache/GemsInPiggy') < value(base, 'OfferCache/GemsInPiggy') else -1


def sales(base, now):
    """The sales bought, as the sale's own records count them, each with its gems."""
    records = 'IapData/ScheduledOfferPurchaseData'
    count = len(value(now, records)) - len(value(base, records))
    return count if gems(base, now) == count * SALE_GEMS else -1


def passes(base, now):
    """The pass paid for, once: marked paid with its first premium tier claimed, whose token came with it."""
    tokens = (value(now, 'Currencies/SecondChanceToken') or 0) - (value(base, 'Currencies/SecondChanceToken') or 0)
    record = 'PlayerSpecialEvents/SpaPass'
    paid = value(now, f'{record}/Paid') and value(now, f'{record}/ClaimedTiersPaid') == [0]
    return {(False, 0): 0, (True, 1): 1}.get((bool(paid), tokens), -1)


def chain_steps(base, now):
    """The steps of the chain bought, each with its gems."""
    steps = value(now, 'chainedOfferUserData/currTierIdx') - value(base, 'chainedOfferUserData/currTierIdx')
    return steps if gems(base, now) == steps * CHAIN_STEP_GEMS else -1


def managers(base, now):
    held = 'Currencies/PremiumManager'
    return value(now, held)[MANAGER_SOLD] - value(base, held)[MANAGER_SOLD]


@dataclass(frozen=True)
class Order:
    name: str
    setup: str
    # From the start to the store's sheet, whose buy button is the step before the store charges.
    reach: str
    # How many deliveries the save holds, read from the goods themselves.
    delivered: Callable[[dict, dict], int]


ORDERS = [
    Order('a shop pack', 'start-at 23\nwait 3\n', BUY, packs),
    Order('the piggy bank', PIGGY_SETUP, PIGGY, pots),
    # Bought, the pass is marked paid and claims its first premium tier by the purchase's signal.
    Order('the spa pass', 'start-at 400\nuntil playButton\nwait 2\n', PASS, passes),
    # The chain moves on to its next step by the purchase's signal.
    Order('the chained offer paid step', f'start-at 42\n{CHAIN}{TAKE_STEP}{TAKE_STEP}',
          f'{CHAIN}tap Slot0/btnBuy\nuntil StoreSheet\n', chain_steps),
    # An offer's items, here a manager, are those that the record of the request holds.
    Order('a premium manager', 'start-at 31\nwait 3\n', MANAGER, managers),
    # Its record of the sale bought is the sale's own, where the offers' is a count by offer.
    Order('a weekly sale', SALE_SETUP, SALE, sales),
]


def lose_copy(folder):
    for suffix in ('', '-wal', '-shm'):
        Path(folder / f'preferences.copy.db{suffix}').unlink(missing_ok=True)


DAMAGES = {
    # Every write of the save's unit keeps its digest whole, so that what a kill left reads as written, told nothing.
    'nothing damaged': lambda folder: None,
    'the store damaged alone': lambda folder: garbage_over(folder, 'Currencies'),
    'both damaged alike': lambda folder: (garbage_over(folder, 'Currencies'),
                                          garbage_over(folder, 'Currencies', 'preferences.copy.db')),
    'the copy lost': lose_copy,
}


# What the saves and the store's orders lie under; the rest, as the server's sessions, changes from run to run.
HELD = ('userData', 'grantNotes', 'trackingData', 'receivedTransactions', 'store.')


# What the game's log says of a save that it could not read whole.
DAMAGE_TOLD = ('does not read whole', 'No copy of the save reads whole', 'Nothing of the save could be read')


def files_held(folder):
    """What both files of the preferences hold of the saves and the orders: two kills that leave the same are one
    case."""
    rows = []
    for file in ('preferences.db', 'preferences.copy.db', STORE_RECORDS):
        if not (folder / file).exists():
            continue
        with closing(sqlite3.connect(folder / file)) as store:
            rows += [(file, key, text) for key, text in store.execute('SELECT key, value FROM entries')
                     if key.startswith(HELD)]
    return hashlib.sha256(repr(sorted(rows)).encode()).hexdigest()


class Sweep(ScratchCopies):
    def __init__(self, driver, scratch, order):
        super().__init__(driver, scratch, order.name)
        self.order, self.seen = order, set()

    def prepare(self):
        play(self.driver, self.root / 'setup', self.order.setup)
        reached = self.copy()
        play(self.driver, reached, f'{self.order.reach}wait 1\n')
        self.base, self.paid_before = save_on_disk(reached), orders_paid(reached)
        shutil.rmtree(reached)
        done = self.copy()
        play(self.driver, done, f'{self.order.reach}tap buyButton\n{SETTLE}')
        assert self.counts(done, 1) == (1, 1), f'{self.order.name}: a purchase delivered {self.counts(done, 1)}'
        shutil.rmtree(done)

    def killed(self, steps, settled=False):
        folder = self.copy()
        try:
            kill_at(self.driver, folder, self.order.reach, steps, 'tap buyButton\n')
            paid = orders_paid(folder) > self.paid_before
            return paid and (not settled or (orders_pending(folder) == [] and notes_kept(folder) == []))
        finally:
            shutil.rmtree(folder)

    def steps(self):
        """Every step from the one before the store charges to a few past the one after which the store has been told
        and the order's note forgotten."""
        self.prepare()
        charged = first_granting_moment(self.killed)
        told = first_granting_moment(lambda steps: self.killed(steps, settled=True), charged)
        return list(range(charged - 1, told + 3))

    def counts(self, folder, paid):
        now = save_on_disk(folder)
        return self.order.delivered(self.base, now), bought(self.base, now)

    def kill(self, steps):
        """Kills at the step, then settles a copy of what it left under each damage. The cases that it ran."""
        folder = self.copy()
        try:
            kill_at(self.driver, folder, self.order.reach, steps, 'tap buyButton\n')
            paid = orders_paid(folder) - self.paid_before
            held = files_held(folder)
            with self.lock:
                if held in self.seen:
                    return []
                self.seen.add(held)
            return [self.damaged(folder, steps, paid, name) for name in DAMAGES]
        finally:
            shutil.rmtree(folder)

    def damaged(self, killed, steps, paid, damage):
        folder = self.copy(killed)
        try:
            DAMAGES[damage](folder)
            where = f'{self.order.name}, killed {steps} steps after the tap, {paid} orders paid, then {damage}'
            for start in range(1, STARTS + 1):
                done = run(self.driver, folder, SETTLE)
                assert done.returncode == 0, f'{where}: the game failed:\n{done.stderr[-1500:]}'
                if damage == 'nothing damaged' or start > 1:
                    told = [said for said in DAMAGE_TOLD if said in done.stderr]
                    assert not told, f'{where}: start {start} found the save damaged: {told}'
                delivered, counted = self.counts(folder, paid)
                assert (delivered, counted) == (paid, paid), (
                    f'{where}: after {start} starts, the goods of {delivered} orders and {counted} deliveries counted')
                assert orders_pending(folder) == [], f'{where}: an order is left unconfirmed'
                assert notes_kept(folder) == [], f'{where}: a confirmed order keeps its note'
            return steps, damage, paid
        finally:
            shutil.rmtree(folder)


# ---- Orders awaiting a parent's approval.

ASK_SETTINGS = {'store': {'askToBuy': True}}
APPROVAL_SETUP = 'start-at 31\nwait 3\n'
ASK_PACK = f'{BUY}tap buyButton\nwait 3\n'
ASK_PACK_AGAIN = 'tap FirstPack\nuntil StoreSheet\ntap buyButton\nwait 3\n'
LEAVE_SHOP = 'tap ShopWindow/closeButton\nuntil-gone ShopWindow\nwait 1\n'
ASK_MANAGER = f'{MANAGER}tap buyButton\nwait 3\n'
# Asked for again while its order awaits approval, the manager is not sold again: the store's sheet never comes.
ASK_MANAGER_AGAIN = 'tap singleMoneyButton\nwait 3\n'
# So are the pot and the sale, whose windows stay open on the notice that the purchase awaits approval.
ASK_PIGGY = f'{PIGGY}tap buyButton\nwait 3\n'
ASK_PIGGY_AGAIN = 'tap canBuyButton\nwait 3\n'
ASK_SALE = f'{SALE}tap buyButton\nwait 3\n'
ASK_SALE_AGAIN = 'tap BuyButton0\nwait 3\n'
# Kills spread over the approving start, each settled by as many starts as an order that waits behind another of its
# product takes.
APPROVAL_KILLS = 14
APPROVAL_STARTS = 3
# The first pack bought arrives doubled, the second single.
PACKS_GEMS = {0: 0, FIRST_PACK_GEMS: 1, FIRST_PACK_GEMS + FIRST_PACK_GEMS // 2: 2}


def pack_and_manager(base, now):
    return {0: 0, FIRST_PACK_GEMS: 1}.get(gems(base, now), -1) + managers(base, now)


@dataclass(frozen=True)
class Approval:
    name: str
    asks: str
    # How many deliveries the save holds, read from the goods themselves.
    delivered: Callable[[dict, dict], int]
    # Up to where the asks begin, as a player gets there.
    setup: str = APPROVAL_SETUP


APPROVALS = [
    Approval('one pack twice', f'{ASK_PACK}{ASK_PACK_AGAIN}', lambda base, now: PACKS_GEMS.get(gems(base, now), -1)),
    Approval('a pack and a manager', f'{ASK_PACK}{LEAVE_SHOP}{ASK_MANAGER}', pack_and_manager),
    Approval('a manager owned once twice', f'{ASK_MANAGER}{ASK_MANAGER_AGAIN}', managers),
    Approval('the piggy bank twice', f'{ASK_PIGGY}{ASK_PIGGY_AGAIN}', pots, PIGGY_SETUP),
    Approval('a weekly sale twice', f'{ASK_SALE}{ASK_SALE_AGAIN}', sales, SALE_SETUP),
]


class ApprovalSweep(ScratchCopies):
    def __init__(self, driver, scratch, approval):
        super().__init__(driver, scratch, approval.name)
        self.approval = approval

    def prepare(self):
        settings = self.root / 'ask.json'
        self.root.mkdir(parents=True, exist_ok=True)
        settings.write_text(json.dumps(ASK_SETTINGS))
        play(self.driver, self.root / 'setup', self.approval.setup)
        self.base = save_on_disk(self.root / 'setup')
        play(self.driver, self.root / 'setup', self.approval.asks, settings)
        self.paid = len(orders_deferred(self.root / 'setup'))
        assert self.paid > 0 and orders_pending(self.root / 'setup') == [], f'{self.approval.name}: nothing awaits'
        # What is owned once is not asked of the store again while its order awaits approval: each request made has
        # its order awaiting, and there is no other.
        requests = len(save_on_disk(self.root / 'setup')['IapData']['Purchases'])
        assert requests == self.paid, f'{self.approval.name}: {requests} requests made for {self.paid} orders awaiting'
        # An order that comes behind another of its product waits, unconfirmed, for the start after the approving one.
        approving = self.copy()
        play(self.driver, approving, SETTLE)
        self.left = len(orders_pending(approving))
        shutil.rmtree(approving)

    def settled_after(self, steps):
        folder = self.copy()
        try:
            kill_at(self.driver, folder, '', steps)
            done = len(orders_pending(folder)) == self.left and notes_kept(folder) == []
            return orders_deferred(folder) == [] and done
        finally:
            shutil.rmtree(folder)

    def steps(self):
        """Steps spread over the approving start, from the first to a few past the one after which every order that it
        delivers is delivered and told."""
        self.prepare()
        approved = first_granting_moment(self.approved_after)
        told = first_granting_moment(self.settled_after, approved)
        span = told + 3
        return sorted({max(1, span * index // (APPROVAL_KILLS - 1)) for index in range(APPROVAL_KILLS)})

    def approved_after(self, steps):
        folder = self.copy()
        try:
            kill_at(self.driver, folder, '', steps)
            return orders_deferred(folder) == []
        finally:
            shutil.rmtree(folder)

    def kill(self, steps):
        """Kills the approving start at the step and settles what it left. The step, and whether the store had
        handed the orders over by then."""
        folder = self.copy()
        try:
            kill_at(self.driver, folder, '', steps)
            approved = orders_deferred(folder) == []
            where = f'{self.approval.name}, the approving start killed at step {steps}'
            for start in range(1, APPROVAL_STARTS + 1):
                done = run(self.driver, folder, SETTLE)
                assert done.returncode == 0, f'{where}: the game failed:\n{done.stderr[-1500:]}'
            now = save_on_disk(folder)
            delivered, counted = self.approval.delivered(self.base, now), bought(self.base, now)
            assert (delivered, counted) == (self.paid, self.paid), (
                f'{where}: {self.paid} orders charged, the goods of {delivered} and {counted} deliveries counted')
            assert orders_deferred(folder) == [] and orders_pending(folder) == [], f'{where}: an order is left'
            assert notes_kept(folder) == [], f'{where}: a confirmed order keeps its note'
            assert now['IapData']['Purchases'] == [], f'{where}: a record outlives its order'
            return steps, approved
        finally:
            shutil.rmtree(folder)


# ---- A stop between the store's deferral of an order and the save that marks its record.

# A parent who approves a while later: long past the starts that try the product again, well within the skip.
APPROVAL_DELAY = 600
DEFER_SETTINGS = {'store': {'askToBuy': True, 'approvalSeconds': APPROVAL_DELAY}}
APPROVE = f'skip {2 * APPROVAL_DELAY}\nwait 8\n'


def without_the_sheet(reach):
    """The way to a request, up to the tap that would bring the store's sheet, then what shows a moment after."""
    return reach.removesuffix('until StoreSheet\n') + 'wait 3\ntree\n'


# Orders of what is owned once: asked for again while its order awaits approval, it must not go to the store again.
DEFERRALS = [
    Order('a premium manager deferred', APPROVAL_SETUP, MANAGER, managers),
    Order('the spa pass deferred', 'start-at 400\nuntil playButton\nwait 2\n', PASS, passes),
]


# The mark that a record awaits approval is saved as the store defers its order, in the store's save and then in its
# copy, a few steps after the store's own write: a kill in between leaves the record unmarked, for the next start to
# mark again once its store tells of the order. Left to the next save, the mark would wait some thousand steps.
MARK_STEPS = 8


def awaiting(save):
    return [record for record in save['IapData']['Purchases'] if record.get('AwaitsApproval')]


class DeferralSweep(ScratchCopies):
    """Kills the game at each step from the store's write of a deferred order to past the saves, the store's and its
    copy's, of the mark that its record awaits approval. The start after each kill, then another try of the product,
    then the parent's approval a while later, must bring the goods asked for once, and no second order."""

    def __init__(self, driver, scratch, deferral):
        super().__init__(driver, scratch, deferral.name)
        self.deferral = deferral
        self.settings = self.root / 'defer.json'

    def play_on(self, folder, script):
        done = run(self.driver, folder, script, self.settings)
        assert done.returncode == 0, f'{self.deferral.name}: the game failed:\n{done.stderr[-1500:]}'
        return done.stdout

    def killed(self, folder, steps):
        done = run(self.driver, folder, f'{self.deferral.reach}kill-at-step {steps}\ntap buyButton\nwait 60\n',
                   self.settings)
        assert done.returncode == KILLED, f'{self.deferral.name}: not killed at step {steps}:\n{done.stderr[-1500:]}'

    def after_kill(self, steps, left):
        folder = self.copy()
        try:
            self.killed(folder, steps)
            return left(folder)
        finally:
            shutil.rmtree(folder)

    @staticmethod
    def marked_in_both(folder):
        copy = copy_on_disk(folder)
        return bool(awaiting(save_on_disk(folder))) and copy is not None and bool(awaiting(copy))

    def steps(self):
        self.root.mkdir(parents=True, exist_ok=True)
        self.settings.write_text(json.dumps(DEFER_SETTINGS))
        play(self.driver, self.root / 'setup', self.deferral.setup)
        self.base = save_on_disk(self.root / 'setup')
        deferred = first_granting_moment(lambda steps: self.after_kill(steps, lambda folder: orders_deferred(folder)))
        marked = first_granting_moment(lambda steps: self.after_kill(steps, self.marked_in_both), deferred)
        assert marked - deferred <= MARK_STEPS, (
            f'{self.deferral.name}: the mark reached both saves {marked - deferred} steps after the store deferred the '
            'order')
        return list(range(deferred - 1, marked + 2))

    def kill(self, steps):
        """The step, whether the kill left the order deferred, and whether it left its record unmarked."""
        folder = self.copy()
        try:
            self.killed(folder, steps)
            paid = len(orders_deferred(folder))
            unmarked = paid > 0 and not awaiting(save_on_disk(folder))
            where = f'{self.deferral.name}, killed {steps} steps after the tap, {paid} orders deferred'
            self.play_on(folder, SETTLE)
            shown = self.play_on(folder, without_the_sheet(self.deferral.reach))
            assert ('StoreSheet' in shown) == (paid == 0), (
                f'{where}: asked for again, {"the store was" if paid else "nothing was"} asked for an order')
            if paid:
                assert len(awaiting(save_on_disk(folder))) == paid, f'{where}: another try dropped the awaited record'
            self.play_on(folder, APPROVE)
            self.play_on(folder, SETTLE)
            now = save_on_disk(folder)
            delivered, counted = self.deferral.delivered(self.base, now), bought(self.base, now)
            assert (delivered, counted) == (paid, paid), (
                f'{where}: once approved, the goods of {delivered} orders and {counted} deliveries counted')
            assert orders_deferred(folder) == [] and orders_pending(folder) == [], f'{where}: an order is left'
            assert notes_kept(folder) == [], f'{where}: a confirmed order keeps its note'
            assert awaiting(now) == [], f'{where}: a record awaits an order that came'
            return steps, paid > 0, unmarked
        finally:
            shutil.rmtree(folder)


# ---- A stop as a parent's decline is told.

DECLINE_SETTINGS = {'store': {'askToBuy': True, 'parentAnswer': 'decline'}}
# A parent declines what is owned once, which is then on sale again: a manager, and the spa pass.
DECLINES = [
    Order('a premium manager declined', APPROVAL_SETUP, MANAGER, managers),
    Order('the spa pass declined', 'start-at 400\nuntil playButton\nwait 2\n', PASS, passes),
]


class DeclineSweep(ScratchCopies):
    """Kills the start at which the store tells of a parent's decline at each step from before its write that drops
    the order to past the save that drops the request's record. The starts after each kill must find the product on
    sale again, asked of the store when tried, with nothing charged and no record or order left of the request."""

    def __init__(self, driver, scratch, decline):
        super().__init__(driver, scratch, decline.name)
        self.decline = decline

    def after_kill(self, steps, left):
        folder = self.copy()
        try:
            kill_at(self.driver, folder, '', steps)
            return left(folder)
        finally:
            shutil.rmtree(folder)

    def steps(self):
        settings = self.root / 'decline.json'
        self.root.mkdir(parents=True, exist_ok=True)
        settings.write_text(json.dumps(DECLINE_SETTINGS))
        play(self.driver, self.root / 'setup', self.decline.setup)
        self.base = save_on_disk(self.root / 'setup')
        play(self.driver, self.root / 'setup', f'{self.decline.reach}tap buyButton\nwait 3\n', settings)
        assert len(orders_deferred(self.root / 'setup')) == 1, f'{self.decline.name}: nothing awaits'
        assert len(awaiting(save_on_disk(self.root / 'setup'))) == 1, f'{self.decline.name}: no record awaits'
        declined = first_granting_moment(lambda steps: self.after_kill(steps, lambda f: orders_deferred(f) == []))
        dropped = first_granting_moment(
            lambda steps: self.after_kill(steps, lambda f: save_on_disk(f)['IapData']['Purchases'] == []), declined)
        return list(range(declined - 1, dropped + 2))

    def kill(self, steps):
        """The step, and whether the kill left the order declined with its record still kept."""
        folder = self.copy()
        try:
            kill_at(self.driver, folder, '', steps)
            kept = orders_deferred(folder) == [] and save_on_disk(folder)['IapData']['Purchases'] != []
            where = f'{self.decline.name}, the declining start killed at step {steps}'
            done = run(self.driver, folder, SETTLE)
            assert done.returncode == 0, f'{where}: the game failed:\n{done.stderr[-1500:]}'
            shown = run(self.driver, folder, without_the_sheet(self.decline.reach))
            assert shown.returncode == 0, f'{where}: the game failed:\n{shown.stderr[-1500:]}'
            assert 'StoreSheet' in shown.stdout, f'{where}: tried again, the product was not asked of the store'
            now = save_on_disk(folder)
            delivered, counted = self.decline.delivered(self.base, now), bought(self.base, now)
            assert (delivered, counted) == (0, 0), (
                f'{where}: declined, the goods of {delivered} orders and {counted} deliveries counted')
            assert orders_deferred(folder) == [] and orders_pending(folder) == [], f'{where}: an order is left'
            assert awaiting(now) == [], f'{where}: a record awaits an order declined'
            return steps, kept
        finally:
            shutil.rmtree(folder)


def main(driver, *names):
    began = time.monotonic()
    with tempfile.TemporaryDirectory() as scratch:
        sweeps = [Sweep(driver, scratch, order) for order in ORDERS if not names or order.name in names]
        approvals = [ApprovalSweep(driver, scratch, each) for each in APPROVALS if not names or each.name in names]
        deferrals = [DeferralSweep(driver, scratch, each) for each in DEFERRALS if not names or each.name in names]
        declines = [DeclineSweep(driver, scratch, each) for each in DECLINES if not names or each.name in names]
        with ThreadPoolExecutor(PLAYERS) as pool:
            steps = list(pool.map(Sweep.steps, sweeps))
            results = [[case for cases in pool.map(each.kill, its) for case in cases]
                       for each, its in zip(sweeps, steps)]
            approval_steps = list(pool.map(ApprovalSweep.steps, approvals))
            approved = [list(pool.map(each.kill, its)) for each, its in zip(approvals, approval_steps)]
            deferral_steps = list(pool.map(DeferralSweep.steps, deferrals))
            deferred = [list(pool.map(each.kill, its)) for each, its in zip(deferrals, deferral_steps)]
            decline_steps = list(pool.map(DeclineSweep.steps, declines))
            declined = [list(pool.map(each.kill, its)) for each, its in zip(declines, decline_steps)]
    for each, killed in zip(declines, declined):
        assert any(kept for _, kept in killed), (
            f'{each.decline.name}: no kill fell between the store\'s drop of the order and the save of its record')
        print(f'{each.decline.name}: the declining start killed at each of {len(killed)} steps, the product on sale '
              'again after each, nothing charged')
    for each, killed in zip(deferrals, deferred):
        assert any(unmarked for _, _, unmarked in killed), (
            f'{each.deferral.name}: no kill fell between the store\'s deferral and the save of its mark')
        assert {was for _, was, _ in killed} == {False, True}, (
            f'{each.deferral.name}: the kills did not fall both before and after the store deferred the order')
        print(f'{each.deferral.name}: killed at each of {len(killed)} steps from the store\'s deferral to the save of '
              'its mark, tried again and approved later: the goods asked for arrived once, asked of the store once')
    for each, killed in zip(approvals, approved):
        assert {was for _, was in killed} == {False, True}, (
            f'{each.approval.name}: the kills did not fall both before and after the store handed the orders over')
        print(f'{each.approval.name}, awaiting approval: the approving start killed at {len(killed)} steps up to '
              f'{killed[-1][0]}, each of {each.paid} orders charged delivered once')
    for each, its, found in zip(sweeps, steps, results):
        paid = {case[2] for case in found}
        assert paid == {0, 1}, f'{each.order.name}: the kills did not fall both before and after the store charged'
        print(f'{each.order.name}: killed at each of {len(its)} steps, {len(found)} cases of {len(found) // len(DAMAGES)} '
              f'distinct files x {len(DAMAGES)} damages, each paid order delivered once')
    print(f'  in {time.monotonic() - began:.0f} s')


if __name__ == '__main__':
    main(*sys.argv[1:])
