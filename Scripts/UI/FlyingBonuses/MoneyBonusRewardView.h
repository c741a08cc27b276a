/*
 * Declares a view that shows one amount of money in a text part; how long it stays on screen is
 * left to whoever instantiates it.
 */
#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/FlyingBonuses/MoneyBonusRewardViewModel.h"
#include "Scripts/Utils/MVVM/View.h"

#include <memory>

namespace UI::FlyingBonuses {

// The amount a money bonus paid, in short form.
class MoneyBonusRewardView final : public ::Utils::MVVM::View<MoneyBonusRewardViewModel> {
public:
    // Leaves _money empty and runs no part check; BindInner needs the text part.
    MoneyBonusRewardView() = default;
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> money;
    };

    explicit MoneyBonusRewardView(Parts parts);

protected:
    void BindInner(const std::shared_ptr<MoneyBonusRewardViewModel>& vm) override;

private:
    Platform::Engine::Ref<Platform::UI::Text> _money;
};

} // namespace UI::FlyingBonuses
