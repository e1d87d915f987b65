// What the expedition's line-up panel and its hero list need from their controller.
#pragma once

class KZHeroGallerySlotView;

class KZExpeditionTeamDelegate {
 public:
  virtual ~KZExpeditionTeamDelegate() = default;

  virtual void onExpeditionTeamClose() = 0;
  virtual void onExpeditionTeamStart() = 0;
  // Fills the slot with that hero of the list.
  virtual void getExpeditionTeamSlot(KZHeroGallerySlotView* slot, int index) = 0;
  virtual int getHeroListSize() = 0;
};
