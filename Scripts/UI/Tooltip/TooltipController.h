#pragma once

#include <memory>
#include <vector>

#include "Core/Common.DI/Inject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/RectTransform.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/UI/Image.h"
#include "Scripts/UI/Utils/GameplayViewStorage.h"

namespace UI::Tooltip {

// After a while without a touch, shows the next useful move with a pointing hand: open a closed
// box, merge two equal miners, put an unpowered miner on a free powered cell, else tap the blue
// box. It only reads the registered views and changes nothing.
class TooltipController final : public Platform::Engine::Behaviour {
public:
    using SetupDependencies = Common::DI::Inject<Utils::GameplayViewStorage>;

    struct Parts {
        // The pointing hand.
        Platform::Engine::Ref<Platform::UI::Image> tooltip;
        Platform::Engine::Ref<Platform::Engine::RectTransform> blueBox;
        // Seconds without a touch before a hint.
        float tooltipDelay = 2.5f;
    };

    explicit TooltipController(Parts parts);

    void Setup(std::shared_ptr<Utils::GameplayViewStorage> gameplayViewStorage);

    void Update() override;
    // Hidden with the main screen or under a popup, which the player closed with a press: the
    // hand goes and the idle countdown starts over when the hint shows again.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The idle countdown in seconds, and whether a hint is running.
    float Delay() const { return _delay; }
    bool IsShowingHint() const { return _cancellationTokenSource != nullptr; }

private:
    using TransformRef = Platform::Engine::Ref<Platform::Engine::RectTransform>;

    bool CheckLockedMiners();
    bool CheckOrvels();
    bool CheckPowerMiners();
    void AnimateTaps(const TransformRef& target, int count);
    void AnimateMove(const TransformRef& from, const TransformRef& to);
    void AnimateBlueBox() { AnimateTaps(_blueBox, 3); }
    Platform::Tasks::CancellationToken Restart();
    void Cancel();

    Platform::Engine::Ref<Platform::UI::Image> _tooltip;
    TransformRef _blueBox;
    float _tooltipDelay;
    std::shared_ptr<Utils::GameplayViewStorage> _gameplayViewStorage;
    std::unique_ptr<Platform::Tasks::CancellationTokenSource> _cancellationTokenSource;
    float _delay = 0.0f;
    std::vector<MergePanel::MinerView*> _views;
};

} // namespace UI::Tooltip
