#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Input/PointerEvents.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/FlyingBonuses/BonusViewModel.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <memory>

namespace UI::FlyingBonuses {

// A flying bonus: its icon, and the tap on it. The press counts as the tap, not the release, so
// that a bonus flying on cannot slip away between the two.
class BonusView final : public ::Utils::MVVM::View<BonusViewModel>, public Platform::Input::IPointerDownHandler {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Image> icon;
    };

    explicit BonusView(Parts parts);

    // Icons the view may show later, which the window makes ready as it draws the one shown.
    void PrepareIcons(std::vector<Platform::UI::SpritePtr> icons);

    // Raised synchronously inside the press.
    ::Utils::Reactive::IReactiveSubscription<>& ClickEvent() { return _clickEvent; }

    void OnPointerDown(const Platform::Input::PointerEventData& event) override;

protected:
    void BindInner(const std::shared_ptr<BonusViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Image> _icon;
    ::Utils::Reactive::ReactiveEvent<> _clickEvent;
};

} // namespace UI::FlyingBonuses
