/*
 * Runs the VIP page of the collection book: a fixed row of slots, each with a figure, and the
 * detail view that opens over them. The first setup ties the slots to rows of the VIP table and
 * creates the figures; later ones only refresh texts and state. RefreshView derives each slot's
 * look from the book's cached data. The figures are shared with the detail view by moving them
 * between containers, so each move stops a running transition first.
 */
#include "meta/collection_book/collection_book_vip_view.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/renderer.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/collection_book/collection_book_vip_detail.h"
#include "meta/collection_book/vip_mission_texts.h"
#include "services/tracking/tracking_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBookVIPModel, UIView);
REGISTER_CLASS(CollectionBookVIPView, UIView);

namespace {

CollectionBookManager& Book() { return *G::collectionBookManager; }

const std::vector<CollectionBookVIPDB>& VipTable() {
  return G::dbService->GetCollectionBookVipDB(G::gameConfig->abTestConfig.vipUnlockRequirementAB);
}

}  // namespace

// --- The figure

void CollectionBookVIPModel::Setup() {
  // Collects what SetDarkVisual paints; until this has run, both lists are empty and painting has
  // no effect.
  materials = Owner()->GetComponentsInChildren<Renderer>(true);
  graphics = Owner()->GetComponentsInChildren<Graphic>(true);
}

void CollectionBookVIPModel::SetDarkVisual(bool val, bool animate) {
  const Color dark = Util::ParseHexColor("3D3D3D"), light = Util::ParseHexColor("FFFFFF");
  // A fade starts from the opposite colour, whatever the figure shows at the moment.
  const Color to = val ? dark : light, from = val ? light : dark;
  // The tween can outlive the figure, so the closure holds a reference it can test instead of
  // relying on this. Graphics keep their own alpha, and only their colour changes.
  const auto paint = [weak = Ref<CollectionBookVIPModel>(this)](Color colour) {
    if (!weak) return;
    for (const auto& renderer : weak->materials)
      if (renderer) renderer->properties.SetColor(MaterialProperty::kColor, colour);
    for (const auto& graphic : weak->graphics)
      if (graphic) graphic->color = Color(colour.r, colour.g, colour.b, graphic->color.a);
  };
  // A fade still running would paint over the colour set here.
  Tweens::Kill(Ref<Object>(this));
  if (!animate) return paint(to);
  paint(from);
  Tweens::Value(Ref<Object>(this), 0, 1, 1, [paint, from, to](float t) {
    // Straight blend per channel: from 0.24 to 1, halfway gives 0.24 + 0.76 * 0.5, which is 0.62.
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    paint({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), 1});
  });
}

// --- A slot

void VIPItem::RefreshCopy() const {
  // Slots beyond the table never receive a row and have no text to write.
  if (!db) return;
  vipNameText->SetText(Zoq::Copy()->GetCopy("vip_name_" + db->infoKey));
  unlockMissionText->SetText(VipMissionTexts::Requirement("Popup_VIPBook_Requirement_", *db));
  inviteSignText->SetCopyKey("Popup_VIPBook_Invitation_Detail_Button_Invite");
}

// --- The page

void CollectionBookVIPView::Setup(Ref<CollectionBookPopup> inPopup) {
  popup = inPopup;
  const auto& table = VipTable();
  // The handlers below are added without a clear, so this guard is what keeps a second opening
  // from doubling them.
  if (!setupCompleted) {
    // The slots and their figures are made once and kept with the window.
    for (int i = 0; i < std::ssize(table) && i < std::ssize(items); ++i) {
      VIPItem& item = items[i];
      item.rootItem->SetActive(true);
      const std::string key = table[i].infoKey;
      item.detailButton->onClick.Add(this, [this, i, key] { OnButtonVIPPressed(i, key); });
      item.inviteButton->onClick.Add(this, [this, i, key] { OnButtonVIPPressed(i, key); });
      item.favoriteButton->onClick.Add(this, [this, i] { OnButtonFavoritePressed(i); });
      // The slot keeps its own copy of the row, which RefreshCopy reads on every later setup.
      item.db = std::make_shared<const CollectionBookVIPDB>(table[i]);
      item.model = G::asset->GetClonePrefab<CollectionBookVIPModel>("collection_vip_" + table[i].prefabKey,
                                                                    item.modelContainer, "prefab");
      if (item.model) item.model->Setup();
    }
    // With 6 slots and 4 rows, slots 4 and 5 are hidden; surplus rows are left without a slot.
    for (size_t i = table.size(); i < items.size(); ++i) items[i].rootItem->SetActive(false);
    setupCompleted = true;
  }
  for (const VIPItem& item : items) item.RefreshCopy();
  comingSoon->SetCopyKey("Popup_VIPBook_Locked_Name");
  rootItems->SetActive(true);
  // The window may have been closed with the detail open, so each setup starts again from the
  // list, with the figures placed at once.
  detailView->Owner()->SetActive(false);
  detailView->isActive = false;
  RefreshView(true);
}

int CollectionBookVIPView::SlotCount() const {
  // Slots and cached VIPs may differ in number; only indexes valid in both count, so 6 slots and 5
  // VIPs give 5.
  return static_cast<int>(std::min(items.size(), Book().vipCachedInfo.size()));
}

void CollectionBookVIPView::RefreshView(bool skip) {
  for (int i = 0; i < SlotCount(); ++i) {
    ReturnModelToContainer(i, skip);
    VIPItem& item = items[i];
    const CollectionBookVIPData& data = Book().vipCachedInfo[i].data();
    const bool locked = !data.isUnlocked;
    // A slot is in one of three states: locked with its mission text, ready with the invite
    // button, or unlocked with the favourite button. A favourite counts only once unlocked.
    const bool unlockable = locked && Book().IsVIPUnlockable(data.infoKey);
    const bool favourite = !locked && data.isFavorite;
    if (item.model) item.model->SetDarkVisual(locked, false);
    item.favoriteMark->SetActive(favourite);
    item.spotlight->SetActive(favourite);
    item.unlockMissionText->Owner()->SetActive(locked && !unlockable);
    item.inviteButton->Owner()->SetActive(unlockable);
    item.favoriteButton->Owner()->SetActive(!locked);
    if (favourite) {
      // The spotlight opens from zero width on every refresh, even when skip is set, as skip
      // concerns the figures alone. An earlier tween is stopped so that two do not scale it
      // together.
      Tweens::Kill(item.spotlight);
      item.spotlight->SetLocalScale({0, 1, 1});
      Tweens::ScaleX(item.spotlight, 1, vipModelTransitionDuration);
    }
  }
}

Ref<CollectionBookVIPModel> CollectionBookVIPView::GetModel(int idx) const {
  // Bounded by the slots alone, whereas the two button getters below stop at SlotCount.
  return idx >= 0 && idx < std::ssize(items) ? Ref<CollectionBookVIPModel>(items[idx].model) : nullptr;
}

Ref<CustomButton> CollectionBookVIPView::DetailButton(int idx) const {
  return idx >= 0 && idx < SlotCount() ? items[idx].detailButton : nullptr;
}

Ref<CustomButton> CollectionBookVIPView::InviteButton(int idx) const {
  return idx >= 0 && idx < SlotCount() ? items[idx].inviteButton : nullptr;
}

void CollectionBookVIPView::MoveModelToAnotherContainer(int idx, Ref<SceneObject> container, bool skipAnimation) {
  const auto model = GetModel(idx);
  if (!model) return;
  const Ref<SceneObject> figure = model->Owner();
  // The parent changes first, because the targets below are measured in the new container:
  // position 0, scale 1 and no rotation, which also undoes any turning by swipe.
  figure->SetParent(container, true);
  Tweens::Kill(figure);
  if (skipAnimation) {
    figure->SetLocalPosition(Vec3(0));
    figure->SetLocalScale(Vec3(1));
    figure->SetLocalEuler(Vec3(0));
    return;
  }
  Tweens::LocalMove(figure, Vec3(0), vipModelTransitionDuration);
  Tweens::Scale(figure, Vec3(1), vipModelTransitionDuration);
  Tweens::LocalRotate(figure, Vec3(0), vipModelTransitionDuration);
}

void CollectionBookVIPView::ReturnModelToContainer(int idx, bool skipAnimation) {
  if (idx < 0 || idx >= std::ssize(items) || !items[idx].model) return;
  MoveModelToAnotherContainer(idx, items[idx].modelContainer, skipAnimation);
  // Ends whatever the figure was doing in the detail view, so it stands idle in its slot.
  items[idx].model->SetTriggerUIAnim(CollectionBookVIPModel::ANIM_TRIGGER_IDLE);
}

void CollectionBookVIPView::OnButtonVIPPressed(int idx, std::string vipName) {
  // Taps during the book's opening are ignored.
  if (!popup || !popup->hasFullyShown) return;
  // The order matters: Setup hands over the page from which the selection fetches the figure, and
  // the greeting needs the selected VIP. The greeting plays only for an invited VIP whose figure
  // is idle.
  detailView->Setup(popup, this);
  Detach(detailView->Show());
  detailView->SetSelectedVIPIndex(idx, false);
  detailView->OnVIPGestureClick();
  detailView->isActive = true;
  rootItems->SetActive(false);
  G::gameSupport->trackingHandler->TrackCollectionBookUIInteraction("tap", "vip_tap", vipName);
}

void CollectionBookVIPView::OnButtonFavoritePressed(int idx) {
  if (idx < 0 || idx >= SlotCount()) return;
  const std::string key = Book().vipCachedInfo[idx].data().infoKey;
  if (!Book().IsVIPUnlocked(key)) return;
  const bool favourite = Book().SetVIPFavorite(key);
  // The refresh sends the figures to idle, so the action is triggered after it; the other way
  // round, the idle trigger would follow the action.
  RefreshView(true);
  if (favourite && items[idx].model) items[idx].model->SetTriggerUIAnim(CollectionBookVIPModel::ANIM_TRIGGER_ACTION);
}

// The names have just been written, and their rows must fit them before the page is seen.
Task<> CollectionBookVIPView::OnShow() {
  const Ref<CollectionBookVIPView> self(this);
  co_await EndOfFrame();
  if (!self) co_return;
  for (const VIPItem& item : items) Layout::Rebuild(item.vipNameText->Owner()->Parent());
}

Task<> CollectionBookVIPView::OnHide() {
  // Leaving the page with a VIP open goes back first, which returns the figure to its slot and
  // brings the list up again.
  if (detailView->isActive) detailView->OnBackButtonPressed();
  co_return;
}

Task<bool> CollectionBookVIPView::HideDetailView() {
  // Closes only the detail view and gives it a frame; the result is false in every case.
  detailView->OnBackButtonPressed();
  co_await NextFrame();
  co_return false;
}
