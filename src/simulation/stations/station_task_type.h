// The treatments that stations perform. The numbers are saved, so only append.
#pragma once

#include "engine/core/fields.h"

// Names the treatments by position, with None first as the value of a fresh StationTask. A name
// inserted before HairCut would make a stored 2 mean something else. Many names also occur in
// StationType under other numbers, HairCut being 2 here and 3 there, so the two must not be cast
// into each other.
ENUM(StationTaskType, None, Facial, HairCut, Massage, StoneMassage, Register, HairDye, WaitingArea, HairWash, HairDry,
     DeepCleansing, LavaStoneMassage, HeadMassage, Pedicure, Manicure, HeadOilMassage, EyebrowWaxing,
     EyebrowMicroblading, ThermalTreatment, BubbleBath, Keratin, Glossing, BlueLight, BodyScrub, BodyWrap, VinoBath,
     FacialScrub, Acupuncture, Sauna, HotTowel, ColdWater, Reflexology, ShellMassage, TropicalFruitFacial,
     SandBathTherapy, FootMassage, Pool, SantoriniMassage, SantoriniHairCut, VichyShower, FloatTherapy, SaltPool,
     FloatAromaTherapy, HeatBath, NailTreatment, Shirodara, MukhaLepa, Henna, UvTanning, ArganHairTreatment, OasisFloat,
     BlackSoapMask, SeaButterMassage, HotStoneMassage, MudBath, StationATask1, StationBTask1, StationBTask2,
     StationCTask1, StationCTask2, StationDTask1, MarmaladeFacial, SteamSauna, TherapyThrone, HairStyling, HerbalSauna,
     LeafWrap, LagerBath, TulipMassage, RelaxingPod);
