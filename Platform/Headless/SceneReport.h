#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "Platform/Engine/FramePhase.h"

namespace Platform::Engine {
class Runtime;
}

namespace Platform::Headless {

// What the active scene shows, for scripts and tests that drive the game without looking at it:
//
//   {"frame":600,"scene":"Gameplay","popup":"OfflineIncomePopup",
//    "objects":[{"path":"Canvas","rect":[0.0,0.0,1080.0,1920.0]},
//               {"path":"Canvas/TopPanel/Money","rect":[40.0,1800.0,300.0,80.0],"text":"1.2K"}, ...]}
//
// "objects" holds every object active in the hierarchy, depth-first in child order, by its path
// (Platform/Engine/ScenePath.h: a place in brackets where siblings share a name), which an input
// script can name. "rect" is the bounding box of its rectangle in reference pixels,
// x, y of the lower-left corner then width, height, to a tenth of a pixel; "text" is there for an
// object with an enabled Text. "popup" is the name of the last active child of the first active
// object named "Popups" (the layer popups show on, the last drawn on top), else null.
nlohmann::ordered_json DescribeScene(Engine::Runtime& runtime);

// Writes DescribeScene as JSON lines, one object a line, flushed as written.
class SceneReport final {
public:
    // Empties the file. Throws std::runtime_error when it cannot be written.
    explicit SceneReport(const std::filesystem::path& file);

    // One line, unless a line was already written at this frame.
    void Write(Engine::Runtime& runtime);
    // A line at the end of every frame whose number is a multiple of the count. The hook keeps
    // what it writes to, so it may outlive this object.
    Engine::HookId WriteEvery(Engine::Runtime& runtime, int frames);

    // Whether a line could not be written (a full disk, say); the lines after it are dropped.
    bool Failed() const;

private:
    struct Output;
    std::shared_ptr<Output> _output;
};

} // namespace Platform::Headless
