// The rankings: fetches them over HTTP, shows one kind at a time and claims the player's reward.
#pragma once

#include "engine/Prelude.h"
#include "model/config/ModeRecords.h"
#include "view/mode/KZRankDelegate.h"

class KZRankTableView;
class KZRankView;

namespace engine {
// A forward declaration is enough for a reference parameter; code that reads the response must
// include the full type.
struct HttpResponse;
}

namespace gameproto {
class PBRankingData;
}

// KZRankDelegate is a private base, so outside code holding a controller cannot convert it to a
// delegate. The conversion works inside this class.
class KZRankController : public Node, KZRankDelegate {
 public:
  static KZRankController* create(Size size) { return makeAndInit<KZRankController>(size); }
  bool init(Size size);

  void onEnter() override;
  void onExit() override;

 private:
  void on_GetRankData_Res(const engine::HttpResponse& response);
  void onChangeRankClass();
  void showPodium();
  void showOwnPlace();
  std::string valueText(const _RANK_DATA_STRUCT& entry) const;
  RankAward getRankAwardIcon(int place) const;
  _RANKING_TYPE::Enum getLeftRightType(int step) const;
  void onRewardClaimed(const gameproto::PBRankingData& reply);

  void onTouchRankClassIcon(_RANKING_TYPE::Enum kind) override;
  void onTouchRandLeftRight(int step) override;
  void onTouchHonorShopButton() override;
  void onTouchRankGetButton() override;
  void onTouchRankCloseButton() override;
  bool getRankItem(KZRankNodeView* row, int index) override;
  int getItemSize() override;

  // Both pointers start as null and do not keep their nodes alive by themselves.
  KZRankView* m_view = nullptr;
  KZRankTableView* m_table = nullptr;
  // m_entries belongs to this kind, so a change of one without the other would put values under
  // the wrong ranking.
  _RANKING_TYPE::Enum m_kind = _RANKING_TYPE::Fighting;
  std::vector<_RANK_DATA_STRUCT> m_entries;  // of that kind, best first
  bool m_fetching = false;
  bool m_unread = false;  // the last request failed
};
