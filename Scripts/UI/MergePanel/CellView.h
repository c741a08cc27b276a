#pragma once

#include <memory>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/UI/RawImage.h"
#include "Scripts/UI/MergePanel/CellViewModel.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

namespace UI::MergePanel {

// The view of one slot: its filled, powered and highlight looks, the matrix texture that scrolls
// while the cell is powered and filled, and the drop target of dragged miners.
class CellView final : public ::Utils::MVVM::View<CellViewModel>, public Platform::Input::IDropHandler {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::Engine::GameObject> filledBackground;
        Platform::Engine::Ref<Platform::Engine::GameObject> powered;
        Platform::Engine::Ref<Platform::Engine::GameObject> highlight;
        Platform::Engine::Ref<Platform::UI::RawImage> matrix;
        Platform::Engine::Vec2 speed{};
    };

    CellView() = default;
    explicit CellView(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<CellView>& DropEvent() { return _dropEvent; }

    void OnDrop(const Platform::Input::PointerEventData& event) override;
    void Update() override;

    // The current texture offset of the matrix.
    Platform::Engine::Vec2 Shift() const { return _shift; }

protected:
    void BindInner(const std::shared_ptr<CellViewModel>& vm) override;

private:
    void ShowFilled(const bool& value);
    void ShowPowered(const bool& value);
    void ShowHighlight(const bool& value);

    Platform::Engine::Ref<Platform::Engine::GameObject> _filledBackground;
    Platform::Engine::Ref<Platform::Engine::GameObject> _powered;
    Platform::Engine::Ref<Platform::Engine::GameObject> _highlight;
    Platform::Engine::Ref<Platform::UI::RawImage> _matrix;
    Platform::Engine::Vec2 _speed{};
    ::Utils::Reactive::ReactiveEvent<CellView> _dropEvent;
    Platform::Engine::Vec2 _shift{};
};

} // namespace UI::MergePanel
