/*
 * Joins one miner's view model to the engine's images, text and pointer interfaces. State flows in
 * through the private update methods, which run from the properties of the bound view model. Input
 * flows out by two routes: a press is handed to the view model, and a drag is raised as an event
 * of the view. Where a dragged miner may land is not decided here.
 */
#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/MergePanel/MinerViewModel.h"
#include "Scripts/UI/Utils/ShakeAnimation.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::MergePanel {

// A miner on the field: its open and closed looks, its icon (the outlined one while powered),
// its level text ("MAX" at the location's highest level), and the press and drag it reports.
class MinerView final : public ::Utils::MVVM::View<MinerViewModel>,
                  public Platform::Input::IPointerDownHandler,
                  public Platform::Input::IBeginDragHandler,
                  public Platform::Input::IDragHandler {
public:
    // Each part may be left empty, as the view tests a reference before using it; a miner without
    // a level text, for example, still shows its icon.
    struct Parts {
        Platform::Engine::Ref<Platform::Engine::GameObject> commonState;
        Platform::Engine::Ref<Platform::Engine::GameObject> boxState;
        Platform::Engine::Ref<Utils::ShakeAnimation> shakeAnimation;
        Platform::Engine::Ref<Platform::UI::Image> icon;
        Platform::Engine::Ref<Platform::UI::Text> level;
        Platform::Engine::Ref<Platform::UI::Image> box;
    };

    MinerView() = default;
    explicit MinerView(Parts parts);

    // The miner's own UI element.
    Platform::Engine::RectTransform& RectTransform() const { return Rect(); }
    // Empty if the view was made without an icon.
    Platform::Engine::Ref<Platform::UI::Image> Icon() const { return _icon; }
    ::Utils::Reactive::IReactiveSubscription<MinerView>& BeginDragEvent() { return _beginDragEvent; }
    ::Utils::Reactive::IReactiveSubscription<>& DragEvent() { return _dragEvent; }

    void OnPointerDown(const Platform::Input::PointerEventData& event) override;
    // Only this event names the dragged view; the drag events that follow carry nothing, so a
    // listener has to remember the miner from here.
    void OnBeginDrag(const Platform::Input::PointerEventData& event) override;
    void OnDrag(const Platform::Input::PointerEventData& event) override;

protected:
    void BindInner(const std::shared_ptr<MinerViewModel>& vm) override;

private:
    void UpdateLevel(const bool& value);
    void UpdateUnlockedState(const bool& value);
    // Switches both the icon and the shaking, so a powered miner differs in picture and in
    // movement.
    void UpdatePoweredState(const bool& value);
    // The value serves as width and height alike, which keeps the miner square.
    void UpdateSize(const float& value);

    // Switched opposite to _boxState: this one is active once the miner is unlocked, the other
    // while it is still a box.
    Platform::Engine::Ref<Platform::Engine::GameObject> _commonState;
    Platform::Engine::Ref<Platform::Engine::GameObject> _boxState;
    Platform::Engine::Ref<Utils::ShakeAnimation> _shakeAnimation;
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    Platform::Engine::Ref<Platform::UI::Text> _level;
    Platform::Engine::Ref<Platform::UI::Image> _box;
    ::Utils::Reactive::ReactiveEvent<MinerView> _beginDragEvent;
    ::Utils::Reactive::ReactiveEvent<> _dragEvent;
};

} // namespace UI::MergePanel
