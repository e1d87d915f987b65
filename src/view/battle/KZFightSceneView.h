// The scenery of the idle fight, its interface and the places of its figures. The scenery moves
// between fights and holds still during one.
#pragma once

#include "view/widget/KZViewBase.h"

class KZFightSceneView : public KZViewBase {
 public:
  // Null without the scene's row or the interface's file.
  static KZFightSceneView* create(Size size, unsigned sceneId);

  bool initBase(Size size, unsigned sceneId);
  virtual void onStartSceneUpdate() { scheduleUpdate(); }
  virtual void onStopSceneUpdate() { unscheduleUpdate(); }
  void update(float) override { onUpdatePoly(); }

  // Puts the fight's background in front of the scenery, or takes it away.
  void setBgVisible(bool show);
  void setBloodBarView(bool show) { setShown("BloodBar", show); }
  void setLevelName(const std::string& name) { setText("LevelName", name); }

  Widget* getBackGroundUI() { return find<Widget>("Panel_UI"); }
  Widget* getLevelGetButton() { return find<Widget>("VSLogoBtn"); }
  Node* getLevelGetLayer() { return find("Image_LevelGetBg"); }
  Widget* getRandEventButton() const { return m_eventIcon; }
  Node* getLeftBlood() { return find("LeftBloodBar"); }
  Node* getRightBlood() { return find("RightBloodBar"); }

  // The figures' parent, and places in it.
  Node* getShadePosNode() { return find("shadeNode"); }
  // Where a caster stands. The mark is read once: it leaves the tree, and later calls leave the
  // point as it was.
  void getHeroAtkPos(Vec2& point);
  void getHeroStandPos(std::vector<Vec2>& own, std::vector<Vec2>& enemy);

  Node* getSelfSkillFree() { return find("SelfSkillPos"); }
  Node* getEnemySkillFree() { return find("EnemySkillPos"); }
  Node* getHurtPos(bool ownSide) { return find(ownSide ? "self_hurt_pos" : "enemy_hurt_pos"); }

 protected:
  void setTransport();

  SkeletonAnimation* m_scenery = nullptr;
  Node* m_fightLayer = nullptr;
  Sprite* m_transport = nullptr;

 private:
  void addScenery();
  void addEventFairy();
  void onUpdatePoly();

  // Points a frame; the fairy keeps its course from one scene to the next.
  static inline int s_patrolSpeed = -1;

  const s_FIGHT_SCENE* m_row = nullptr;
  Sprite* m_fightBackground = nullptr;
  Widget* m_eventIcon = nullptr;
};
