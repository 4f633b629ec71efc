/*
 * Builds a column of rows that edit the upgrade levels in the player's save, for one station type
 * at a time. RebuildButtons destroys the rows and makes them anew for currentType; the station
 * selector changes that type and asks for a rebuild one frame later. The level rows change the
 * record that G::upgradeService returns and then save, and their labels read from that same
 * record.
 */
#include "debug/scenes/station_upgrades_debug_menu.h"

#include "app/g.h"
#include "debug/scenes/developer_menu_rows.h"
#include "engine/scene/scene_object.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/stations/station_upgrade.h"

REGISTER_CLASS(StationUpgradesDebugMenu, Component);

namespace {

constexpr float kRowStep = 40;
const std::string kHint = "This menu does not verify count. If you set it too large, the game will break.";

}  // namespace

void StationUpgradesDebugMenu::Save() { G::Save(false); }

void StationUpgradesDebugMenu::RebuildButtons() {
  // The member list is emptied before the new rows are added, because add takes each row's
  // position from the list's size.
  for (const auto& row : std::exchange(buttons, {}))
    if (row) Destroy(row);
  const Ref<SceneObject> parent = Owner();
  const auto add = [this](const Ref<Component>& row) {
    // The size is read before the row joins the list, so the rows land at 0, -40, -80 and so on.
    row->Owner()->SetAnchoredPosition({0, -kRowStep * static_cast<float>(buttons.size())});
    buttons.push_back(row->Owner());
  };
  add(ButtonWithText::Create(
      parent, "Back", [] { return std::string("Back"); },
      [this] {
        Owner()->SetActive(false);
        // Without a parent menu, Back just hides this one.
        if (const Ref<SceneObject> menu = parentMenu) menu->SetActive(true);
      }));
  const int count = static_cast<int>(EnumValues<StationType>().size());
  // The selector rebuilds the editor, itself included, so it does so once its click has been handled.
  add(UpDownButtonWithText::Create(
      parent, [this] { return fmt::format("Station: {}", EnumName(currentType)); },
      [this, count] {
        // Adding count first keeps the remainder from going negative: with 5 types, stepping down
        // from 0 gives (5 + 0 - 1) % 5 = 4. The wrap relies on types numbered from 0 without gaps.
        currentType = static_cast<StationType>((count + ToInt(currentType) - 1) % count);
        // The menu is passed as a parameter and not captured, since a coroutine's parameters live
        // in its frame while captures would die with this temporary lambda.
        Detach([](Ref<StationUpgradesDebugMenu> menu) -> Task<void> {
          co_await NextFrame();
          if (menu) menu->RebuildButtons();
        }(Ref<StationUpgradesDebugMenu>(this)));
      },
      [this, count] {
        currentType = static_cast<StationType>((ToInt(currentType) + 1) % count);
        Detach([](Ref<StationUpgradesDebugMenu> menu) -> Task<void> {
          co_await NextFrame();
          // The menu may have been destroyed during the frame's wait.
          if (menu) menu->RebuildButtons();
        }(Ref<StationUpgradesDebugMenu>(this)));
      }));
  // A station type without a record gets no level rows, just Back, the selector and the hint.
  if (StationUpgrade* upgrades = G::upgradeService->GetStationUpgrades(currentType)) {
    for (size_t t = 0; t < upgrades->Upgrades.size(); ++t)
      for (size_t g = 0; g < upgrades->Upgrades[t].Groups.size(); ++g) {
        // Looked up again at each use: a save can move the lists.
        const StationType station = currentType;
        // The row's callbacks outlive these loops, so the station and both indices are captured by
        // value; null means that the group is no longer there.
        const auto group = [station, t, g]() -> GroupData* {
          StationUpgrade* found = G::upgradeService->GetStationUpgrades(station);
          if (!found || t >= found->Upgrades.size() || g >= found->Upgrades[t].Groups.size()) return nullptr;
          return &found->Upgrades[t].Groups[g];
        };
        const StationTaskType task = upgrades->Upgrades[t].Type;
        add(UpDownButtonWithText::Create(
            parent,
            [group, task] {
              const GroupData* data = group();
              return data ? fmt::format("{}Group{}Level: {}", EnumName(task), data->GroupId, data->Level)
                          : std::string();
            },
            [group] {
              // Level 0 is the floor; the step up below has no ceiling.
              if (GroupData* data = group()) data->Level = std::max(0, data->Level - 1);
              Save();
            },
            [group] {
              if (GroupData* data = group()) ++data->Level;
              Save();
            }));
      }
  }
  add(GenericHintLabel::Create(parent, kHint));
}

void StationUpgradesDebugMenu::OnDestroyed() {
  // The rows are objects of their own, so they are destroyed along with the menu that lists them.
  for (const auto& row : std::exchange(buttons, {}))
    if (row) Destroy(row);
}
