/*
 * Copies a customer's state into the parameters of its animator on every update. At a station, all
 * station parameters are cleared and the one that suits the station's type is set; away from a
 * station they are only cleared. OnStart finds the animator and, in the time-limited spa, the
 * poses that take precedence over the tables here. The remaining methods deal with the end of a
 * service, with checking out and with pausing.
 */
#include "presentation/customers/customer_animation.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "framework/util/ui_extensions.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/level_lookups.h"
#include "simulation/customers/customer.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

REGISTER_CLASS(CustomerAnimation, Component);

namespace {

struct StationPose {
  std::string_view parameter;
  std::vector<StationType> stations;
};

// Many station types share a pose: Sauna and Acupuncture both play "Massage". The names must match
// the animator's parameters. A type in none of the lists has no pose here.
const std::vector<StationPose>& StationPoses() {
  using enum StationType;
  static const std::vector<StationPose> poses{
      {"Facial", {Facial, TropicalFruitFacial, MarmaladeFacial}},
      {"Haircut", {HairCut, HairTreatment, SantoriniHairCut}},
      {"Massage", {Massage, Sauna, Acupuncture, Reflexology, ShellMassage, HerbalSauna}},
      {"WashDry", {HairWash}},
      {"DeepCleansing", {DeepCleansing, BlueLight, FacialScrub}},
      {"HeadMassage", {HeadMassage}},
      {"ManiPedi", {PediMani, FootMassage, SteamSauna, TherapyThrone, RelaxingPod}},
      {"Eyebrows", {Eyebrow}},
      {"ThermalTreatment", {ThermalTreatment}},
      {"HotTub", {HotTub, Pool, HeatBath}},
      {"BodyScrub_L5", {BodyScrub}},
      {"BodyScrub_L6", {BodyWrap}},
      {"Bath", {VinoBath, SandBathTherapy, LagerBath}},
      {"ColdShower", {ColdWater, UvTanning}},
      {"HotTowel", {HotTowel}},
      {"SupineUndressed", {SantoriniMassage, VichyShower, FloatTherapy, Shirodara}},
      {"StationA", {StationA}},
      {"StationB", {StationB}},
      {"StationC", {StationC}},
      {"StationD", {StationD}},
  };
  return poses;
}

// A customer's tag turns a massage into one of these.
struct MassageVariant {
  const char* tag;
  std::string_view parameter;
};
constexpr MassageVariant kMassageVariants[]{{"stone_massage", "StoneMassage"},
                                            {"lava_stone_massage", "LavaStoneMassage"}};

// The highest value given to the animator's "FacialUpgradeLevel", however far the station is
// upgraded.
constexpr int kBestFacialLook = 2;

// Gives nothing for a station that is no facial, which tells ShowFacialLevel to leave the animator
// alone.
std::optional<StationTaskType> FacialTaskAt(StationType station) {
  switch (station) {
    case StationType::Facial: return StationTaskType::Facial;
    case StationType::TropicalFruitFacial: return StationTaskType::TropicalFruitFacial;
    case StationType::MarmaladeFacial: return StationTaskType::MarmaladeFacial;
    default: return std::nullopt;
  }
}

}  // namespace

void CustomerAnimation::OnStart() {
  animator = GetComponentInChildren<Animator>();
  // Outside the time-limited spa nothing is filled in here, and PoseAt goes on to the tables
  // above.
  if (InTimeLimitedSpa()) tlsPoses = G::tlsSagaMapWindow->StationCustomerAnimations();
}

void CustomerAnimation::OnUpdate() {
  if (!animator) return;
  // A customer held over a station counts as attached to it already: neither dragged nor waiting,
  // but shown in the station's pose.
  const bool hovering = customer->IsPreAttachedToStation;
  animator->SetBool("Moving", customer->IsMoving());
  animator->SetBool("Dragged", customer->IsBeingDragged && !hovering);
  animator->SetBool("PickUp", customer->PickUp);
  animator->SetBool("Receiving", customer->IsReceivingService());
  animator->SetBool("Waiting", customer->IsAtWaitingArea() && !hovering);
  animator->SetBool("FreezingStatus", customer->IsFreezing);
  animator->SetBool("CustomerStatusAction", customer->IsAnimatingAction);
  animator->SetBool("CustomerStatusSitAction", customer->IsAnimatingSitAction);
  // Must come before the station part: ResetStationParameters turns "CustomerStatusAction" off,
  // which would undo the value just set. Until the action ends, the station's pose stays as it
  // was.
  if (customer->IsAnimatingAction) return;

  if (const Ref<CustomerStation> station = customer->CachedOccupiedStation()) {
    // The pose is off only while the customer is dragged and not over a station; a customer at
    // rest or hovering has it on.
    TakePose(station->StationType(), !customer->IsBeingDragged || hovering);
  } else {
    ResetStationParameters();
  }
}

void CustomerAnimation::TakePose(StationType stationType, bool on) {
  // A customer may pass from one station straight to the next.
  ResetStationParameters();
  const std::string_view pose = PoseAt(stationType);
  // A station without a pose leaves every station parameter off.
  if (!pose.empty()) animator->SetBool(pose, on);
  ShowFacialLevel(stationType);
}

std::string_view CustomerAnimation::PoseAt(StationType stationType) const {
  // The order decides: the spa's own pose wins, then a tag on the customer, then the general
  // table.
  if (const auto named = tlsPoses.find(stationType); named != tlsPoses.end()) return named->second;
  for (const auto& variant : kMassageVariants) {
    // Only the plain Massage station heeds the tags, so ShellMassage keeps the "Massage" pose.
    // With both tags, "stone_massage" wins as the first listed.
    if (stationType == StationType::Massage && customer->CustomerTags.Contains(variant.tag)) return variant.parameter;
  }
  for (const auto& pose : StationPoses()) {
    if (std::ranges::count(pose.stations, stationType)) return pose.parameter;
  }
  return {};
}

void CustomerAnimation::ShowFacialLevel(StationType stationType) {
  const auto task = FacialTaskAt(stationType);
  if (!task) return;
  const int location = G::levelDataStorage->LevelInfo.Location;
  // Without an upgrade the parameter keeps its last value.
  if (const auto* upgrade =
          G::upgradeService->GetStationGroupUpgrade(location, stationType, *task, 1, InTimeLimitedSpa())) {
    // Level 1 shows look 1, while level 3 is held at 2.
    animator->SetInteger("FacialUpgradeLevel", std::min(kBestFacialLook, upgrade->Level));
  }
}

void CustomerAnimation::ResetStationParameters() {
  if (!animator) return;
  for (const auto& pose : StationPoses()) animator->SetBool(pose.parameter, false);
  for (const auto& variant : kMassageVariants) animator->SetBool(variant.parameter, false);
  // The spa's parameters may be missing from the tables above, so they need clearing of their own.
  for (const auto& [station, parameter] : tlsPoses) animator->SetBool(parameter, false);
  animator->SetBool("CustomerStatusAction", false);
}

void CustomerAnimation::OnStationProgressOver(Ref<CustomerStation> station) {
  // The station may be serving somebody else, whose massage must not change this customer.
  if (station->Customer != customer || station->StationType() != StationType::Massage) return;
  for (const auto& variant : kMassageVariants) {
    // Removing the tag along with the parameter means that PoseAt does not choose the variant for
    // a later massage.
    if (customer->CustomerTags.Remove(variant.tag)) TrySetBool(animator, variant.parameter, false);
  }
  TrySetBool(animator, "Massage", false);
}

void CustomerAnimation::CheckingOut(int tipEarned) {
  // A tip of 0 plays nothing.
  if (tipEarned > 0) SetTrigger("Tipping");
}

void CustomerAnimation::GamePaused(bool paused) {
  // Speed 0 holds the animation where it is. Resuming sets 1, whatever the speed was before the
  // pause.
  if (animator) animator->speed = paused ? 0 : 1;
}

void CustomerAnimation::SetTrigger(std::string_view trigger) { TrySetTrigger(animator, trigger); }
