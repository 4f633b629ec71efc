/*
 * Tells kinds of station apart by their enum values, and builds the name of a station's template
 * from its type and level. The kind tests keep no state and depend on how StationType is ordered,
 * since some of them compare ranges. A template name passes a range check first, then takes its
 * middle part from a table of exceptions or from the enum's own name.
 */
#include "simulation/stations/station_type_extensions.h"

#include <map>

#include "framework/util/util.h"
#include "simulation/stations/item_type_extensions.h"

namespace {

// The table wins over the general rule, which turns the enum's name into snake case. Eyebrow is in
// the table, so at level 2 its template is station_eyebrows_2.
std::string BaseName(StationType type) {
  using enum StationType;
  // Built once, on the first call. The values go into the template name letter for letter, so a
  // changed spelling asks for a different template.
  static const std::map<StationType, std::string> irregular = {{PediMani, "pedicure_manicure"},
                                                               {Eyebrow, "eyebrows"},
                                                               {GoulashSoup, "goulash"},
                                                               {LavaStoneMassage, "stone_massage"},
                                                               {ShellMassage, "shellmassage"},
                                                               {SandBathTherapy, "sandbath_theraphy"},
                                                               {SantoriniHairCut, "santorini_haircut"},
                                                               {BathSalt, "bathsalt"},
                                                               {StationItemA, "item_a"},
                                                               {StationItemB, "item_b"},
                                                               {StationItemC, "item_c"},
                                                               {StationItemD, "item_d"},
                                                               {StationItemE, "item_e"},
                                                               {StationItemF, "item_f"},
                                                               {StationItemG, "item_g"},
                                                               {StationItemH, "item_h"},
                                                               {RoyalJelly, "item_royal_jelly"},
                                                               {AppleCider, "item_apple_cider"},
                                                               {Scones, "item_scone"},
                                                               {StrawberryJam, "item_strawberry_jam"},
                                                               {EnglishTea, "item_english_tea"}};
  const auto found = irregular.find(type);
  return found != irregular.end() ? found->second : Util::ToSnakeCase(EnumName(type));
}

}  // namespace

namespace StationTypeExtensions {

std::string GetStationAssetName(StationType type, int stationLevel) {
  // None and StationTypeCount bound the valid range and are themselves refused. WakeUp lies
  // between them and has to be named separately.
  if (type <= StationType::None || type == StationType::WakeUp || type >= StationType::StationTypeCount) {
    throw std::out_of_range(fmt::format("type: the station {} has no template", type));
  }
  return fmt::format("station_{}_{}", BaseName(type), stationLevel);
}

// A tool station is turned away even if it has a product, so the two kinds never overlap.
bool IsItemStation(StationType type) { return ItemTypeExtensions::HasProduct(type) && !IsToolStation(type); }

bool IsInteractionStation(StationType type) {
  using enum StationType;
  return type == Heater || type == ModernHeater || type == WaterPump || type == StationAInteraction;
}

bool IsGeneralLocation(StationType type) { return type == StationType::TrashCan; }

bool IsItemDispenserStation(StationType type) {
  return type == StationType::CustomerStatusPetFood || type == StationType::CustomerStatusBalloon;
}

// A range test on declaration order: a value inserted between these two in StationType becomes a
// tool station too.
bool IsToolStation(StationType type) {
  return type >= StationType::CustomerStatusPerfume && type <= StationType::CustomerStatusBalloon;
}

}  // namespace StationTypeExtensions
