// Adventure copies: lists their kinds, opens the map of one, fights its stages and buys challenges.
#pragma once

#include "view/mode/KZAdventureCopyView.h"
#include "view/mode/KZAdventureList.h"

namespace gameproto {
class PBCopyAward;
}

class KZAdventureController : public Node,
                              KZAdventureDelegate,
                              KZAdventureNodeDelegate,
                              KZAdventureCopyDelegate {
 public:
  static KZAdventureController* create(Size size) {
    return makeAndInit<KZAdventureController>(size);
  }
  bool init(Size size);

  // `isSync` tells the server that the counters have been fetched before.
  void onRequsetCopyInfo(bool isSync);

 private:
  void onCreateTableView(Node* panel);
  void listenToReplies();

  int getAdventureItemSize() override;
  KZAdventureNodeView* getAdventureItem(int index, Size size) override;

  void onAdvChallengeTouch(_COPY_TYPE::Enum type) override;
  void onAdvLaveAddTouch(_COPY_TYPE::Enum type) override;
  // Makes it the current kind, unless it is closed or the guide holds the screen.
  bool choose(_COPY_TYPE::Enum type);

  void onReturnTouch() override;
  void onRequestFightInfo(unsigned copyId) override;
  void onChallengesSpent() override;
  void offerChallenge(int price);

  void on_GET_COPYINFO_SUC_EVENT();
  void on_GET_COPYINFO_AWARD_SUC(const gameproto::PBCopyAward& reply);
  void on_BUY_COPY_SUC();

  KZAdventureList* m_list = nullptr;
  KZAdventureCopyView* m_map = nullptr;
  _COPY_TYPE::Enum m_type{};
  unsigned m_maxTaskLevel = 0;
  unsigned m_foughtCopyId = 0;
};
