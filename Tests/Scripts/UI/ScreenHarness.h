/*
 * Shared support for tests of the tab screens: a resource helper with predictable icons, short
 * functions to find a child, read its text and tap it, and a fixture that joins a scene to the
 * connectors. A test builds its screen under Canvas, sets it up with connectors resolved from the
 * harness, then taps and reads scene objects.
 */
#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Scripts/UI/Utils/IResourceHelper.h"
#include "Tests/Scripts/GameCore/Connectors/ConnectorHarness.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace TabScreensTests {

// Icons named after what they are looked up by: "icon-<level>", "upgrade-<position>"; the rest empty.
class NamedIcons final : public UI::Utils::IResourceHelper {
public:
    using SpritePtr = Platform::UI::SpritePtr;
    // Makes a new sprite on each call, so two lookups of one name give different pointers; compare
    // the names, not the pointers.
    static SpritePtr Named(const std::string& name) {
        return std::make_shared<Platform::UI::Sprite>(Platform::UI::Sprite{name, nullptr, {}});
    }
    SpritePtr GetNormalIconByLevel(std::int32_t level) const override { return Named("icon-" + std::to_string(level)); }
    SpritePtr GetPoweredIconByLevel(std::int32_t) const override { return nullptr; }
    SpritePtr GetLocationImageByLevel(std::int32_t) const override { return nullptr; }
    SpritePtr GetBoxIconByType(Orvel::Core::State::Enums::MinerSource) const override { return nullptr; }
    SpritePtr GetBonusIconByType(const std::string&) const override { return nullptr; }
    std::optional<Configs::FlyingBonusData> GetBonusDataById(const std::string&) const override { return std::nullopt; }
    SpritePtr GetWheelRewardIcon(std::int32_t) const override { return nullptr; }
    std::string GetWheelRewardDescription(std::int32_t) const override { return {}; }
    SpritePtr GetUpgradeIcon(std::int32_t index) const override { return Named("upgrade-" + std::to_string(index)); }
};

// The direct child of that name; throws when there is none.
inline Platform::Engine::GameObject& Child(Platform::Engine::GameObject& parent, const std::string& name) {
    // Looks one level down only, and the first match wins when siblings share a name. Nest the
    // calls to go deeper.
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) {
            return *child;
        }
    }
    // Names both the child and its parent, so a renamed template part shows up as a readable test
    // failure.
    throw std::out_of_range("no child " + name + " under " + parent.Name());
}

// The object itself must carry the Text component; its children are not searched.
inline std::string TextOf(Platform::Engine::GameObject& object) {
    return object.GetComponent<Platform::UI::Text>()->GetText();
}

inline void Tap(Platform::Engine::GameObject& object) { object.GetComponent<Platform::UI::Button>()->Click(); }

// A runtime for the scene objects and the real connectors over a loopback backend.
class TabScreensTest : public ::testing::Test {
protected:
    Platform::Engine::GameObject& Canvas() { return *_canvas; }

    Platform::Engine::Runtime runtime;
    // Declared after the runtime and so destroyed before it, while the scene objects still exist.
    ConnectorTests::ConnectorHarness game;

private:
    // A plain pointer to an object the scene holds. Its initialiser uses the runtime, which
    // therefore has to be declared above it.
    Platform::Engine::GameObject* _canvas = &runtime.ActiveScene().CreateRoot("Canvas");
};

} // namespace TabScreensTests
