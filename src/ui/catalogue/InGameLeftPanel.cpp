/*
 * Runs the controls around the catalogue: sliding the panel, folding the clear block, scaling the
 * context menu's button, mirroring, clearing and undo. InitializeInternal builds the tabs and
 * slots, then brings the widgets in line with the flags' starting values and connects the buttons.
 * From then on each toggle starts a tween and flips its flag at once, so a flag tells where a
 * movement is heading and not how far it has come. Besides the buttons, a check on every frame
 * moves the panel during shooting, and the selection tool's event drives the context button.
 */
#include "ui/catalogue/InGameLeftPanel.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetTweens.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "interaction/custom_objects/SavedObjects.h"
#include "interaction/tools/SelectionTool.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "shell/Messages.h"
#include "shell/ads/KelpAbTestData.h"
#include "shell/ads/KelpAbTestService.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/maps/LevelService.h"
#include "shell/services/LockUiElementsService.h"
#include "shell/services/PopupService.h"
#include "shell/services/ShootingManager.h"
#include "shell/services/SpawnService.h"
#include "shell/services/VideoTutorialService.h"
#include "sound/SoundName.h"
#include "ui/catalogue/CategoryTab.h"
#include "ui/catalogue/ItemSlots.h"
#include "ui/framework/UiManager.h"
#include "world/World.h"
#include "world/decals/DecalController.h"
#include "world/loop/LoopManager.h"

namespace yard {

namespace {

// The expander's width while the panel is collapsed; MoveLeftPanel brings it back to 0 on
// expanding.
constexpr float kCollapsedExpanderWidth = 100;
constexpr float kClearBlockSeconds = 0.3f;

} // namespace

void InGameLeftPanelView::Describe(TypeBuilder<InGameLeftPanelView>& type) {
    type.Field("ItemsRoot", &InGameLeftPanelView::itemsRoot);
    type.Field("TabsRoot", &InGameLeftPanelView::tabsRoot);
    type.Field("TabsBlock", &InGameLeftPanelView::tabsBlock);
    type.Field("Expander", &InGameLeftPanelView::expander);
    type.Field("HorizontalGroup", &InGameLeftPanelView::horizontalGroup);
    type.Field("FlipRightButton", &InGameLeftPanelView::flipRightButton);
    type.Field("FlipLeftButton", &InGameLeftPanelView::flipLeftButton);
    type.Field("CollapseButton", &InGameLeftPanelView::collapseButton);
    type.Field("ExpandButton", &InGameLeftPanelView::expandButton);
    type.Field("ContextMenuButton", &InGameLeftPanelView::contextMenuButton);
    type.Field("ClearButton", &InGameLeftPanelView::clearButton);
    type.Field("ClearAllButton", &InGameLeftPanelView::clearAllButton);
    type.Field("ClearDebrisButton", &InGameLeftPanelView::clearDebrisButton);
    type.Field("UndoButton", &InGameLeftPanelView::undoButton);
    type.Field("ButtonBlock", &InGameLeftPanelView::buttonBlock);
    type.Field("ClearButtonBlock", &InGameLeftPanelView::clearButtonBlock);
    type.Field("EmptyFavoritesHint", &InGameLeftPanelView::emptyFavoritesHint);
    type.Field("RollUpDuration", &InGameLeftPanelView::rollUpDuration);
    type.Field("Sensitivity", &InGameLeftPanelView::sensitivity);
    type.Field("Divider", &InGameLeftPanelView::divider);
}

InGameLeftPanel::InGameLeftPanel(SpawnService& spawnService, const ConfigsStorage& configs, PopupService& popupService,
                                 LevelService& levelService, SaveCustomObjectsService& customObjects, MessageBus& bus,
                                 VideoTutorialService& videoTutorials, const ShootingManager& shootingManager,
                                 LoopManager& loop, const KelpAbTestService& abTests,
                                 KelpAdvertisingManager& advertising, LockUiElementsService& lockService)
    : _spawnService(spawnService),
      _configs(configs),
      _popupService(popupService),
      _levelService(levelService),
      _customObjects(customObjects),
      _videoTutorials(videoTutorials),
      _shootingManager(shootingManager),
      _loop(loop),
      _abTests(abTests),
      _advertising(advertising),
      _lockService(lockService) {
    // The handlers change the slots: a saved object adds one to the favourites, a removed one
    // takes it out, and a hover message highlights the slot of one item.
    Keep(bus.Subscribe<CustomObjectData>({this, &InGameLeftPanel::OnCustomObjectSaved}));
    Keep(bus.Subscribe<RemoveCustomObjectData>({this, &InGameLeftPanel::OnCustomObjectRemoved}));
    Keep(bus.Subscribe<HoverItemSlotData>({this, &InGameLeftPanel::OnHoverItemSlot}));
}

void InGameLeftPanel::Describe(TypeBuilder<InGameLeftPanel>& type) {
    type.Base<UiElement>();
    // Repeats the constructor's parameter types in their order, so a change to the constructor has
    // to be made here too.
    type.Constructor<SpawnService&, const ConfigsStorage&, PopupService&, LevelService&, SaveCustomObjectsService&,
                     MessageBus&, VideoTutorialService&, const ShootingManager&, LoopManager&, const KelpAbTestService&,
                     KelpAdvertisingManager&, LockUiElementsService&>();
    type.Property("IsCollapsed", &InGameLeftPanel::IsCollapsed);
    type.Property("IsClearBlockUnfolded", &InGameLeftPanel::IsClearBlockUnfolded);
}

// The order matters. Slots are filed into tabs, so the tabs come first; custom slots are made from
// the common template that CreateItems loads; and ActivateTab comes after both, so that it sees
// whether there are any saved objects when it sets the hint.
void InGameLeftPanel::InitializeInternal() {
    CreateTabs();
    CreateItems();
    CreateCustomObjectSlots();
    ActivateTab(ItemType::Character);
    InGameLeftPanelView& view = View();
    const Vec3 block = view.buttonBlock->LocalPosition();
    // The clear block starts folded, with x and width both 0, to agree with _clearButtonsUnfolded
    // being false. FoldUnfoldClearBlock chooses its direction by that flag alone.
    view.buttonBlock->SetLocalPosition(Vec3(0, block.y, block.z));
    view.clearButtonBlock->preferredWidth = 0;
    // Scaled to nothing rather than switched off, because ScaleContextButton shows it by growing
    // the scale back to 1.
    view.contextMenuButton->GetTransform().SetLocalScale(Vec3(0, 0, 1));
    ListenToButtons();
    if (SelectionTool::main) {
        SelectionTool::main->selectionChanged += {this, &InGameLeftPanel::OnSelectionChanged};
        // The lambda holds the very tool that was subscribed to. SelectionTool::main may refer to
        // another one by the time the subscription ends, and the tool itself may be gone, hence
        // the test.
        Keep(Subscription([this, tool = SelectionTool::main] {
            if (tool) tool->selectionChanged -= {this, &InGameLeftPanel::OnSelectionChanged};
        }));
    }
    EveryFrame(_loop, {this, &InGameLeftPanel::CollapseIfShooting});
    ScreenPartUiElement::InitializeInternal();
}

void InGameLeftPanel::ListenToButtons() {
    InGameLeftPanelView& view = View();
    // One action serves both buttons, since they take turns: each flip switches one off and the
    // other on.
    const Action flip{this, [this] { ChangeMirroringItemsPanel(); }};
    Listen(*view.flipRightButton, flip);
    Listen(*view.flipLeftButton, flip);
    Listen(*view.collapseButton, {this, [this] {
                                      // The sound belongs to the tap. CollapseIfShooting uses the
                                      // same CollapsePanel and makes the panel move without it.
                                      PlaySound(SoundName::UiPanelHide);
                                      CollapsePanel();
                                  }});
    Listen(*view.expandButton, {this, [this] {
                                    PlaySound(SoundName::UiPanelShow);
                                    ExpandPanel();
                                }});
    Listen(*view.contextMenuButton, {this, &InGameLeftPanel::ContextMenuButton_OnClick});
    Listen(*view.clearButton, {this, &InGameLeftPanel::ClearButton_OnClick});
    Listen(*view.clearAllButton, {this, &InGameLeftPanel::ClearAllClick});
    Listen(*view.clearDebrisButton, {this, &InGameLeftPanel::ClearDebrisButton_OnClick});
    Listen(*view.undoButton, {this, &InGameLeftPanel::UndoButton_OnClick});
}

void InGameLeftPanel::OnShowInternal() {
    tweens::AnchoredMoveX(*View().horizontalGroup, kShowPositionX, kPanelSlideSeconds);
}

void InGameLeftPanel::OnHideInternal() {
    tweens::AnchoredMoveX(*View().horizontalGroup, kHidePositionX, kPanelSlideSeconds);
    // Folded on the way out, so that the panel does not come back with the clear buttons open.
    FoldClearBlock();
}

void InGameLeftPanel::DestroyInternal() {
    // Stops the tweens tagged with this panel before the elements they move are taken down.
    tweens::Kill(this);
    _collapseSequence.Kill();
    for (const auto& [type, tab] : _tabs) {
        if (tab) Ui().CloseUiElement(*tab);
    }
    _tabs = {};
    _items.clear();
    ScreenPartUiElement::DestroyInternal();
}

void InGameLeftPanel::CollapsePanel() {
    // Makes repeated calls harmless: CollapseIfShooting calls this on every frame of a shooting,
    // and without the test MoveLeftPanel would slide the panel back out on the second one.
    if (_isClosed) return;
    MoveLeftPanel();
    View().collapseButton->Owner().SetActive(false);
    View().expandButton->Owner().SetActive(true);
}

void InGameLeftPanel::ExpandPanel() {
    if (!_isClosed) return;
    MoveLeftPanel();
    View().collapseButton->Owner().SetActive(true);
    View().expandButton->Owner().SetActive(false);
}

// Slides the panel to the opposite state, with the expander and the tabs block changing width
// alongside. It toggles, so CollapsePanel and ExpandPanel check _isClosed before they call it.
void InGameLeftPanel::MoveLeftPanel() {
    // The target is reckoned from the current position, so a slide still under way is first
    // brought to its end. Starting from halfway, the panel would come to rest in the wrong place
    // and drift further with each quick toggle.
    _collapseSequence.Complete();
    InGameLeftPanelView& view = View();
    auto& root = GetSceneObject().RequireComponent<RectTransform>();
    const float width = root.SizeDelta().x;
    const float x = root.GetTransform().LocalPosition().x;
    const bool collapsing = !_isClosed;
    const float duration = view.rollUpDuration;
    // With a width of 400 and a start at 0, collapsing aims at 0 - 400 - 366 = -766, and expanding
    // from there at -766 + 400 + 366 = 0.
    const float targetX = collapsing ? x - width - kLeftPanelOffsetX : x + width + kLeftPanelOffsetX;
    _collapseSequence =
        tweens::Sequence()
            .Append(tweens::LocalMoveX(root.GetTransform(), targetX, duration))
            .Join(tweens::SizeDeltaX(*view.expander, collapsing ? kCollapsedExpanderWidth : 0, duration))
            .Join(tweens::SizeDeltaX(*view.tabsBlock, collapsing ? 0 : _tabsBlockWidth, duration))
            .Tagged(this);
    // Flipped as the slide starts, so a call made during the slide already acts on the state it
    // leads to.
    _isClosed = !_isClosed;
}

// Runs on every frame. While shooting lasts, the panel is held collapsed or expanded by what
// IsShootingRight says, so a tap on the collapse or expand button is overruled on the next frame.
void InGameLeftPanel::CollapseIfShooting() {
    if (_shootingManager.IsActive()) {
        _isShootingStarted = true;
        FoldClearBlock();
        if (!_shootingManager.IsShootingRight()) {
            CollapsePanel();
        } else {
            ExpandPanel();
        }
    } else if (std::exchange(_isShootingStarted, false)) {
        ExpandPanel();
    }
}

void InGameLeftPanel::FoldUnfoldClearBlock() {
    PlaySound(SoundName::UiTrashPanelAppear);
    // One number serves both tweens: the button block moves by as much as the clear block widens,
    // 350 or back to 0. These targets are fixed, so the end does not depend on where the movement
    // starts.
    const float target = _clearButtonsUnfolded ? 0 : kMoveDistance;
    tweens::LocalMoveX(*View().buttonBlock, target, kClearBlockSeconds).Tagged(this);
    tweens::PreferredWidth(*View().clearButtonBlock, target, kClearBlockSeconds).Tagged(this);
    _clearButtonsUnfolded = !_clearButtonsUnfolded;
}

// Does nothing, and makes no sound, when the block is folded already; CollapseIfShooting relies on
// that, as it calls this on every frame of a shooting.
void InGameLeftPanel::FoldClearBlock() {
    if (_clearButtonsUnfolded) FoldUnfoldClearBlock();
}

void InGameLeftPanel::HideShowClearFoldout() {
    // Comes first because the Clear button, which folds the block, may be about to disappear and
    // would leave it open.
    FoldClearBlock();
    SceneObject& clear = View().clearButton->Owner();
    SceneObject& undo = View().undoButton->Owner();
    clear.SetActive(!clear.ActiveSelf());
    undo.SetActive(!undo.ActiveSelf());
}

void InGameLeftPanel::ClearButton_OnClick() {
    _videoTutorials.ShowTutorial(VideoTutorialType::SceneCleaning, false);
    FoldUnfoldClearBlock();
}

void InGameLeftPanel::ClearAllClick() {
    PlaySound(SoundName::UiTrashClear);
    // Raised before it is handed over, so the first clearing counts as 1.
    ++_clearAllCounter;
    _levelService.ClearLevel();
    _popupService.Hide(PopupType::ContextMenu);
    FoldUnfoldClearBlock();
    RequestInterstitial(CustomAdPlacementType::ClearAll, _clearAllCounter,
                        _abTests.InGameAdvertisingTestData().interstitialPerSceneCleaning);
}

void InGameLeftPanel::ClearDebrisButton_OnClick() {
    PlaySound(SoundName::UiTrashClear);
    if (World::main && World::main->debris) {
        for (Transform* child : World::main->debris->GetTransform().Children()) yard::Destroy(&child->Owner());
    }
    // The selection may hold debris that was destroyed just above, so it is dropped as a whole.
    if (SelectionTool::main) SelectionTool::main->ClearSelection();
    for (DecalController* decals : Scenes::FindComponents<DecalController>()) decals->Clear();
    _popupService.Hide(PopupType::ContextMenu);
    FoldUnfoldClearBlock();
}

void InGameLeftPanel::UndoButton_OnClick() {
    PlaySound(SoundName::UiClickUndo);
    // Counts taps; whether Undo found something to take back is not looked at.
    ++_undoCounter;
    RequestInterstitial(CustomAdPlacementType::UndoAction, _undoCounter,
                        _abTests.InGameAdvertisingTestData().interstitialPerUndo);
    UndoControllerBehaviour::Undo();
}

// Passes on the running count of one placement and the step set by the test data; whether an
// advertisement appears is up to the advertising manager. Clearing and undo are counted apart, and
// both counts start at 0 with a new panel.
void InGameLeftPanel::RequestInterstitial(CustomAdPlacementType placement, int count, int per) {
    _advertising.TryShowCountedInterstitial(placement, count, per);
}

void InGameLeftPanel::ContextMenuButton_OnClick() {
    PlaySound(SoundName::UiDotsUnfold);
    _popupService.HideOrShow(PopupType::ContextMenu);
}

// Shows the context button when something becomes selected and hides it when nothing is. Selected
// tools count as much as selected objects.
void InGameLeftPanel::OnSelectionChanged() {
    const SelectionTool* selection = SelectionTool::main.Get();
    const bool anything = selection && (!selection->SelectedObjects().empty() || !selection->SelectedTools().empty());
    if (anything) {
        // The button is scaled when the state changes, not again for each further object that
        // joins the selection. While it is kept hidden, a new selection does not bring it out.
        if (_isContextButtonShow || _isContextButtonForcedHide) return;
        ScaleContextButton(1);
        _isContextButtonShow = true;
    } else if (_isContextButtonShow) {
        ScaleContextButton(0);
        _isContextButtonShow = false;
    }
}

void InGameLeftPanel::ChangeContextButtonVisibility() {
    _isContextButtonForcedHide = !_isContextButtonForcedHide;
    // _isContextButtonShow stays as it is during a forced hide, which is how the button comes back
    // afterwards. If the selection is emptied meanwhile, OnSelectionChanged clears the flag and
    // the button stays at 0.
    if (_isContextButtonShow) ScaleContextButton(_isContextButtonForcedHide ? 0 : 1);
}

void InGameLeftPanel::ScaleContextButton(float scale) {
    tweens::Scale(View().contextMenuButton->GetTransform(), scale, View().rollUpDuration).Tagged(this);
}

void InGameLeftPanel::ChangeMirroringItemsPanel() {
    PlaySound(SoundName::UiFlipDirection);
    _spawnService.SetMirrored(!_spawnService.IsMirrored());
    // Each slot's picture is turned once for each change of the spawner's flag, in whichever tab
    // it is filed, so that hidden tabs are right when they are opened.
    for (const Ref<ItemSlotBase>& slot : _items) {
        if (slot) slot->FlipImage();
    }
    SceneObject& right = View().flipRightButton->Owner();
    SceneObject& left = View().flipLeftButton->Owner();
    // Both buttons are set from the right one's state, so after a flip exactly one of them is
    // switched on.
    const bool rightWasActive = right.ActiveSelf();
    right.SetActive(!rightWasActive);
    left.SetActive(rightWasActive);
}

} // namespace yard
