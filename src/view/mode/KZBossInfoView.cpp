/*
 * Fills a book page with an enemy's attributes, figure, skills, drops and power, finding each node
 * by name when it is needed. onInitWithId looks a unit up and drives the setters for its
 * attributes, figure, name and skills, while drops, power, tries and button texts are set by
 * separate calls. The class keeps no copy of what it shows: the figure, the power digits and the
 * button light are recognised among the nodes and reused. The delegate is used only inside button
 * handlers, so it must be set before the first touch.
 */
#include "view/mode/KZBossInfoView.h"

#include "view/battle/KZHeroSkeleton.h"
#include "view/widget/KZItemInfoSlotView.h"
#include "view/widget/Overlay.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

constexpr size_t kDropSlots = 4;
// This name and the next mark nodes made at run time, so that a later call finds them again
// instead of adding a second one.
constexpr char kFigureName[] = "BossFigure";
constexpr char kButtonLightName[] = "RightButtonLight";
constexpr Color3B kSkillColor{209, 160, 77};

std::string shortened(int value) { return KZCommon::moneyNumberTransformation(value, 1); }

std::string propertyText(const char* key, int value) {
  return fmt::format("{}:{}", language(key), shortened(value));
}

// An active skill is described once, a passive one for each attribute that it raises.
std::string describe(const s_SKILL_CONFIG& skill) {
  constexpr int kActive = 1;
  std::string line = skill.name + ":";
  std::string value;
  // The base effect and its upgrade are summed into one percentage, which fills the place in the
  // description.
  if (skill.skill_free_type == kActive) {
    KZCommon::setNumToDiffentShow(skill.initiative_hurt_effect + skill.initiative_upgrade_addtion,
                                  true, value);
    return line + substitute(skill.desc, value + "%");
  }
  const auto& effects = skill.passivity_addtion_effect;
  const auto& upgrades = skill.passivity_upgrade_addtion;
  for (size_t i = 0; i < effects.size(); ++i) {
    // The upgrade list may be shorter than the effects; a missing entry counts as 0. With effects
    // {0, 12} and upgrades {0}, the first sum is skipped and the second gives 12 for attribute 2.
    const auto amount = static_cast<int>(effects[i] + (i < upgrades.size() ? upgrades[i] : 0));
    if (amount == 0) continue;
    // Attribute numbers start at 1 and the list at 0, hence the added 1.
    KZCommon::getAttributeToDiffentString(static_cast<Attribute::Enum>(i + 1), amount, value);
    line += substitute(skill.desc, value);
  }
  return line;
}

}  // namespace

bool KZBossInfoView::init(Size size) {
  setName("view_boss_info_kz");
  // These are the frames of the light that setRightButtonEffect puts on the page.
  useSheet("effect/TRotateRange.plist");
  if (!loadScene("BossInfoLayer.csb", size)) return false;
  for (const char* name : {"Text_BookAttackVal", "Text_BookDefenseVal", "Text_BookHpVal"}) {
    find<Label>(name)->setLetterSpacing(3);
  }
  return true;
}

void KZBossInfoView::addListenerUI() {
  getBossLeftButton()->onRelease([this] { m_delegate->onTouchBossInfoLeft(); });
  getBossRightButton()->onRelease([this] { m_delegate->onTouchBossInfoRight(); });
  onRelease(
      "Button_BookInitAdd", [this] { m_delegate->onAddInitExpeditionTouch(); }, kNoSound);
}

void KZBossInfoView::setBossInfoType(_E_BOSSINFO_TYPE::Enum type) {
  if (type != _E_BOSSINFO_TYPE::Encounter && type != _E_BOSSINFO_TYPE::Copy) return;
  setBossLayerView(false);
  setBossFrameView(false);
  setBossLeftView(false);
  setBossDownView(false);
  setBossTimeValueView(false);
  setBossPageView(false);
  getBossCloseButton()->setVisible(true);
  getBossLeftButton()->setVisible(false);
  // With the left button hidden, the right one moves to the middle of the page.
  getBossRightButton()->setPositionX(find("Panel_BookLayer")->getContentSize().width / 2);
  // A copy stops here and so keeps its plate of recommended power; an encounter goes on to hide
  // it.
  if (type == _E_BOSSINFO_TYPE::Copy) return setBossRightButtonTxt(language("BossInfoText3"));
  setBossFightView(false);
  setBossLeftButtonTxt(language("BossInfoText1"));
  setBossRightButtonTxt(language("BossInfoText2"));
}

void KZBossInfoView::onInitWithId(unsigned unitId) {
  // A monster first: its id may also name a hero.
  const s_HERO* unit = findRow(config()->monsters, unitId);
  if (!unit) unit = config()->getHeroByID(unitId);
  if (!unit) return;
  // The third argument is the maximum: 0 shows the unit's hit points alone, since no fight has
  // worn them down yet.
  setMonsterProperty(unit->init[Attribute::PhyAtk], unit->init[Attribute::PhyDef], 0,
                     unit->init[Attribute::Hp]);
  setBossSpine(unitId, false);
  setMonsterName(unit->name);
  setSkillDesc(*unit);
}

void KZBossInfoView::setMonsterProperty(int attack, int defence, int maxHp, int hp) {
  setText("Text_BookAttackVal", propertyText("attack_key", attack));
  setText("Text_BookDefenseVal", propertyText("defense_key", defence));
  setText("Text_BookHpVal", propertyText("hp_key", hp) + (maxHp ? "/" + shortened(maxHp) : ""));
  // The casts keep the fraction: 300 of 1200 gives 0.25, where whole numbers would give 0. A
  // maximum of 0 takes the other branch and is never divided by.
  setBossHpLoadBar(maxHp ? static_cast<float>(hp) / static_cast<float>(maxHp) : 1);
}

void KZBossInfoView::setBossHpLoadBar(float ratio) {
  setShown("Image_BossLoadBar", ratio > 0)->setScaleX(ratio);
}

void KZBossInfoView::setBossSpine(unsigned unitId, bool lose) {
  Node* stand = find("Node_BookBossMain");
  // The cast gives null both for an empty stand and for a child of another type, and either leads
  // to a new figure.
  auto* figure = dynamic_cast<KZHeroSkeleton*>(stand->getChildByName(kFigureName));
  if (!figure || figure->getHeroId() != unitId) {
    stand->removeAllChildren();
    figure = stand->addChild(KZHeroSkeleton::createWithCache(unitId, _SKELETON_DIRECTION::Front));
    // The stand is already empty at this point, so a figure that can't be made leaves no earlier
    // unit on show.
    if (!figure) return;
    figure->setName(kFigureName);
  }
  // This runs for a reused figure too, so a call with the same unit can still switch between the
  // two poses.
  lose ? figure->onLose() : figure->onWin(true);
}

void KZBossInfoView::setSkillDesc(const s_HERO& unit) {
  auto* list = find<ListView>("ListView_BookSkillBG");
  list->removeAllItems();
  const auto addLine = [list](const std::string& text) {
    RichText* line =
        KZCommon::getStringToRichtext({list->getContentSize().width, 100}, text, kSkillColor, 36);
    line->setAnchorPoint(kAnchorBottomLeft);
    line->fitToText();
    list->addItem(line);
  };
  for (unsigned skillId : unit.skills) {
    // An id without a row is skipped; if that leaves no line at all, the fallback text below is
    // used.
    const s_SKILL_CONFIG* skill = findRow(config()->skills, static_cast<int>(skillId));
    if (skill) addLine(describe(*skill));
  }
  // An empty box would look as if something had failed to load.
  if (list->getItems().empty()) addLine(language("BossInfoNoSkills"));
  // The list may still be scrolled from the unit shown before.
  list->scrollToPercent(0);
}

void KZBossInfoView::setBossDrop(unsigned dropId) {
  const s_DROP_CONFIG* drop = config()->getDropConfig(dropId);
  if (!drop) return;
  // The loop visits all four slots, not just the filled ones, so nothing of an earlier drop stays.
  // Two entries fill slots 1 and 2 and clear 3 and 4; entries after the fourth are not shown.
  for (size_t i = 0; i < kDropSlots; ++i) {
    const bool filled = i < drop->drop_content.size();
    Node* slot = setShown(fmt::format("Node_ExpeditionDrop{}", i + 1), filled);
    slot->removeAllChildren();
    if (!filled) continue;
    const auto& entry = drop->drop_content[i];
    addAt(slot, KZItemInfoSlotView::create(entry.main_type, entry.id, entry.quality, entry.count),
          {}, kAnchorBottomLeft);
  }
}

void KZBossInfoView::setRecommendFight(int power) {
  // The digits are made once; later calls only change them.
  Node* place = find("Node_FightValBook");
  const auto& children = place->getChildren();
  // The size test also keeps front() from being called on an empty list. Anything but a single
  // glyph label is cleared away and replaced.
  auto* digits = children.size() == 1 ? dynamic_cast<GlyphLabel*>(children.front().get()) : nullptr;
  if (digits) return digits->setString(std::to_string(power));
  place->removeAllChildren();
  place->addChild(make<GlyphLabel>(std::to_string(power), "number/finghtingNum.png"));
}

void KZBossInfoView::setBossFightView(bool shown) {
  Node* plate = holderOf("Node_FightValBook");
  plate->setVisible(shown);
  // The attributes move up into the place that the hidden plate leaves free.
  if (!shown) find("Panel_BossProperty")->setPosition(plate->getPosition());
}

void KZBossInfoView::setBossLaveVal(bool shown, const std::string& text, bool alert) {
  Label* line = setText("Text_BossLaveVal", text);
  // An earlier alert may still be pulsing. It must stop before the scale is reset, or it would go
  // on changing it, and a second alert would run on top of the first.
  line->stopAllActions();
  line->setScale(1);
  line->setVisible(shown);
  line->setColor(alert ? kRed : kWhite);
  if (!shown || !alert) return;
  line->runAction(
      act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.2f), act::scaleTo(0.5f, 0.9f)})));
}

void KZBossInfoView::setBossResetValue(int resets) {
  setText("Text_BookInitTimeVal", resets);
  // The button for adding resets appears only when none is left.
  setShown("Button_BookInitAdd", resets < 1);
}

void KZBossInfoView::setBossCompleteAct(bool complete) {
  Node* stamp = setShown("Image_BossComplete", complete);
  if (!complete) return;
  // The stamp starts at ten times its size and drops onto the page in 0.3 seconds.
  stamp->setScale(10);
  stamp->runAction(act::scaleTo(0.3f, 1));
}

void KZBossInfoView::setRightButtonEffect(bool on) {
  Widget* button = getBossRightButton();
  Node* page = button->getParent();
  if (!on) return page->removeChildByName(kButtonLightName);
  // The light is a child of the page, beside the button, so switching it on twice must not add a
  // second one.
  if (page->getChildByName(kButtonLightName)) return;
  // The button's position is copied once. setBossInfoType moves the button, so it has to run
  // before the light is switched on.
  Sprite* light =
      addAt(page, makeLoopingEffect("TRotateRange", 16, 0.0625f), button->getPosition());
  light->setName(kButtonLightName);
  const Size size = button->getContentSize();
  light->setContentSize({size.width + 40, size.height + 40});
}

void KZBossInfoView::setBackgroundAct(bool show) {
  if (!show) return turnPage();
  Node* page = setShown("Panel_BookLayer", true);
  // Without this the page would flash at full strength before fading in.
  page->setOpacity(0);
  page->runAction(act::fadeIn(0.5f));
}

// The page is gone by 0.5 seconds and back between 0.7 and 1.0. The figure hides at 0.4, and the
// leaf appears and starts to turn at 0.5. The figure returns only when the leaf's animation
// completes, whatever the page has reached by then.
void KZBossInfoView::turnPage() {
  auto* leaf = SkeletonAnimation::create("effect/fanshu/fanshu.json", "effect/fanshu/fanshu.atlas");
  // Leaving before anything is hidden keeps the page readable when the animation can't be loaded.
  if (!leaf) return;
  Node* blocker = runningScene()->addChild(makeBackdrop(0), OverlayOrder::Wait);
  blocker->setName("PageTurn");
  find("Panel_BookLayer")
      ->runAction(
          act::sequence({act::fadeOut(0.5f), act::delay(0.2f), act::fadeIn(0.3f), act::show()}));
  // The leaf lies on the scene, and may outlast this panel.
  RefPtr<Node> stand = find("Node_BookBossMain");
  stand->runAction(act::sequence({act::delay(0.4f), act::hide()}));

  blocker->addCentered(leaf)->setVisible(false);
  // Completion is the only thing that takes the blocker off the scene, and the leaf goes with it
  // as its child.
  leaf->setCompleteListener([stand, blocker] {
    stand->setVisible(true);
    blocker->removeFromParent();
  });
  leaf->runAction(
      act::sequence({act::delay(0.5f), act::show(), act::call([leaf] { leaf->play("fanshu"); })}));
}
