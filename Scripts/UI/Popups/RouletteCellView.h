/*
 * Holds the two widgets of a roulette cell from construction on and connects them to a view model
 * later, in BindInner.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Popups/RouletteCellViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

namespace UI::Popups {

// A roulette cell: the miner's level and icon, following its view model.
class RouletteCellView final : public ::Utils::MVVM::View<RouletteCellViewModel> {
public:
    // Only carries the widgets into the constructor, which moves them into the fields below.
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> level;
        Platform::Engine::Ref<Platform::UI::Image> icon;
    };

    explicit RouletteCellView(Parts parts);

protected:
    // Needs both widgets in place, since the update handlers write to them without a check.
    void BindInner(const std::shared_ptr<RouletteCellViewModel>& vm) override;

private:
    void UpdateLevel(const std::int32_t& level);
    void UpdateIcon(const Platform::UI::SpritePtr& icon);

    Platform::Engine::Ref<Platform::UI::Text> _level;
    Platform::Engine::Ref<Platform::UI::Image> _icon;
};

} // namespace UI::Popups
