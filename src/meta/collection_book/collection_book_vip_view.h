// The VIP page of the book: each VIP on a stand with its mission, its invitation or its favourite mark. Locked VIPs
// are drawn dark. A tap opens the VIP's detail, into which its model moves.
#pragma once

#include "data/db/collection_book_rows.h"
#include "ui/hub/ui_view.h"

class CollectionBookPopup;
class CollectionBookVIPDetail;
class CustomButton;
class Renderer;
class Text;

// The figure of a VIP, which can be darkened and which idles and acts on its triggers.
class CollectionBookVIPModel : public UIView {
 public:
  static constexpr const char* ANIM_TRIGGER_IDLE = "Idle";
  static constexpr const char* ANIM_TRIGGER_ACTION = "Action";
  static constexpr const char* ANIM_STATE_IDLE = "Idle";

  void Setup();
  void SetDarkVisual(bool val, bool animate);
  bool IsIdle() const { return IsUIAnimStateCorrect(ANIM_STATE_IDLE); }

 private:
  std::vector<Ref<Renderer>> materials;
  std::vector<Ref<class Graphic>> graphics;
};

struct VIPItem {
  Ref<SceneObject> rootItem, modelContainer;
  Ref<CustomButton> detailButton;
  Ref<Text> vipNameText, unlockMissionText;
  Ref<CustomButton> inviteButton;
  Ref<Text> inviteSignText;
  Ref<SceneObject> spotlight;
  Ref<CustomButton> favoriteButton;
  Ref<SceneObject> favoriteMark;
  FIELDS(rootItem, modelContainer, detailButton, vipNameText, unlockMissionText, inviteButton, inviteSignText,
         spotlight, favoriteButton, favoriteMark)

  std::shared_ptr<const CollectionBookVIPDB> db;
  OptionalRef<CollectionBookVIPModel> model;

  void RefreshCopy() const;
};

class CollectionBookVIPView : public UIView {
 public:
  void Setup(Ref<CollectionBookPopup> inPopup);
  void RefreshView(bool skipReturnModelAnimation);
  Ref<CollectionBookVIPModel> GetModel(int idx) const;
  void MoveModelToAnotherContainer(int idx, Ref<SceneObject> container, bool skipAnimation);
  void ReturnModelToContainer(int idx, bool skipAnimation);
  Task<bool> HideDetailView();
  void OnButtonVIPPressed(int idx, std::string vipName);
  void OnButtonFavoritePressed(int idx);
  int SlotCount() const;
  Ref<CustomButton> DetailButton(int idx) const;
  Ref<CustomButton> InviteButton(int idx) const;

  Ref<SceneObject> rootItems;
  Ref<CollectionBookVIPDetail> detailView;
  Ref<SceneObject> curtain;
  OptionalRef<CollectionBookPopup> popup;

 protected:
  Task<> OnShow() override;
  Task<> OnHide() override;

 private:
  std::vector<VIPItem> items;
  Ref<Text> comingSoon;
  float vipModelTransitionDuration = 0.5f;
  FIELDS(rootItems, items, detailView, curtain, comingSoon, vipModelTransitionDuration)

  bool setupCompleted = false;
};
