#pragma once

#include <memory>
#include <string>

#include "Assets/Localization/LocalizationFiles.h"
#include "Assets/Scenes/Popups/PreloaderPopupsLayout.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Input/InputScript.h"
#include "Platform/Log/Log.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Text.h"
#include "Scripts/GameCore/Connectors/AlertConnector.h"
#include "Scripts/Utils/Reactive/ReactiveEvent.h"

#include <gtest/gtest.h>

namespace PopupTestSupport {

// The text of the child named `path` ("Panel/Text") under the object.
inline Platform::Engine::GameObject& ChildAt(Platform::Engine::GameObject& object, const std::string& path) {
    Platform::Engine::GameObject* at = &object;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, end - begin);
        Platform::Engine::GameObject* next = nullptr;
        for (const auto& child : at->Children()) {
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            throw std::runtime_error("no child " + path);
        }
        at = next;
        begin = end + 1;
    }
    return *at;
}

inline std::size_t Subscribers(Utils::Reactive::IReactiveSubscription<>& event) {
    return dynamic_cast<Utils::Reactive::ReactiveEvent<>&>(event).SubscriberCount();
}
template <typename T>
std::size_t Subscribers(Utils::Reactive::IReactiveSubscription<T>& event) {
    return dynamic_cast<Utils::Reactive::ReactiveEvent<T>&>(event).SubscriberCount();
}

// A headless run with the game's localization table and an AlertConnector in the run-wide
// container, as the composition root binds it.
class PopupSceneFixture : public ::testing::Test {
protected:
    PopupSceneFixture() {
        Platform::Log::SetConsoleEnabled(false);
        Assets::Localization::LoadTable();
        runtime.ProjectContainer()->BindInstance<GameCore::Connectors::AlertConnector>(alerts);
    }
    ~PopupSceneFixture() override { Platform::Log::SetConsoleEnabled(true); }

    // Presses and releases the pointer on the button's centre, through the input system.
    void Tap(const Platform::UI::Button& button) {
        const auto centre = button.Rect().Position();
        Platform::Input::InputScript().Tap({centre.x, centre.y}).Attach(runtime);
        runtime.RunFrames(3, 0.016f);
    }

    // Taps the input to focus it, then types the text into it, through the input system.
    void TypeInto(const Platform::UI::InputField& input, const std::string& text) {
        const auto centre = input.Rect().Position();
        Platform::Input::InputScript().Tap({centre.x, centre.y}).Attach(runtime);
        runtime.RunFrames(3, 0.016f);
        runtime.Input().TypeText(text);
        runtime.RunFrames(1, 0.016f);
    }

    Platform::Engine::Runtime runtime;
    std::shared_ptr<GameCore::Connectors::AlertConnector> alerts =
        std::make_shared<GameCore::Connectors::AlertConnector>();
};

} // namespace PopupTestSupport
