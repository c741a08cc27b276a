/*
 * Turns the active scene into one JSON object and appends such objects to a file as lines.
 * DescribeScene walks the tree from each root, skipping inactive branches, and looks up the popup
 * separately. Direct writes and frame hooks both end in Output::Write, where the frame check and
 * the failure flag live, so the two can be mixed on one report.
 */
#include "Platform/Headless/SceneReport.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/ScenePath.h"
#include "Platform/UI/Text.h"

namespace Platform::Headless {
namespace {

double Tenth(float value) { return std::round(static_cast<double>(value) * 10.0) / 10.0; }

// Maps the four unit corners to world points and takes their extremes, so a rotated rectangle
// still gets an upright box. The size is rounded from the exact edges, not from the rounded ones:
// edges 0.04 and 10.13 give x 0.0 and width 10.1.
nlohmann::ordered_json ScreenRect(const Engine::RectTransform& rect) {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    bool first = true;
    for (const Engine::Vec2 corner : {Engine::Vec2{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}) {
        const Engine::Vec2 world = rect.WorldPointOf(corner);
        left = first ? world.x : std::min(left, world.x);
        right = first ? world.x : std::max(right, world.x);
        bottom = first ? world.y : std::min(bottom, world.y);
        top = first ? world.y : std::max(top, world.y);
        first = false;
    }
    return {Tenth(left), Tenth(bottom), Tenth(right - left), Tenth(top - bottom)};
}

// An inactive object ends the walk for its whole branch. The entry is pushed before the children
// are visited, which puts a parent ahead of its descendants in the array.
void DescribeObjects(const Engine::GameObject& object, const std::string& parentPath, nlohmann::ordered_json& objects) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const std::string path = parentPath.empty() ? Engine::SegmentOf(object) : parentPath + "/" + Engine::SegmentOf(object);
    nlohmann::ordered_json entry;
    entry["path"] = path;
    entry["rect"] = ScreenRect(object.Rect());
    if (const auto* text = object.GetComponent<UI::Text>(); text != nullptr && text->Enabled()) {
        entry["text"] = text->GetText();
    }
    objects.push_back(std::move(entry));
    for (const auto& child : object.Children()) {
        DescribeObjects(*child, path, objects);
    }
}

// Searches depth-first, testing an object before its children, and returns null when nothing
// active has the name.
const Engine::GameObject* FindActiveNamed(const Engine::GameObject& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (object.Name() == name) {
        return &object;
    }
    for (const auto& child : object.Children()) {
        if (const auto* found = FindActiveNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The first active layer found settles the answer: when it has no active child the result is
// empty, and later roots are not searched.
std::optional<std::string> PopupOnScreen(const Engine::Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (const auto* layer = FindActiveNamed(*root, "Popups")) {
            const auto& children = layer->Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                if ((*child)->ActiveInHierarchy()) {
                    return (*child)->Name();
                }
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

nlohmann::ordered_json DescribeScene(Engine::Runtime& runtime) {
    const Engine::Scene& scene = runtime.ActiveScene();
    nlohmann::ordered_json report;
    report["frame"] = runtime.Clock().FrameCount();
    report["scene"] = scene.Name();
    const auto popup = PopupOnScreen(scene);
    report["popup"] = popup ? nlohmann::ordered_json(*popup) : nlohmann::ordered_json(nullptr);
    auto objects = nlohmann::ordered_json::array();
    for (const auto& root : scene.Roots()) {
        DescribeObjects(*root, "", objects);
    }
    report["objects"] = std::move(objects);
    return report;
}

// Shared by the report and its hooks, so it stays open until the last of them is gone.
struct SceneReport::Output {
    std::ofstream file;
    std::optional<std::uint64_t> lastFrame;
    bool failed = false;

    void Write(Engine::Runtime& runtime) {
        const auto frame = runtime.Clock().FrameCount();
        // An empty lastFrame equals no number, so a first write at frame 0 still goes through.
        if (failed || lastFrame == frame) {
            return;
        }
        lastFrame = frame;
        // Texts come from outside (the backend, the player); a bad byte is replaced, not thrown.
        file << DescribeScene(runtime).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
             << '\n';
        // Flushing here makes a buffered write error show in the stream state before it is tested.
        file.flush();
        failed = !file;
    }
};

SceneReport::SceneReport(const std::filesystem::path& file) : _output(std::make_shared<Output>()) {
    _output->file.open(file, std::ios::out | std::ios::trunc);
    if (!_output->file) {
        throw std::runtime_error("cannot write the report " + file.string());
    }
}

void SceneReport::Write(Engine::Runtime& runtime) { _output->Write(runtime); }

bool SceneReport::Failed() const { return _output->failed; }

Engine::HookId SceneReport::WriteEvery(Engine::Runtime& runtime, int frames) {
    // A count below 1 becomes 1, which keeps the modulo below from dividing by zero. With 60,
    // lines come at frames 0, 60, 120.
    const auto every = static_cast<std::uint64_t>(std::max(frames, 1));
    return runtime.AddHook(Engine::FramePhase::End, [output = _output, every, &runtime](const Engine::FrameClock& clock) {
        if (clock.FrameCount() % every == 0) {
            output->Write(runtime);
        }
    });
}

} // namespace Platform::Headless
