#pragma once

#include <memory>

#include "Platform/Engine/RectTransform.h"
#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/Animation/MinerAnimationSetup.h"
#include "Scripts/UI/Popups/NewMinerPopupViewModel.h"
#include "Scripts/Utils/MVVM/Popup.h"

namespace UI::Popups {

// A new highest miner level: two miners of the previous level fly together, the new miner scales
// in, and only then do its figures and the closing button show.
class NewMinerPopup final : public ::Utils::MVVM::Popup<NewMinerPopupViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Image> miner;
        // The level numbers in the badges of the new miner's picture and of the two launched ones.
        Platform::Engine::Ref<Platform::UI::Text> minerLevel;
        Platform::Engine::Ref<Platform::UI::Text> minerLeftLevel;
        Platform::Engine::Ref<Platform::UI::Text> minerRightLevel;
        Platform::Engine::Ref<Platform::UI::Text> level;
        Platform::Engine::Ref<Platform::UI::Text> name;
        Platform::Engine::Ref<Platform::UI::Text> coinsPerSecond;
        Platform::Engine::Ref<Platform::UI::Button> button;
        Platform::Engine::Ref<Animation::MinerAnimationSetup> minerLeft;
        Platform::Engine::Ref<Animation::MinerAnimationSetup> minerRight;
        Platform::Engine::Ref<Platform::Engine::RectTransform> from;
        Platform::Engine::Ref<Platform::Engine::RectTransform> to;
    };

    static constexpr const char* EarnPerSecondKey = "text-earn-per-second";

    explicit NewMinerPopup(Parts parts);

    void UpdateInfo(const NewMinerPopupViewModel::Miner& miner);
    // The launch has ended: the new miner scales in, then its figures and the button show.
    void StartScaleAnimation();

protected:
    void BindInner(const std::shared_ptr<NewMinerPopupViewModel>& vm) override;

private:
    void OnClose() { Hide(); }
    void OnScaledIn();

    Parts _parts;
};

} // namespace UI::Popups
