// Every tutorial. The numbers index the saved tutorial states, so only append.
#pragma once

#include "engine/core/fields.h"

// A name's number is its place in this list, so a new one goes directly before TutorialTypeCount,
// even when its relatives stand further up; put among them, it would shift the saved states of all
// that follow. TutorialTypeCount is no tutorial: it also answers for a customer without a trait
// that has one, and its number grows with each addition, so it must not be saved.
ENUM(TutorialType, BoosterDoubleCash, BoosterReminder, BoosterPremiumServices, BoosterQuickShoes, MapChest,
     UpgradeIntro, TimeToUpgrade, UpgradeReminder, WinStreak, LotteryTutorial, LotteryReminder, ReplayLevel, PreLevel,
     NewCurrency, NearMissCustomers, NearMissDefault, NearMissTime, Location2Unlocked, NextMap, SpaPassIntro,
     SpaRushIntro, PremiumManagerPurchase, PremiumManagerAfterPurchase, KeyIntro, NewSpaIntro, PreLevelUpgradeIntro,
     HomeDecorUnlock, HomeDecorIntro, HomeDecorDecorate, HomeDecorMakeUpTable, HomeDecorBed, HomeDecorRoomCompleted,
     HomeDecorSelectRoom, HomeDecorNewRoom, HomeDecorOptionalSlot, HomeDecorDecorateFinished, HelperFreeze,
     MiniGameIntro, MiniGameCompleted, MiniGameOutro, HomeDecorTeaser, HomeDecorNewHouse, CollectionBookVIPIntro,
     CollectionBookVIPInvite, CustomerTraitsDirty, CustomerTraitsSmelly, CustomerTraitsSleepy, CustomerTraitsGrumpy,
     CustomerTraitsIndecisive, VIPRich, VIPPolitician, VIPTrainer, VIPFirstTime, SPARank, ComboMilestone,
     ComboUnlimited, LikesControl, HappinessControl, LikesLevel112, HappinessLevel117, EndlessLevelUnlocked,
     CustomerTraitsPetOwnerIntro, CustomerTraitsPetOwnerSolve, CustomerTraitsToddlerIntro, CustomerTraitsToddlerSolve,
     TutorialTypeCount);
