#include "Platform/Http/UrlMask.h"

#include <gtest/gtest.h>

using namespace Platform::Http;

TEST(UrlMaskTest, MasksTheTokenSegmentAndEveryDeviceId) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"status", "status"},
        {"version", "version"},
        {"game/abc123/getState", "game/***/getState"},
        {"game/a%2Fb%3Fc/buyMiner", "game/***/buyMiner"},
        {"purchase/tok/purchase", "purchase/***/purchase"},
        {"purchase/tok/subscription", "purchase/***/subscription"},
        {"game/tok", "game/***"},
        {"user/login?deviceId=dev-1", "user/login?deviceId=***"},
        {"user/login?deviceId=a%26b%3Dc&x=1", "user/login?deviceId=***&x=1"},
        {"user/login?x=1&deviceId=d#frag", "user/login?x=1&deviceId=***#frag"},
        {"user/registerEmail", "user/registerEmail"},
        // Only a leading "game/" is the token's place.
        {"user/game/abc", "user/game/abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaskCredentials(c.path), c.logged) << c.path;
    }
}
