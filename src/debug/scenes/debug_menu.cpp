/*
 * OnStart builds the rows once, each with callbacks that read or change the running game, and from
 * then on the presses do the work. A row's place comes from the number of rows before it, so one
 * that is left out leaves no gap, and the order of the calls is the order on screen. The menu
 * keeps the rows' objects and destroys them when it is destroyed itself.
 */
#include "debug/scenes/debug_menu.h"

#include <charconv>

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "debug/scenes/developer_menu_rows.h"
#include "engine/core/frame.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "social/social_handler.h"

REGISTER_CLASS(DebugMenu, Component);

namespace {

constexpr float kRowStep = 40;

std::string OnOff(const Ref<SceneObject>& object) { return object->ActiveSelf() ? "On" : "Off"; }

// Looked up at every use: the player comes and goes with the levels.
Ref<NavMeshAgent> PlayerAgent() {
  if (!G::assistantFactory) return nullptr;
  const Ref<Assistant> player = G::assistantFactory->GetPlayer();
  return player ? player->Owner()->GetComponent<NavMeshAgent>() : nullptr;
}

}  // namespace

void DebugMenu::OnStart() {
  const auto add = [this](const Ref<Component>& row) {
    // Placed before it is counted: the first row sits at 0, the third at -80.
    row->Owner()->SetAnchoredPosition({0, -kRowStep * static_cast<float>(buttons.size())});
    buttons.push_back(row->Owner());
  };
  add(ButtonWithText::Create(
      container, "Victory", [] { return std::string("Cheat Victory"); }, [] { F::DebugEndGame(true, false); }));
  add(ButtonWithText::Create(
      container, "Defeat", [] { return std::string("Cheat Defeat"); }, [] { F::DebugEndGame(false, false); }));
  // Asked only here, at the start: an object assigned later gets no row.
  if (const Ref<SceneObject> info = levelInfo)
    add(ButtonWithText::Create(
        container, "Toggle", [info] { return "Toggle Level Info: " + OnOff(info); },
        [info] { info->SetActive(!info->ActiveSelf()); }));
  if (const Ref<SceneObject> counter = fpsCounter)
    add(ButtonWithText::Create(
        container, "Toggle", [counter] { return "Toggle FPS Counter: " + OnOff(counter); },
        [counter] { counter->SetActive(!counter->ActiveSelf()); }));
  // The text is read back from Frame after a press, so it shows the scale in force and not a count
  // kept by the menu.
  if (G::gameTimeManager)
    add(UpDownButtonWithText::Create(
        container, [] { return fmt::format("Time Scale: {}", Frame::TimeScale()); },
        [] { G::gameTimeManager->AddTimeScale(-1); }, [] { G::gameTimeManager->AddTimeScale(1); }));
  // The label is written by hand, so a change to kCoinsGiven needs one here too.
  add(ButtonWithText::Create(
      container, "+100,000", [] { return std::string("Give coins"); },
      [] {
        G::playerCurrencyService->TryDeposit(PlayerCurrency::Coins(kCoinsGiven), CurrencyOperationContext::Debug());
      }));
  // The row needs a player at the start, but its callbacks look the agent up again: with the
  // player gone, the text shows 0 and a press does nothing.
  if (PlayerAgent())
    add(UpDownButtonWithText::Create(
        container,
        [] {
          const auto agent = PlayerAgent();
          return fmt::format("Player Speed: {}", agent ? agent->speed : 0.0f);
        },
        [] {
          if (const auto agent = PlayerAgent()) agent->speed -= 1;
        },
        [] {
          if (const auto agent = PlayerAgent()) agent->speed += 1;
        }));
  // The deletion is detached, so the press returns without waiting for it to end.
  add(ButtonWithText::Create(
      container, "Delete", [] { return std::string("Delete Save Data"); },
      [] { Detach(G::gameSupport->socialHandler->AccountDelete()); }));
  add(ButtonWithText::Create(
      container, "Edit...", [] { return std::string("Edit Upgrades"); },
      [this] {
        // Hidden, not destroyed, so OnDestroyed does not run and the rows are kept.
        Owner()->SetActive(false);
        if (const Ref<SceneObject> editor = upgradesMenu) editor->SetActive(true);
      }));
  const Ref<DebugInputField> field = DebugInputField::Create(container);
  // The field takes the next free place but is not counted in buttons, so a row added after it
  // would land on top of it.
  field->Owner()->SetAnchoredPosition({0, -kRowStep * static_cast<float>(buttons.size())});
  field->OnValueChanged = [this](const std::string& text) { OnDifficultyChanged(text); };
  difficultyRatingUpdate = field;
}

// A text that is not a whole number leaves the rating as it was.
void DebugMenu::OnDifficultyChanged(const std::string& text) {
  int32_t rating = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rating);
  // "12" is taken. "12a" parses as 12 but stops short of the end, and "99999999999" does not fit
  // in 32 bits, so both are dropped.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return;
  G::userData->Progress.DifficultyRating = rating;
  Log::Info("Difficulty rating adjusted : {}", rating);
}

void DebugMenu::OnDestroyed() {
  // The list is emptied before the first Destroy, so a repeated call finds no rows to destroy
  // again.
  for (const auto& row : std::exchange(buttons, {}))
    if (row) Destroy(row);
  if (const Ref<DebugInputField> field = difficultyRatingUpdate) Destroy(field->Owner());
}
