#pragma once

#include <memory>
#include <ostream>

#include <SDL2/SDL_pixels.h>

#include <gtest/gtest.h>

#include "Platform/Sdl/SdlLibrary.h"

// SDL's colour lives in the global namespace, so its test operators must too.
inline bool operator==(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

inline std::ostream& operator<<(std::ostream& out, SDL_Color c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace Platform::Sdl {

// Keeps SDL started on its offscreen video driver for a test: no display is needed.
class HeadlessSdlTest : public ::testing::Test {
protected:
    HeadlessSdlTest() {
        SdlLibrary::UseHeadlessVideo();
        library = SdlLibrary::Acquire();
    }

    std::shared_ptr<SdlLibrary> library;
};

} // namespace Platform::Sdl
