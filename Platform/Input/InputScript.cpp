/*
 * Builds a list of pointer steps, by method calls or from script text, and plays it back through a
 * hook in the runtime's input phase. Taps and drags are broken down into presses, one-frame waits,
 * moves and releases, so playback knows a few plain kinds. Each step carries an index into the
 * origin texts, which lets a failure name the line or step it came from. Paths are looked up
 * during playback, not when the script is built, so a script may name objects that do not exist
 * yet.
 */
#include "Platform/Input/InputScript.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/ScenePath.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Log.h"

namespace Platform::Input {

namespace {

// Bounds the counts read from script text; counts passed to the methods directly are not checked
// against it.
constexpr int MaxCount = 1000000;

// The words are views into the line, so the script text must outlive them. Treating a carriage
// return as a blank lets files with CRLF line ends parse.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

[[noreturn]] void Fail(int line, const std::string& why) {
    throw std::invalid_argument("Input script line " + std::to_string(line) + ": " + why);
}

// The number, or nothing when the word is not one. std::from_chars for floats is missing in some
// standard libraries; strtof on a copy is enough.
std::optional<float> MaybeNumber(std::string_view word) {
    std::string copy(word);
    char* end = nullptr;
    float value = std::strtof(copy.c_str(), &end);
    // The whole word must be consumed: "12px" stops at the "p" and gives nothing, so it can serve
    // as a path. "inf" and "nan" do count as numbers here.
    if (end == copy.c_str() || *end != '\0') {
        return std::nullopt;
    }
    return value;
}

// Refuses what strtof accepts but a position cannot be: "inf", "nan", and a value such as "1e99"
// that overflows to infinity.
float Number(std::string_view word, int line) {
    const auto value = MaybeNumber(word);
    if (!value || !std::isfinite(*value)) {
        Fail(line, "'" + std::string(word) + "' is not a number");
    }
    return *value;
}

// Takes whole decimal numbers only: "5.0" leaves characters unread, "+5" is not accepted by
// from_chars, and a value too large for int comes back as an error.
int Count(std::string_view word, int line, int min) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > MaxCount) {
        Fail(line, "'" + std::string(word) + "' is not a count from " + std::to_string(min) + " to " +
                       std::to_string(MaxCount));
    }
    return value;
}

Engine::Vec2 Lerp(Engine::Vec2 from, Engine::Vec2 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

} // namespace

std::string InputScript::Describe(const Point& point) {
    return point.path.empty() ? fmt::format("{} {}", point.pixels.x, point.pixels.y) : point.path;
}

// Records where a step comes from and returns its index for the steps made from it. Outside
// parsing the number counts recorded origins, not entries in _steps: a tap adds three entries but
// takes one number, so the call after it is "step 2" and not "step 4".
std::size_t InputScript::Begin(std::string what) {
    const std::string where =
        _parsingLine > 0 ? "line " + std::to_string(_parsingLine) : "step " + std::to_string(_origins.size() + 1);
    _origins.push_back(where + ": " + what);
    return _origins.size() - 1;
}

// Leaves the drag fraction at 0, which tells playback to take the position from the point itself.
InputScript& InputScript::Add(Kind kind, Point point, std::size_t origin) {
    _steps.push_back({kind, std::move(point), {}, 0.0f, 0, origin});
    return *this;
}

InputScript& InputScript::Press(Engine::Vec2 position) {
    return Add(Kind::Press, At(position), Begin("press " + Describe(At(position))));
}

InputScript& InputScript::Press(std::string_view path) {
    return Add(Kind::Press, At(std::string(path)), Begin("press " + std::string(path)));
}

InputScript& InputScript::Move(Engine::Vec2 position) {
    return Add(Kind::Move, At(position), Begin("move " + Describe(At(position))));
}

InputScript& InputScript::Move(std::string_view path) {
    return Add(Kind::Move, At(std::string(path)), Begin("move " + std::string(path)));
}

InputScript& InputScript::Release(Engine::Vec2 position) {
    return Add(Kind::Release, At(position), Begin("release " + Describe(At(position))));
}

InputScript& InputScript::Release(std::string_view path) {
    return Add(Kind::Release, At(std::string(path)), Begin("release " + std::string(path)));
}

InputScript& InputScript::Touches(int count) {
    _steps.push_back({Kind::Touches, {}, {}, 0.0f, count < 0 ? 0 : count, Begin("touches")});
    return *this;
}

// A count of zero or less adds nothing. A stored wait always ends the current frame, so a wait of
// 0 kept in the list would still cost one.
InputScript& InputScript::Wait(int frames) {
    if (frames > 0) {
        _steps.push_back({Kind::Wait, {}, {}, 0.0f, frames, Begin("wait")});
    }
    return *this;
}

InputScript& InputScript::Tap(Engine::Vec2 position) { return AddTap(At(position)); }

InputScript& InputScript::Tap(std::string_view path) { return AddTap(At(std::string(path))); }

// The release goes to the place of the press instead of looking the path up again, so a button
// that moves or disappears when pressed still gets its release. The wait puts press and release in
// successive frames.
InputScript& InputScript::AddTap(Point point) {
    const auto origin = Begin("tap " + Describe(point));
    Add(Kind::Press, std::move(point), origin);
    _steps.push_back({Kind::Wait, {}, {}, 0.0f, 1, origin});
    return Add(Kind::Release, Point{{}, {}, true}, origin);
}

InputScript& InputScript::WaitFor(std::string_view path, int frames) {
    const auto origin = Begin("waitfor " + std::string(path));
    // With 0 frames the object must be there at the first check; a negative count is treated the
    // same.
    _steps.push_back({Kind::WaitFor, At(std::string(path)), {}, 0.0f, frames < 0 ? 0 : frames, origin});
    return *this;
}

InputScript& InputScript::Drag(Engine::Vec2 from, Engine::Vec2 to, int steps) {
    return AddDrag(At(from), At(to), steps);
}

InputScript& InputScript::Drag(std::string_view from, std::string_view to, int steps) {
    return AddDrag(At(std::string(from)), At(std::string(to)), steps);
}

// One press, then a wait and a move for each step, then a wait and the release. With 4 steps the
// moves go to 0.25, 0.5, 0.75 and 1 of the way, and if the press falls in frame 10 the release
// falls in frame 15.
InputScript& InputScript::AddDrag(Point from, Point to, int steps) {
    const auto origin = Begin("drag " + Describe(from) + " " + Describe(to));
    // The moves can be worked out now only if both ends are pixels; a path at either end has no
    // position until playback.
    const bool fixed = from.path.empty() && to.path.empty();
    Add(Kind::Press, from, origin);
    // At least one step, so the division below has no zero divisor and the drag has a move.
    const int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        _steps.push_back({Kind::Wait, {}, {}, 0.0f, 1, origin});
        if (fixed) {
            Add(Kind::Move, At(Lerp(from.pixels, to.pixels, t)), origin);
        } else {
            // The fraction above 0 marks this move for dragMove, which uses the end point and the
            // fraction and ignores the first point.
            _steps.push_back({Kind::Move, Point{{}, {}, true}, to, t, 0, origin});
        }
    }
    _steps.push_back({Kind::Wait, {}, {}, 0.0f, 1, origin});
    return Add(Kind::Release, std::move(to), origin);
}

// Reads one step a line and throws std::invalid_argument at the first bad one. Blank and comment
// lines add no step but still count, so the reported numbers match the file.
InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves the text empty, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // The cut is made at the first "#" anywhere in the line, so a path containing one cannot
        // be written in a script.
        if (std::size_t comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            continue;
        }
        // From here Begin labels steps by line; it must be set before any step of this line is
        // added.
        script._parsingLine = lineNumber;
        std::string_view step = words[0];
        // The index of the next unread word. The lambdas below advance it as they consume words,
        // so the order of their calls is the order of values on the line.
        std::size_t at = 1;
        // Two numbers, or one word that is not a number: a path.
        auto point = [&]() -> Point {
            if (at >= words.size()) {
                Fail(lineNumber, "'" + std::string(step) + "' is missing a point (x y, or a path)");
            }
            // The first word decides the form: in "press 100 200" it is a number, so a second must
            // follow, while "press Canvas/Play" takes a single word.
            if (!MaybeNumber(words[at])) {
                return At(std::string(words[at++]));
            }
            if (at + 1 >= words.size()) {
                Fail(lineNumber, "'" + std::string(step) + "' needs two numbers for a point");
            }
            const Engine::Vec2 pixels{Number(words[at], lineNumber), Number(words[at + 1], lineNumber)};
            at += 2;
            return At(pixels);
        };
        auto finish = [&] {
            if (at != words.size()) {
                Fail(lineNumber, "'" + std::string(step) + "' has too many values");
            }
        };
        // The count has to be the last word on the line, so this also catches surplus values and
        // no finish is needed after it.
        auto count = [&](int min) {
            if (at + 1 != words.size()) {
                Fail(lineNumber, "'" + std::string(step) + "' takes one count");
            }
            return Count(words[at++], lineNumber, min);
        };
        if (step == "press" || step == "move" || step == "release" || step == "tap") {
            Point p = point();
            finish();
            if (step == "tap") {
                script.AddTap(std::move(p));
            } else {
                const Kind kind = step == "press" ? Kind::Press : step == "move" ? Kind::Move : Kind::Release;
                const auto origin = script.Begin(std::string(step) + " " + Describe(p));
                script.Add(kind, std::move(p), origin);
            }
        } else if (step == "wait") {
            script.Wait(count(0));
        } else if (step == "waitfor") {
            // A number here means the path was left out, as in "waitfor 30", and is refused rather
            // than taken as a name.
            if (at >= words.size() || MaybeNumber(words[at])) {
                Fail(lineNumber, "'waitfor' needs the path of an object");
            }
            const std::string path(words[at++]);
            const int frames = at < words.size() ? count(0) : DefaultWaitForFrames;
            script.WaitFor(path, frames);
        } else if (step == "touches") {
            script.Touches(count(0));
        } else if (step == "drag") {
            // The points are read one after the other and may differ in form: "drag Canvas/Item 10
            // 20 5" goes from a path to pixels 10, 20 in 5 steps.
            Point from = point();
            Point to = point();
            const int steps = at < words.size() ? count(1) : DefaultDragSteps;
            script.AddDrag(std::move(from), std::move(to), steps);
        } else {
            Fail(lineNumber, "unknown step '" + std::string(step) + "'");
        }
    }
    // Steps added to the returned script by method calls are then labelled by step number, not by
    // the last line read.
    script._parsingLine = 0;
    return script;
}

// The hook works on its own copy of the steps, so the script may be changed or destroyed
// afterwards, and attaching it twice gives two independent playbacks. The runtime is held by
// reference and must outlive the hook.
Engine::HookId InputScript::Attach(Engine::Runtime& runtime, FailureHandler onFailure) const {
    struct Progress {
        std::vector<Step> steps;
        std::vector<std::string> origins;
        FailureHandler onFailure;
        std::size_t next = 0;
        int skip = 0;
        // Frames the current waitfor has waited.
        int waited = 0;
        Engine::Vec2 lastPress;
        // Where the current drag's end last showed.
        std::optional<Engine::Vec2> lastTarget;
        bool failed = false;
    };
    // Kept behind a pointer because the lambda's own captures are constant inside its body, while
    // this state changes from frame to frame.
    auto progress = std::make_shared<Progress>();
    progress->steps = _steps;
    progress->origins = _origins;
    progress->onFailure = std::move(onFailure);
    return runtime.AddHook(Engine::FramePhase::Input, [progress, &runtime](const Engine::FrameClock&) {
        if (progress->failed) {
            return;
        }
        // A wait of 3 met in frame 10 sets skip to 2 and ends that frame; frames 11 and 12 count
        // it down, and steps resume in frame 13.
        if (progress->skip > 0) {
            --progress->skip;
            return;
        }
        // Gives the centre of the object's rectangle, where it is in the current frame.
        auto find = [&](const std::string& path) -> std::optional<Engine::Vec2> {
            if (Engine::GameObject* object = Engine::FindActiveByPath(runtime.ActiveScene(), path)) {
                return object->Rect().WorldPointOf({0.5f, 0.5f});
            }
            return std::nullopt;
        };
        auto fail = [&](const Step& step, const std::string& why) {
            const std::string message = "Input script " + progress->origins[step.origin] + ": " + why;
            Log::Error(message);
            // Set before the handler is called; from then on the hook returns at once and the
            // remaining steps are not played.
            progress->failed = true;
            if (progress->onFailure) {
                progress->onFailure(message);
            }
        };
        auto missing = [&](const std::string& path) {
            return "no active object has the path \"" + path + "\" in the scene \"" + runtime.ActiveScene().Name() + "\"";
        };
        // Returns nothing only after fail has been called, so the caller just has to stop.
        auto resolve = [&](const Point& point, const Step& step) -> std::optional<Engine::Vec2> {
            if (point.lastPress) {
                return progress->lastPress;
            }
            if (point.path.empty()) {
                return point.pixels;
            }
            if (auto found = find(point.path)) {
                return found;
            }
            fail(step, missing(point.path));
            return std::nullopt;
        };
        // A drag's move: towards its end where that shows now, else where it last showed, else
        // just far enough from the press for the drag to begin.
        auto dragMove = [&](const Step& step) -> Engine::Vec2 {
            // Looked up again for each move, so the drag follows an end that moves or appears
            // midway.
            std::optional<Engine::Vec2> target = step.to.path.empty() ? std::optional(step.to.pixels) : find(step.to.path);
            if (target) {
                progress->lastTarget = target;
            } else if (progress->lastTarget) {
                target = progress->lastTarget;
            } else {
                // One more than the threshold: with a threshold of 10 the pointer goes to 11 above
                // the press.
                const float lift = runtime.Input().DragThreshold() + 1.0f;
                return {progress->lastPress.x, progress->lastPress.y + lift};
            }
            // Measured from the press, not from the previous move, so a changed target does not
            // add up errors over the steps.
            return Lerp(progress->lastPress, *target, step.t);
        };
        InputSystem& input = runtime.Input();
        // Steps run back to back within one frame until a wait, an unmet waitfor, a failure or the
        // end of the list.
        while (progress->next < progress->steps.size()) {
            const Step& step = progress->steps[progress->next++];
            if (step.kind == Kind::Wait) {
                progress->skip = step.count - 1;
                return;
            }
            if (step.kind == Kind::Touches) {
                input.SetTouchCount(step.count);
                continue;
            }
            if (step.kind == Kind::WaitFor) {
                if (find(step.from.path)) {
                    progress->waited = 0;
                    continue;
                }
                // With a count of 2, the checks in the first two frames pass the time and the
                // third one fails, so the object gets one check more than the count.
                if (progress->waited >= step.count) {
                    fail(step, missing(step.from.path) + " after " + std::to_string(step.count) + " frames");
                    return;
                }
                ++progress->waited;
                // Steps back to this same waitfor, so the next frame checks it again instead of
                // going on.
                --progress->next;
                return;
            }
            // Only a drag move whose end was left open has a fraction above 0; the other pointer
            // steps resolve their own point.
            const auto position = step.t > 0.0f ? std::optional(dragMove(step)) : resolve(step.from, step);
            if (!position) {
                return;
            }
            switch (step.kind) {
            case Kind::Press:
                // Remembered for the tap's release and the drag's moves. Clearing the last target
                // keeps a new drag from heading for the end of an earlier one.
                progress->lastPress = *position;
                progress->lastTarget.reset();
                input.PointerDown(*position);
                break;
            case Kind::Move: input.PointerMove(*position); break;
            case Kind::Release: input.PointerUp(*position); break;
            // These were dealt with above and do not get here; they are listed so that the switch
            // names each kind.
            case Kind::Touches:
            case Kind::Wait:
            case Kind::WaitFor: break;
            }
        }
    });
}

} // namespace Platform::Input
