/*
 * Plays drawn heroes as a sequence: optional pop-ups for the new ones, then one screen that steps
 * through the better copies and after them the duplicates, and finally the close callback. init()
 * fills the lists and onEnter() starts the sequence, so setShowNewGain() has to be called before
 * the view enters the scene. Each step takes its hero off the end of a list before showing it;
 * that is what moves the sequence forward and ends it once the lists are empty.
 */
#include "view/hero/KZHeroDecomposeView.h"

#include "view/hero/HeroLooks.h"
#include "view/hero/KZSuccessView.h"
#include "view/widget/Overlay.h"

namespace {

// Copies the last record before pop_back() destroys it. The list must not be empty, so
// onShowNewGain() and showNext() test for that before a hero is taken.
_HERO_INFO takeLast(std::vector<_HERO_INFO>& heroes) {
  const _HERO_INFO last = heroes.back();
  heroes.pop_back();
  return last;
}

void onShowBg(Node* holder, const _HERO_INFO& hero) {
  // The badge and the particles hang from the pedestal, a child of the holder, so clearing the
  // holder in showNext() removes them all together.
  Sprite* pedestal =
      addAt(holder, make<Sprite>(pedestalImage(hero.quality)), {0, -60}, kAnchorBottom);
  const std::string badge = KZCommon::getHeroQualityLevelIcon(picturedQuality(hero.quality),
                                                              static_cast<int>(hero.quality_lv));
  addAt(pedestal, make<Sprite>(badge), pedestal->getContentSize().at({0.25f, 2.f / 3}))
      ->setScale(2);
  if (hero.quality == e_QUALITY_TYPE::Flash) {
    pedestal->addCentered(make<ParticleSystem>("particle/stars.plist"));
  }
}

}  // namespace

KZHeroDecomposeView::KZHeroDecomposeView() {
  useSheet("UiResource/QualityBgUi.plist");
  useSheet("UiResource/QualityLevelUi.plist");
}

bool KZHeroDecomposeView::init(KZPlayer::DrawnHeroes groups, std::vector<_HERO_INFO> replaced,
                               std::function<void()> onClosed) {
  setContentSize(visibleSize());
  addChild(makeBackdrop(0));
  m_newHeroes = std::move(groups[e_Slot_NewHero]);
  m_duplicates = std::move(groups[e_Slot_Soul]);
  m_betterCopies = std::move(groups[e_Slot_BetterCopy]);
  m_replaced = std::move(replaced);
  m_closeCallback = std::move(onClosed);
  return true;
}

void KZHeroDecomposeView::onEnter() {
  Layer::onEnter();
  m_showNewGain ? onShowNewGain() : onShowDealHero();
}

void KZHeroDecomposeView::onShowNewGain() {
  // Each pop-up gets a callback that leads back here, so this test runs after every new hero and
  // hands over to the dealt heroes once none is left.
  if (m_newHeroes.empty()) return onShowDealHero();
  auto* popup = KZSuccessView::showNewHero(takeLast(m_newHeroes), [this] { onShowNewGain(); });
  // The size is read after the hero was taken: three new heroes give HeroNewGet2View,
  // HeroNewGet1View and HeroNewGet0View.
  popup->setName(fmt::format("HeroNewGet{}View", m_newHeroes.size()));
}

void KZHeroDecomposeView::onShowDealHero() {
  if (m_betterCopies.empty() && m_duplicates.empty()) return onCloseView();
  // If the scene can't be loaded the view closes at once, so the caller still gets its callback.
  if (!addChild(loadSceneFile("HeroDecomposeLayer.csb", getContentSize()))) return onCloseView();
  find<Widget>("Decompose_btn")->onRelease([this] { showNext(); });
  showNext();
}

void KZHeroDecomposeView::showNext() {
  // Clears all four holders because the two kinds of step fill different ones: Decompose_node for
  // a duplicate, the three numbered ones for a better copy.
  for (const char* holder :
       {"Decompose_node", "Decompose_node1", "Decompose_node2", "Decompose_node3"}) {
    find(holder)->removeAllChildren();
  }
  if (!m_betterCopies.empty()) return onShowComposite();
  if (!m_duplicates.empty()) return onShowDecompose();
  onCloseView();
}

void KZHeroDecomposeView::onShowComposite() {
  const _HERO_INFO better = takeLast(m_betterCopies);
  const auto former = std::ranges::find(m_replaced, better.config_id, &_HERO_INFO::config_id);
  // A copy without a former record is passed over. This can't loop forever, as the copy has
  // already left its list.
  if (former == m_replaced.end()) return showNext();
  showOnPedestal("Decompose_node1", *former);
  showOnPedestal("Decompose_node2", better);
  if (KZHeroSkeleton* result = showOnPedestal("Decompose_node3", better)) result->onWin(true);
  // Erasing invalidates `former`, so it comes after the last use. It also means that a second
  // better copy of the same hero is paired with the next record, not with this one again.
  m_replaced.erase(former);
  showCaptions(better, false);
}

void KZHeroDecomposeView::onShowDecompose() {
  const _HERO_INFO duplicate = takeLast(m_duplicates);
  showOnPedestal("Decompose_node", duplicate);
  const s_HEROQUALITYFACTOR* factor = config()->getHeroQualityFactor(duplicate.quality);
  find<Label>("Decompose_textnum")->setString(std::to_string(factor ? factor->soul_power : 0));
  showCaptions(duplicate, true);
}

KZHeroSkeleton* KZHeroDecomposeView::showOnPedestal(std::string_view nodeName,
                                                    const _HERO_INFO& hero) {
  Node* holder = find(nodeName);
  onShowBg(holder, hero);
  return addStandingFigure(holder, hero.config_id);
}

void KZHeroDecomposeView::showCaptions(const _HERO_INFO& hero, bool becameSoul) {
  find("Decompose_soul")->setVisible(becameSoul);
  find("Decompose_merge")->setVisible(!becameSoul);
  find<Label>("Decompose_textname")
      ->setString(KZCommon::getSlotNameIconWithType(s_ITEM_MAIN_TYPE::Hero, hero.config_id, true));
}

void KZHeroDecomposeView::onCloseView() {
  // The callback runs while the view still exists; removal comes last because it may release the
  // view and the stored function with it.
  if (m_closeCallback) m_closeCallback();
  removeFromParent();
}
