#include "Platform/Input/InputScript.h"

#include <charconv>
#include <cstdlib>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Platform/Engine/Runtime.h"
#include "Platform/Input/InputSystem.h"

namespace Platform::Input {

namespace {

constexpr int MaxCount = 1000000;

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

float Number(std::string_view word, int line) {
    // std::from_chars for floats is missing in some standard libraries; strtof on a copy is enough.
    std::string copy(word);
    char* end = nullptr;
    float value = std::strtof(copy.c_str(), &end);
    if (end == copy.c_str() || *end != '\0' || !std::isfinite(value)) {
        Fail(line, "'" + copy + "' is not a number");
    }
    return value;
}

int Count(std::string_view word, int line, int min) {
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > MaxCount) {
        Fail(line, "'" + std::string(word) + "' is not a count from " + std::to_string(min) + " to " +
                       std::to_string(MaxCount));
    }
    return value;
}

} // namespace

InputScript& InputScript::Press(Engine::Vec2 position) {
    _steps.push_back({Kind::Press, position});
    return *this;
}

InputScript& InputScript::Move(Engine::Vec2 position) {
    _steps.push_back({Kind::Move, position});
    return *this;
}

InputScript& InputScript::Release(Engine::Vec2 position) {
    _steps.push_back({Kind::Release, position});
    return *this;
}

InputScript& InputScript::Touches(int count) {
    _steps.push_back({Kind::Touches, {}, count < 0 ? 0 : count});
    return *this;
}

InputScript& InputScript::Wait(int frames) {
    if (frames > 0) {
        _steps.push_back({Kind::Wait, {}, frames});
    }
    return *this;
}

InputScript& InputScript::Tap(Engine::Vec2 position) { return Press(position).Wait(1).Release(position); }

InputScript& InputScript::Drag(Engine::Vec2 from, Engine::Vec2 to, int steps) {
    Press(from);
    int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(count);
        Wait(1).Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return Wait(1).Release(to);
}

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (std::size_t comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) {
            continue;
        }
        std::string_view step = words[0];
        auto expect = [&](std::size_t arguments) {
            if (words.size() != arguments + 1) {
                Fail(lineNumber, "'" + std::string(step) + "' takes " + std::to_string(arguments) + " values");
            }
        };
        auto point = [&](std::size_t at) {
            return Engine::Vec2{Number(words[at], lineNumber), Number(words[at + 1], lineNumber)};
        };
        if (step == "press" || step == "move" || step == "release" || step == "tap") {
            expect(2);
            Engine::Vec2 p = point(1);
            if (step == "press") {
                script.Press(p);
            } else if (step == "move") {
                script.Move(p);
            } else if (step == "release") {
                script.Release(p);
            } else {
                script.Tap(p);
            }
        } else if (step == "wait") {
            expect(1);
            script.Wait(Count(words[1], lineNumber, 0));
        } else if (step == "touches") {
            expect(1);
            script.Touches(Count(words[1], lineNumber, 0));
        } else if (step == "drag") {
            expect(5);
            script.Drag(point(1), point(3), Count(words[5], lineNumber, 1));
        } else {
            Fail(lineNumber, "unknown step '" + std::string(step) + "'");
        }
    }
    return script;
}

Engine::HookId InputScript::Attach(Engine::Runtime& runtime) const {
    struct Progress {
        std::vector<Step> steps;
        std::size_t next = 0;
        int skip = 0;
    };
    auto progress = std::make_shared<Progress>();
    progress->steps = _steps;
    return runtime.AddHook(Engine::FramePhase::Input, [progress, &runtime](const Engine::FrameClock&) {
        if (progress->skip > 0) {
            --progress->skip;
            return;
        }
        InputSystem& input = runtime.Input();
        while (progress->next < progress->steps.size()) {
            const Step& step = progress->steps[progress->next++];
            switch (step.kind) {
            case Kind::Press: input.PointerDown(step.position); break;
            case Kind::Move: input.PointerMove(step.position); break;
            case Kind::Release: input.PointerUp(step.position); break;
            case Kind::Touches: input.SetTouchCount(step.count); break;
            case Kind::Wait: progress->skip = step.count - 1; return;
            }
        }
    });
}

} // namespace Platform::Input
