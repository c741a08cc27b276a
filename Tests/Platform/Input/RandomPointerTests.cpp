/*
 * Plays a seeded pointer against a given screen size and checks the stream of events it yields.
 * Play drives the pointer frame by frame, checks each event as it comes and counts finished
 * gestures; SameEvents then compares two recordings, so that one seed must repeat its stream and
 * the next seed must not.
 */
#include "Platform/Input/RandomPointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Input::RandomPointer;
using Action = RandomPointer::Action;

struct Played {
    std::vector<RandomPointer::Event> events;
    int taps = 0;
    int drags = 0;
};

// A minute of frames at 3000 a second, checked as it goes: every point on the screen, and the
// pointer pressed and released in turn.
Played Play(std::uint32_t seed, Platform::Engine::Vec2 screen) {
    RandomPointer pointer(seed);
    Played played;
    bool down = false;
    int moves = 0;
    for (int frame = 0; frame < 180000; ++frame) {
        const auto event = pointer.NextFrame(screen);
        if (!event) {
            // Frames without an event leave no trace in the recording, so SameEvents compares the
            // order of events, not the frames they fell on.
            continue;
        }
        played.events.push_back(*event);
        EXPECT_GE(event->position.x, 0.0f);
        EXPECT_LE(event->position.x, screen.x);
        EXPECT_GE(event->position.y, 0.0f);
        EXPECT_LE(event->position.y, screen.y);
        switch (event->action) {
        case Action::Press:
            EXPECT_FALSE(down) << "frame " << frame;
            down = true;
            moves = 0;
            break;
        case Action::Move:
            EXPECT_TRUE(down) << "frame " << frame;
            ++moves;
            break;
        case Action::Release:
            EXPECT_TRUE(down) << "frame " << frame;
            down = false;
            // A gesture is sorted only at its release: no move since the press makes it a tap,
            // otherwise a drag. One still held when the frames run out is in events but in neither
            // count.
            ++(moves == 0 ? played.taps : played.drags);
            EXPECT_TRUE(moves == 0 || (moves >= 3 && moves <= 17)) << moves << " moves";
            break;
        }
    }
    return played;
}

bool SameEvents(const Played& a, const Played& b) {
    // Equal sizes make the index valid in both lists below.
    if (a.events.size() != b.events.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.events.size(); ++i) {
        if (a.events[i].action != b.events[i].action || a.events[i].position.x != b.events[i].position.x ||
            a.events[i].position.y != b.events[i].position.y) {
            return false;
        }
    }
    return true;
}

TEST(RandomPointerTest, TapsAndDragsStayOnTheScreenPressAndReleaseInTurnAndFollowTheSeed) {
    for (const Platform::Engine::Vec2 screen : {Platform::Engine::Vec2{1080.0f, 1920.0f}, {800.0f, 1000.0f}}) {
        // Failures inside Play name only the frame; the trace adds the screen's width.
        SCOPED_TRACE(screen.x);
        const Played first = Play(409329, screen);
        // Gestures of 2 to 60 frames: thousands of each kind in a minute.
        EXPECT_GT(first.taps, 1000);
        EXPECT_GT(first.drags, 1000);
        EXPECT_TRUE(SameEvents(first, Play(409329, screen)));
        EXPECT_FALSE(SameEvents(first, Play(409330, screen)));
    }
}

} // namespace
