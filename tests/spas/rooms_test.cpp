// Every spa holds what its design tables promise, under the names that the game asks for, and can be walked.
#include "data/db/db_service.h"
#include "engine/content/bundle.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "simulation/customers/location_markers.h"
#include "simulation/stations/item_type_extensions.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/station_spawner.h"
#include "simulation/stations/station_type_extensions.h"
#include "support/game_test.h"

namespace {

// Spa and look numbers both start at 0 and go straight into asset names, so the last ones asked
// for are location_17 and look 2.
constexpr int kSpaCount = 18, kLookCount = 3;

// Downloadable bundles lie deep in the content host's tree.
Ref<Bundle> OpenBuilt(const std::string& name) {
  // Only the file name is compared, at whatever depth, and the first match is opened; a name that
  // is found nowhere gives null.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Folder() / "host"))
    if (entry.path().filename() == name) return Bundle::Open(entry.path());
  return nullptr;
}

// The spa's own template wins over a shared one of the same name. The shared content is asked only
// when the bundle has none, and the result is null when neither has it.
Ref<SceneObject> TemplateOf(const Ref<Bundle>& spa, const std::string& name) {
  if (auto own = spa->Load<SceneObject>(name)) return own;
  return Content::Find<SceneObject>(name);
}

using SpaContentTest = GameTest;

TEST_F(SpaContentTest, EveryUpgradeHasItsPictureAndTitle) {
  Boot();
  for (int location = 0; location < kSpaCount; ++location) {
    const auto pictures = OpenBuilt(fmt::format("icon_spa_{}", location));
    for (const StationUpgradeConfig& row : G::dbService->GetStationUpgradeDBFrom(location)->configs) {
      // The comparison leans on the enum's order: CustomerStatusPerfume and every type with a
      // higher value are left out, so where a new type is inserted decides whether it is checked
      // here.
      if (row.upgradeLevel == 0 || row.stationType >= StationType::CustomerStatusPerfume) continue;
      const bool isPrice = row.upgradeGroup == 1;
      std::string name(EnumName(row.stationType));
      // An ice station's price row goes by the iced item of that spa, so the same station type
      // leads to names that depend on the location.
      if (row.stationType == StationType::Ice && isPrice)
        name = EnumName(ItemTypeExtensions::GetIcedItemType(location));
      // The task suffix becomes part of the name, so it shows in both the picture's key and the
      // title's.
      if (row.task != StationTaskType::None) name += fmt::format("_{}", EnumName(row.task));
      // With the name Ice, visual level 2 and spa 3, a station row asks for
      // Sprite/station_Ice_2_3. A price row has Item_ before the level. The title carries neither
      // level nor spa, so one text serves them all.
      const auto picture =
          fmt::format("Sprite/station_{}_{}{}_{}", name, isPrice ? "Item_" : "", row.visualLevel, location);
      EXPECT_TRUE(pictures->HasEntry(picture)) << picture;
      EXPECT_TRUE(Zoq::Copy()->HasCopy(fmt::format("title_{}_{}", name, isPrice ? "Item" : "Station"))) << name;
    }
  }
}

TEST_F(SpaContentTest, EveryCounterHasItsItemInEveryLook) {
  Boot();
  const auto ui = OpenBuilt("ui");
  for (int location = 0; location < kSpaCount; ++location) {
    const auto spa = OpenBuilt(fmt::format("location_{}", location));
    for (const StationUnlockConfig& row : G::dbService->GetStationUnlockDBFrom(location)->unlockConfigs) {
      const StationType type = row.stationType;
      if (!StationTypeExtensions::IsItemStation(type) && !StationTypeExtensions::IsItemDispenserStation(type)) continue;
      // What ice and cocktail stations give depends on the spa; for the other types the station
      // type alone settles the item.
      const ItemType item = type == StationType::Ice        ? ItemTypeExtensions::GetIcedItemType(location)
                            : type == StationType::Cocktail ? ItemTypeExtensions::GetCocktailItemType(location)
                                                            : ItemTypeExtensions::GetItemType(type);
      // The picture is named by the key in the item table, not by the enum's name. An item without
      // a row makes at() throw, which fails the test.
      EXPECT_TRUE(ui->HasEntry("Sprite/" + G::dbService->db->itemDBs.at(ToInt(item)).key)) << EnumName(item);
      for (int look = 0; look < kLookCount; ++look)
        for (const std::string& name : {ItemTypeExtensions::GetAddressableKey(item, look),
                                        fmt::format("station_item_{}_{}", ToLower(EnumName(item)), look)})
          EXPECT_TRUE(TemplateOf(spa, name)) << name << " in spa " << location;
    }
  }
}

// Furnishes the room once per look, then measures each station's path and place in view. An ASSERT
// leaves only this function, so the caller still goes on to the next spa.
void ExpectStationsInViewAndWithinReach(const Ref<Bundle>& spa) {
  for (int look = 0; look < kLookCount; ++look) {
    const auto room = Clone(spa->Load<SceneObject>("main_location"));
    // The camera is cloned below the room, so it goes out of action together with it.
    const auto camera = Clone(spa->Load<SceneObject>("camera_location"), room)->GetComponent<Camera>();
    for (const auto& spot : room->GetComponentsInChildren<StationSpawnPoint>()) {
      const auto station = TemplateOf(spa, StationTypeExtensions::GetStationAssetName(spot->station, look));
      ASSERT_TRUE(station) << EnumName(spot->station);
      // Each station hangs below its spawn point, which places it in the room and lets the search
      // for Station components further down find it.
      Clone(station, spot->Owner());
    }

    const auto floor = room->GetComponentInChildren<NavMeshSurface>();
    const Vec3 door = room->GetComponentInChildren<CustomerEntry>()->Owner()->Position();
    for (const auto& station : room->GetComponentsInChildren<Station>()) {
      SCOPED_TRACE(EnumName(station->StationType()));
      const Vec3 workplace = station->PlayerInteractionPosition()->Position();
      const std::vector<Vec3> path = floor->FindPath(door, workplace);
      ASSERT_FALSE(path.empty());
      // Getting a path is not enough: its last point must also lie within 0.35 of the spot where
      // the player works.
      EXPECT_LT(glm::distance(path.back(), workplace), 0.35f);
      const Vec3 onScreen = camera->WorldToViewportPoint(station->Owner()->Position());
      // Viewport coordinates run from 0 to 1, so a station passes with x from 0.05 to 0.95 and y
      // from 0.10 to 0.74.
      EXPECT_NEAR(onScreen.x, 0.5f, 0.45f);
      EXPECT_NEAR(onScreen.y, 0.42f, 0.32f);
    }
    // The room is not destroyed, so it is switched off before the next one is cloned; otherwise
    // its furniture would stand among that of the next look.
    room->SetActive(false);
  }
}

TEST_F(SpaContentTest, EveryStationIsInViewAndWithinReachOfTheDoor) {
  // The booted level's surface has to be looked up before the loop clones rooms, as these bring
  // surfaces of their own.
  Boot();
  // The first level's furniture would stand in the way.
  Scene::FindFirst<NavMeshSurface>()->Owner()->Parent()->SetActive(false);
  for (int location = 0; location < kSpaCount; ++location) {
    SCOPED_TRACE(fmt::format("spa {}", location));
    ExpectStationsInViewAndWithinReach(OpenBuilt(fmt::format("location_{}", location)));
  }
}

}  // namespace
