"""live_grant_kill_test.py SPA_DRIVE [FLOW...]: kills the game across a won level and each grant and purchase of the
live game's shop side, the spa pass, the calendar, the wheel, the cards, the offers and the adverts, and checks after
each kill that the save holds it granted, marked as claimed and charged the same number of times, once or not at all.

Each row is played from a set-up of its own; the kills of one row fall on copies of it, around the first step at which
anything of its grant reaches the disk."""
import sys

from kill_harness import Flow, changed, every, grown, holds, shrunk, store_orders, sweep_table, taken, value

LOBBY = 'start-at 400\nuntil playButton\nwait 2\n'
PASS = 'until spaPassBadge\ntap spaPassBadge\nuntil CollectButton\nwait 2\n'
BUY_PASS = 'tap purchaseButton\nuntil spaPassBuyButton\nwait 1\ntap spaPassBuyButton\nuntil StoreSheet\n'
GEMS = ('until shopButton\ntap shopButton\nuntil ShopWindow\ntap FirstPack\nuntil StoreSheet\ntap buyButton\n'
        'until PurchaseSuccess\ntap PurchaseSuccess/closeButton\nuntil-gone PurchaseSuccess\nwait 2\n')


def closed(*buttons):
    """Closes each window by its button, as it comes."""
    return ''.join(f'until {button}\ntap {button}\nuntil-gone {button.split("/")[0]}\n' for button in buttons)


# A return after more than half an hour starts a session, whose popups at this level come one after the other.
SESSION_POPUPS = closed('NewStarterOfferPopup/btnClose', 'SpecialOffer_ManagerComboPack/closeButton',
                        'TimeLimitedSpaIntroPopup/btnClose')
# The next day, in the run of the set-up's own start, before the lobby's queue of a later start: the day's calendar
# opens by itself after the session's other popups.
CALENDAR = f'{LOBBY}skip 86400\n{SESSION_POPUPS}until dailyClaimButton\nwait 2\n'
WHEEL = 'until lotteryWheelBadge\ntap lotteryWheelBadge\nuntil LotteryWheel\nwait 2\n'
# The first spin pays a card chest, whose cards the window then shows.
FREE_SPIN = (f'{WHEEL}tap freeSpinButton\nuntil cardsCollectButton\ntap cardsCollectButton\nwait 3\n'
             'tap cardsCollectButton\nwait 3\n')
ADVERT = 'until advertClose\nwait 6\ntap advertClose\n'
SPIN_PRICE = 25
CHAIN = 'until chainedOfferBadge\nwait 2\ntap chainedOfferBadge\nuntil ChainedOfferPopup/Slot0\nwait 2\n'
TAKE_STEP = 'tap Slot0/btnBuy\nwait 3\n'
# Before a level, the manager block sells its manager for money too.
MANAGER = ('start-at 31\nuntil playButton\nwait 3\ntap playButton\nuntil Classic/playButton\nwait 1\n'
           'tap managerPurchaseButton\nuntil SpecialOffer_ManagerAllPack/singleMoneyButton\nwait 1\n'
           'tap singleMoneyButton\nuntil StoreSheet\n')
# Three videos make a spin, one every two hours.
AD_SPIN = f'tap adSpinButton\n{ADVERT}wait 3\n'
# Twelve wins fill the first pot to what it sells for; an hour on, the next win opens it.
PIGGY = ('until playButton\nwait 2\nskip 3700\nwait 2\nplay-to 44\nuntil PiggyWindow\nwait 1\ntap canBuyButton\n'
         'until StoreSheet\n')



def queued_chests(disk):
    return sum(value(disk.save, 'Currencies/QueuedChests') or [])


CARDS = changed('CardCollectionCache/CardCollection')
SPUN = changed('LotteryWheelData/LastSpinTime')


def chest_won(base, now):
    """The first spin's card chest, whether still queued or opened already."""
    return int(queued_chests(now) > queued_chests(base) or CARDS(base, now) == 1)


def chest_opened(base, now):
    """The spin's chest has left the queue: it was won, and the queue holds no more than before."""
    return SPUN(base, now) - (queued_chests(now) - queued_chests(base))


SPIN_MARKED = every(SPUN, grown('LotteryWheelData/GuaranteedSpins', 1))


def coins_counted(base, now):
    """Once when the level's coins are paid and the dollar dash counted them, which it does coin for coin: a kill that
    kept the coins of a level whose win it lost lets the level pay them a second time."""
    coins = (value(now.save, 'Progress/MapCash/0') or 0) - (value(base.save, 'Progress/MapCash/0') or 0)
    counted = (value(now.save, 'dollarDashData/currentEventPoint') or 0) - (
        value(base.save, 'dollarDashData/currentEventPoint') or 0)
    return 0 if coins == counted == 0 else 1 if coins == counted > 0 else -1


def played(base, now):
    return len(value(now.save, 'Progress/LevelPlayedHistories') or []) - len(
        value(base.save, 'Progress/LevelPlayedHistories') or [])


# What a won level 31 pays, first to last: its coins, its star and the piggy's gems; and what marks it won.
LEVEL_PAID = every(coins_counted, grown('Currencies/Stars', 1), grown('OfferCache/GemsInPiggy', 25))
LEVEL_WON = every(changed('Progress/Levels/30'), grown('lastCompletedLevel', 1), played,
                  grown('PlayerSpecialEvents/SpaPass/CurrentTier', 1))
# The won level acts out its end for 1.25 s, 75 frames, before its result window opens and its one write is made.
ACT_STEPS = 75

FLOWS = [
    # Every step from the last customer paid, through the settlement and the act of the level's end, to its result;
    # a window minimised in the act keeps the win at once.
    Flow('a won level', 'until playButton\nwait 2\n', 'play-to 32\n', granted=LEVEL_PAID, marked=LEVEL_WON,
         setup='start-at 31\nuntil playButton\nwait 2\n', lead=120, replays=True, closes=True,
         kept_in_background=ACT_STEPS),
    Flow('the spa pass free tier', f'{LOBBY}{PASS}', 'tap CollectButton\n',
         granted=changed('Currencies/InfiniteEnergy'),
         marked=holds('PlayerSpecialEvents/SpaPass/ClaimedTiersFree', 0),
         damaged=('PlayerSpecialEvents', 'Currencies'), again=f'until playButton\nwait 2\n{PASS}'),
    # Bought, and a level won for the next tier.
    Flow('the spa pass premium tier', PASS, 'tap PremiumCell/CollectButton\n',
         granted=grown('Currencies/PartBoostAssistantSpeed', 5),
         marked=holds('PlayerSpecialEvents/SpaPass/ClaimedTiersPaid', 1),
         setup=f'{LOBBY}{PASS}{BUY_PASS}tap buyButton\nuntil closeButtonOk\ntap closeButtonOk\nwait 2\nplay-to 401\n'
               'until playButton\nwait 2\n'),
    Flow('buying the spa pass', f'{LOBBY}{PASS}{BUY_PASS}', 'tap buyButton\n',
         granted=grown('Currencies/BoostCoins', 1),
         marked=every(changed('PlayerSpecialEvents/SpaPass/Paid'),
                      holds('PlayerSpecialEvents/SpaPass/ClaimedTiersPaid', 0)),
         charged=store_orders, settles=True),
    Flow('the daily calendar', CALENDAR, 'tap dailyClaimButton\n',
         granted=changed('Currencies'), marked=grown('DailyCalendarData/ClaimedEntry', 1)),
    Flow('the wheel free spin', f'{LOBBY}{WHEEL}', 'tap freeSpinButton\n', granted=chest_won, marked=SPIN_MARKED),
    Flow('the wheel gem spin', f'{LOBBY}{GEMS}{FREE_SPIN}', 'tap paidSpinButton\n',
         granted=grown('Currencies/BoostCoins', 1), marked=SPIN_MARKED, charged=taken('Currencies/Gems', SPIN_PRICE)),
    Flow('the free gems advert', f'{LOBBY}tap freeGemsButton\nuntil btnWatchAd\ntap btnWatchAd\n{ADVERT}'
         'until claimButton\ntap claimButton\nuntil-gone GenericRewardWindow\nwait 2\n'
         'tap freeGemsButton\nuntil btnWatchAd\ntap btnWatchAd\nuntil advertClose\nwait 6\n', 'tap advertClose\n',
         granted=changed('Currencies/Gems'),
         marked=every(grown('AdData/RewardedAdsInDay', 1), shrunk('AdData/currentFreeGemsRewardPool', 1))),
    Flow('the chained offer free step', f'start-at 42\n{CHAIN}', 'tap Slot0/btnBuy\n',
         granted=grown('Currencies/BoostAssistantSpeed', 1), marked=grown('chainedOfferUserData/currTierIdx', 1),
         damaged=('chainedOfferUserData', 'Currencies'), again=CHAIN),
    # Its two free steps taken, the third is sold in the store.
    Flow('the chained offer paid step', f'{CHAIN}tap Slot0/btnBuy\nuntil StoreSheet\n', 'tap buyButton\n',
         granted=changed('Currencies/Gems'), marked=grown('chainedOfferUserData/currTierIdx', 1),
         charged=store_orders, settles=True, setup=f'start-at 42\n{CHAIN}{TAKE_STEP}{TAKE_STEP}'),
    Flow('a premium manager', MANAGER, 'tap buyButton\n', granted=changed('Currencies/PremiumManager'),
         marked=changed('IapData/OfferPurchaseData'), charged=store_orders, settles=True),
    # The wheel's first spin pays a card chest, which its reward flow opens once the wheel has stopped.
    Flow('a card chest', f'{LOBBY}{WHEEL}', 'tap freeSpinButton\nuntil cardsCollectButton\n', granted=CARDS,
         marked=chest_opened),
    # The free spin taken and two videos watched, the third spins.
    Flow('the wheel advert spin',
         f'until playButton\nwait 3\nskip 14600\n{SESSION_POPUPS}{WHEEL}tap adSpinButton\nuntil advertClose\nwait 6\n',
         'tap advertClose\n', granted=changed('Currencies'),
         marked=every(SPIN_MARKED, grown('AdData/RewardedAdsTotal', 1)),
         setup=f'{LOBBY}{FREE_SPIN}{AD_SPIN}skip 7300\nwait 3\n{AD_SPIN}'),
    Flow('the piggy bank', PIGGY, 'tap buyButton\n', granted=changed('Currencies/Gems'),
         marked=changed('IapData/OfferPurchaseData'), charged=store_orders, settles=True,
         setup='start-at 31\nuntil playButton\nwait 2\nplay-to 43\n'),
]

# Grants that no row sweeps, and why a kill cannot split them.
UNSWEPT = {
    'the wheel bonus track': "a tier is paid inside the spin's own save, which the spin rows sweep",
    'a completed collection': 'its claim is marked before the deposit whose save carries both',
    'a weekly sale, the starter and tiered offers, the no-ads offer': (
        "the store's one delivery carries the goods, the offer's record and the order's note, as the chained offer's "
        'paid step, the premium manager and the piggy bank show'),
    'the other rewarded videos': "every video's reward and counts reach the disk in the one save that the free gems' row "
                                 'sweeps; the wheel advert spin sweeps a video whose reward is a spin',
}


if __name__ == '__main__':
    sweep_table(FLOWS, UNSWEPT, *sys.argv[1:])
