// Which treatments each kind of station performs.
#include "app/g.h"
#include "data/db/db_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

namespace {

// The base task comes first. Stations that only make items have the task None.
std::vector<StationTaskType> TasksOf(StationType type) {
  using enum StationTaskType;
  // Every branch returns at least one task, and GetStationBaseTask depends on that. The order
  // within a list carries meaning: the first task lends its price to the others in TreatmentPrice,
  // so a new treatment belongs at the end.
  switch (type) {
    case StationType::Acupuncture: return {Acupuncture};
    case StationType::BlueLight: return {BlueLight};
    case StationType::BodyScrub: return {BodyScrub};
    case StationType::BodyWrap: return {BodyWrap};
    case StationType::CashRegister: return {Register};
    case StationType::ColdWater: return {ColdWater};
    case StationType::DeepCleansing: return {DeepCleansing};
    case StationType::Eyebrow: return {EyebrowWaxing};
    case StationType::Facial: return {Facial};
    case StationType::FacialScrub: return {FacialScrub, BlackSoapMask};
    case StationType::FloatTherapy: return {FloatTherapy, FloatAromaTherapy};
    case StationType::FootMassage: return {FootMassage};
    case StationType::HairCut: return {HairCut, HairDye};
    // Station and task names don't always match, here or for HotTub, PediMani and Waiting, so a
    // task can't be found by converting the station's name.
    case StationType::HairTreatment: return {Keratin};
    case StationType::HairWash: return {HairWash};
    case StationType::HeadMassage: return {HeadMassage, HeadOilMassage};
    case StationType::HeatBath: return {HeatBath, OasisFloat, MudBath};
    case StationType::HerbalSauna: return {HerbalSauna};
    case StationType::HotTowel: return {HotTowel};
    case StationType::HotTub: return {BubbleBath};
    case StationType::LagerBath: return {LagerBath};
    case StationType::MarmaladeFacial: return {MarmaladeFacial};
    case StationType::Massage: return {Massage, StoneMassage, LavaStoneMassage, MukhaLepa, SeaButterMassage};
    case StationType::PediMani: return {Pedicure};
    case StationType::Pool: return {Pool, SaltPool};
    case StationType::Reflexology: return {Reflexology};
    case StationType::RelaxingPod: return {RelaxingPod};
    case StationType::SandBathTherapy: return {SandBathTherapy};
    case StationType::SantoriniHairCut: return {SantoriniHairCut};
    case StationType::SantoriniMassage: return {SantoriniMassage};
    case StationType::Sauna: return {Sauna};
    case StationType::ShellMassage: return {ShellMassage};
    case StationType::Shirodara: return {Shirodara};
    case StationType::StationA: return {StationATask1};
    case StationType::StationB: return {StationBTask1};
    case StationType::StationC: return {StationCTask1};
    case StationType::StationD: return {StationDTask1};
    case StationType::SteamSauna: return {SteamSauna};
    case StationType::TherapyThrone: return {TherapyThrone};
    case StationType::ThermalTreatment: return {ThermalTreatment};
    case StationType::TropicalFruitFacial: return {TropicalFruitFacial};
    case StationType::UvTanning: return {UvTanning};
    case StationType::VichyShower: return {VichyShower};
    case StationType::VinoBath: return {VinoBath};
    case StationType::Waiting: return {WaitingArea};
    // A type without a case of its own lands here too, so a new station that performs treatments
    // needs a line above.
    default: return {None};
  }
}

}  // namespace

// Without checkUpgrades the answer is the same at every location, and the design rows are not
// consulted. With it, the result can be empty.
std::vector<StationTaskType> UpgradeService::GetAllStationTasks(int location, StationType stationType,
                                                                bool checkUpgrades, bool isTLS) const {
  std::vector<StationTaskType> tasks = TasksOf(stationType);
  // A single row is the level that the station starts at, and leaves nothing to buy.
  const auto hasNothingToBuy = [&](StationTaskType task) {
    return G::dbService->FindRangeStationUpgrade(location, stationType, task, isTLS).size() < 2;
  };
  // Erasing keeps the order, so the first task left is the earliest one that can be upgraded. If
  // HairCut has five rows and HairDye one, only HairCut remains.
  if (checkUpgrades) std::erase_if(tasks, hasNothingToBuy);
  return tasks;
}

// Calling front on an empty list would be undefined, but TasksOf returns None rather than nothing.
StationTaskType UpgradeService::GetStationBaseTask(StationType type) { return TasksOf(type).front(); }

StationTaskType UpgradeService::GetStationBaseTaskByLocation(int location, StationType type, bool isTLS) const {
  // The first task with upgrades at this location stands in for the base task. Where FacialScrub
  // has a single row and BlackSoapMask has several, the answer is BlackSoapMask. If no task has
  // upgrades, the station's usual base task is returned.
  const std::vector<StationTaskType> tasks = GetAllStationTasks(location, type, true, isTLS);
  return tasks.empty() ? GetStationBaseTask(type) : tasks.front();
}
