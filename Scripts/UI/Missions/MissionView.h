#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Missions/MissionViewModel.h"
#include "Scripts/Utils/MVVM/View.h"
#include "Scripts/Utils/Reactive/IReactiveSubscription.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UI::Missions {

// A mission item: its text, a bar and a "value/total" text of the progress, and a collect button
// shown once the count needed is reached.
class MissionView final : public ::Utils::MVVM::View<MissionViewModel> {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::UI::Text> description;
        // The width of the full bar.
        float progressWidth = 0.0f;
        Platform::Engine::Ref<Platform::UI::Image> progress;
        Platform::Engine::Ref<Platform::UI::Text> progressText;
        Platform::Engine::Ref<Platform::UI::Button> collectButton;
    };

    explicit MissionView(Parts parts);

    // Raised with the mission's id.
    ::Utils::Reactive::IReactiveSubscription<std::string>& CollectEvent() { return _collectEvent; }

protected:
    void BindInner(const std::shared_ptr<MissionViewModel>& vm) override;

private:
    void ShowProgress(const std::int32_t& value);

    Platform::Engine::Ref<Platform::UI::Text> _description;
    float _progressWidth = 0.0f;
    Platform::Engine::Ref<Platform::UI::Image> _progress;
    Platform::Engine::Ref<Platform::UI::Text> _progressText;
    Platform::Engine::Ref<Platform::UI::Button> _collectButton;
    ::Utils::Reactive::ReactiveEvent<std::string> _collectEvent;
};

} // namespace UI::Missions
