/*
 * Plays the new-level scene as a chain of callbacks. BindInner shows the previous miner's figures
 * and starts the flight of the two old miners; its end calls StartScaleAnimation, which puts in
 * the new picture and scales it up, and the end of that calls OnScaledIn, which swaps the figures
 * and brings up the button. The later steps ask for the view model again instead of capturing it,
 * so they use whichever is bound by then.
 */
#include "Scripts/UI/Popups/NewMinerPopup.h"

#include <string>
#include <utility>

#include "Platform/Localization/Localization.h"
#include "Platform/Tween/SceneTweens.h"
#include "Scripts/Animation/AnimationHelper.h"
#include "Scripts/UI/Utils/LargeNumberFormatter.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/RequiredParts.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"

namespace UI::Popups {

NewMinerPopup::NewMinerPopup(Parts parts) : _parts(std::move(parts)) {
    const ::Utils::MVVM::RequiredParts required("NewMinerPopup");
    required(_parts.miner, "miner")(_parts.level, "level")(_parts.name, "name");
    required(_parts.coinsPerSecond, "coinsPerSecond")(_parts.button, "button")(_parts.minerLeft, "minerLeft");
    required(_parts.minerRight, "minerRight")(_parts.from, "from")(_parts.to, "to");
    required(_parts.minerLevel, "minerLevel")(_parts.minerLeftLevel, "minerLeftLevel");
    required(_parts.minerRightLevel, "minerRightLevel");
}

void NewMinerPopup::BindInner(const std::shared_ptr<NewMinerPopupViewModel>& vm) {
    // A finished showing leaves the picture and the button active, so both are hidden again on
    // every binding, before the animation starts.
    _parts.miner->GetGameObject().SetActive(false);
    _parts.button->GetGameObject().SetActive(false);
    UpdateInfo(vm->PreviousMiner());
    const auto& previousIcon = std::get<3>(vm->PreviousMiner());
    _parts.minerLeft->Icon()->SetSprite(previousIcon);
    _parts.minerRight->Icon()->SetSprite(previousIcon);
    const std::string previousLevel = std::to_string(std::get<1>(vm->PreviousMiner()));
    _parts.minerLeftLevel->SetText(previousLevel);
    _parts.minerRightLevel->SetText(previousLevel);
    Animation::AnimationHelper::AnimateMaxLevelIncreased(*_parts.minerLeft, *_parts.minerRight,
                                                         *_parts.from, *_parts.to,
                                                         [self = Platform::Engine::Ref<NewMinerPopup>(*this)] {
                                                             // The animation holds only a Ref, so if the popup's
                                                             // object is gone by the end of the flight, the chain
                                                             // stops here.
                                                             if (self) {
                                                                 self->StartScaleAnimation();
                                                             }
                                                         });
    ::Utils::MVVM::MVVMExtensions::AddTo(
        ::Utils::Reactive::ReactiveExtensions::Subscribe(*_parts.button, {this, &NewMinerPopup::OnClose}), *this);
}

void NewMinerPopup::UpdateInfo(const NewMinerPopupViewModel::Miner& miner) {
    const auto& texts = Platform::Localization::LocalizationTable::Shared();
    _parts.level->SetText(std::to_string(std::get<1>(miner)));
    _parts.name->SetText(texts.Localize(std::get<0>(miner)));
    // The formatted number is an argument of the localized text, so the wording around it stays
    // with the translation.
    _parts.coinsPerSecond->SetText(
        texts.Localize(EarnPerSecondKey, {::UI::Utils::LargeNumberFormatter::FormatNumber(std::get<2>(miner))}));
}

void NewMinerPopup::StartScaleAnimation() {
    Platform::UI::Image& miner = *_parts.miner;
    // Without a view model the old sprite and badge stay, but the scaling still runs, so the chain
    // reaches the button. The new content goes in before SetActive, so the previous picture does
    // not show up first.
    if (const auto& vm = ViewModel(); vm) {
        miner.SetSprite(std::get<3>(vm->NewMiner()));
        _parts.minerLevel->SetText(std::to_string(std::get<1>(vm->NewMiner())));
    }
    miner.GetGameObject().SetActive(true);
    auto scale = Platform::Tween::ScaleTo(miner.Rect(), Platform::Engine::Vec3{1.0f, 1.0f, 1.0f}, 0.3f);
    scale->From(Platform::Tween::Float3{0.0f, 0.0f, 0.0f});
    scale->SetEase(Platform::Tween::Ease::OutSine);
    scale->OnComplete([self = Platform::Engine::Ref<NewMinerPopup>(*this)] {
        if (self) {
            self->OnScaledIn();
        }
    });
}

void NewMinerPopup::OnScaledIn() {
    if (const auto& vm = ViewModel(); vm) {
        UpdateInfo(vm->NewMiner());
    }
    // Comes last and outside the test: this button is what calls OnClose, so it has to appear even
    // when there are no figures to update.
    _parts.button->GetGameObject().SetActive(true);
}

} // namespace UI::Popups
