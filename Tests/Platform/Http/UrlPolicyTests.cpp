#include "Platform/Http/UrlPolicy.h"

#include <gtest/gtest.h>

using namespace Platform::Http;

TEST(UrlPolicyTest, LoopbackHosts) {
    for (const char* host : {"127.0.0.1", "127.255.0.9", "::1", "[::1]", "localhost", "LocalHost"}) {
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    }
    for (const char* host : {"", "128.0.0.1", "127.0.0", "127.0.0.1.5", "127.0.0.256", "127.0.0.-1", "1270.0.0.1",
                             "localhost.example.com", "example.com", "::2", "0.0.0.0"}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

TEST(UrlPolicyTest, PlainHttpOnlyToLoopback) {
    for (const char* url : {"https://example.com/status", "https://10.0.0.1:8443/x", "http://127.0.0.1:8080/status",
                            "http://localhost/", "http://[::1]:9/x", "HTTP://127.0.0.1/"}) {
        EXPECT_TRUE(IsAllowedUrl(url)) << url;
    }
    for (const char* url : {"http://example.com/status", "http://10.0.0.1/", "ftp://127.0.0.1/", "file:///etc/passwd",
                            "status", "", "http://127.0.0.1.example.com/"}) {
        EXPECT_FALSE(IsAllowedUrl(url)) << url;
    }
}

TEST(UrlPolicyTest, BaseUrlMustBeAbsoluteAllowedAndEndInSlash) {
    for (const char* url : {"https://backend.example.com/", "https://backend.example.com/api/v1/",
                            "http://127.0.0.1:5000/"}) {
        EXPECT_EQ(FindBaseUrlProblem(url), std::nullopt) << url;
    }
    for (const char* url : {"https://backend.example.com", "https://backend.example.com/api", "http://example.com/",
                            "backend/", "", "https://user:secret@backend.example.com/", "https://b.example.com/?a=1/",
                            "https://b.example.com/#x/"}) {
        EXPECT_NE(FindBaseUrlProblem(url), std::nullopt) << url;
    }
}
