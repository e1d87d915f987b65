// The panel on which the line-up for an expedition fight is chosen.
#pragma once

#include "view/mode/KZExpeditionTeamDelegate.h"
#include "view/widget/KZHeroGallerySlotView.h"
#include "view/widget/KZViewBase.h"

// Presents an expedition line-up and reports its buttons, leaving every decision to the delegate.
// After create, the owner sets the delegate, binds the buttons and fills the list panel, the
// places and the power.
class KZExpeditionTeamView : public KZViewBase {
 public:
  using Slots = std::array<KZHeroGallerySlotView*, kTeamPlaces>;

  static KZExpeditionTeamView* create(Size size) { return makeAndInit<KZExpeditionTeamView>(size); }
  bool init(Size size);

  void setDelegate(KZExpeditionTeamDelegate* delegate) { m_delegate = delegate; }
  void addListerUI();

  Node* getHeroListPanel() { return find("Panel_BookHeroList"); }
  void setHeroEmbattle(const Slots& slots);
  void setTeamFight(int power);

 private:
  // A plain pointer, not owned; it must stay valid for as long as the buttons can be touched.
  KZExpeditionTeamDelegate* m_delegate = nullptr;
};
