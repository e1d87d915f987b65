// The two camps of a fight, and what each record of its log does to their figures and bars.
#pragma once

#include <set>

#include "model/reply/FightLog.h"
#include "view/battle/KZBloodBar.h"
#include "view/battle/KZHeroSkeleton.h"

// A fight view holds one and gives it the nodes, which stay the view's own.
class Battlefield {
 public:
  struct Camp {
    std::vector<KZHeroSkeleton*> figures;  // by attacker index; null where there is no figure
    KZBloodBar bar;
    Node* hurtNode = nullptr;   // where its numbers rise
    Node* skillNode = nullptr;  // where skills land on it
  };

  // Puts the camp's next figure, which may be null, on the stage.
  void addFigure(Camp& camp, KZHeroSkeleton* figure, Vec2 home);
  void removeFigures(Camp& camp);

  // Starts the record's attack, or its skill: after a card of that name on `cardParent`, or at once
  // without a parent. False for a record that names no figure; no callback follows then.
  bool play(const _FIGHT_INFO& record, Node* cardParent, const std::string& cardName);

  // Pauses all figures but one and shades them; null resumes them all.
  void onExitHeroSkeleton(KZHeroSkeleton* caster);

  // The winners cheer and the losers fall; beaten enemies may spin off the top of the stage.
  void showEndPoses(bool won, bool blowAway);

  Camp own;
  Camp enemy;
  Node* stage = nullptr;   // the figures' parent
  Node* shade = nullptr;   // on the stage, between the caster and the others
  Node* screen = nullptr;  // what skills shake; null is the running scene
  Vec2 skillPosition;      // where a caster stands

  std::function<void(const CarriedHit&)> onHitShown;
  std::function<void()> onSkillEnd;
  std::function<void(e_HURT_EFFECT, int amount)> onNumberShown;  // optional

 private:
  KZHeroSkeleton* attackerOf(const _FIGHT_INFO& record) const;
  void showCard(KZHeroSkeleton* caster, Node* parent, const std::string& name);
  CarriedHit takeHit(KZHeroSkeleton* attacker);
  void onShowHurt(KZHeroSkeleton* attacker);
  void setSkeletonWindHurt(const CarriedHit& hit);
  void onShowSkillNum(Camp& camp, int value, e_HURT_EFFECT effect);

  std::set<KZHeroSkeleton*> m_carriers;  // the figures whose hit is still to come
};
