/*
 * Turns pointer callbacks on an image into a change of sprite and one event without arguments.
 * Subscribers of DropEvent learn that something was dropped here, not what it was, so they must
 * get the dragged object elsewhere.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/UI/BottomPanel/ShownViewModel.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>

namespace UI::BottomPanel {

// The trash can: active exactly while shown (so it takes drops only then), highlighted while the
// pointer is over it; a drop on it raises DropEvent.
class TrashCanView final : public ::Utils::MVVM::View<TrashCanViewModel>,
                     public Platform::Input::IDropHandler,
                     public Platform::Input::IPointerEnterHandler,
                     public Platform::Input::IPointerExitHandler {
public:
    // Both looks are handed over together with the image, so a change of highlight needs no
    // lookup.
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Image> image;
        Platform::UI::SpritePtr normal;
        Platform::UI::SpritePtr highlighted;
    };

    explicit TrashCanView(Parts parts);

    ::Utils::Reactive::IReactiveSubscription<>& DropEvent() { return _dropEvent; }

    // The pointer data goes no further than this handler, since DropEvent carries no arguments.
    void OnDrop(const Platform::Input::PointerEventData& event) override;
    void OnPointerEnter(const Platform::Input::PointerEventData& event) override;
    void OnPointerExit(const Platform::Input::PointerEventData& event) override;

protected:
    void BindInner(const std::shared_ptr<TrashCanViewModel>& vm) override;

private:
    // A Ref can turn empty when its object is destroyed, so it does not own the image.
    Platform::Engine::Ref<Platform::UI::Image> _image;
    Platform::UI::SpritePtr _normal;
    Platform::UI::SpritePtr _highlighted;
    ::Utils::Reactive::ReactiveEvent<> _dropEvent;
};

} // namespace UI::BottomPanel
