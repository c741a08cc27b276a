/*
 * Checks Callback as a function object that can be compared. A member callback is identified by
 * its target and method and a free function by its pointer, so one built anew equals an earlier
 * one, while a wrapped lambda equals only copies of its own callback.
 */
#include "Core/Common.Utils/Callback.h"

#include <gtest/gtest.h>

#include <string>

using Common::Utils::Callback;

namespace {

// OnValue and OnOther share a signature, so two callbacks on one target can differ by method
// alone.
struct Listener {
    int calls = 0;
    std::string last;
    void OnValue(const std::string& value) {
        ++calls;
        last = value;
    }
    void OnOther(const std::string&) {}
    void OnCount(int) const {}
};

void FreeFunction(const std::string&) {}
void OtherFreeFunction(const std::string&) {}

} // namespace

TEST(CallbackTest, SameTargetAndMethodAreEqualWhenMadeAnew) {
    Listener a;
    Listener b;
    Callback<std::string> first{&a, &Listener::OnValue};
    Callback<std::string> again{&a, &Listener::OnValue};
    EXPECT_EQ(first, again);
    EXPECT_NE(first, (Callback<std::string>{&b, &Listener::OnValue}));
    EXPECT_NE(first, (Callback<std::string>{&a, &Listener::OnOther}));
}

TEST(CallbackTest, InvokesTheMemberOnItsTarget) {
    Listener a;
    Callback<std::string> callback{&a, &Listener::OnValue};
    callback("x");
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.last, "x");
}

TEST(CallbackTest, ConstMembersAndFreeFunctions) {
    Listener a;
    EXPECT_EQ((Callback<int>{&a, &Listener::OnCount}), (Callback<int>{&a, &Listener::OnCount}));
    EXPECT_EQ(Callback<std::string>{&FreeFunction}, Callback<std::string>{&FreeFunction});
    EXPECT_NE(Callback<std::string>{&FreeFunction}, Callback<std::string>{&OtherFreeFunction});
}

TEST(CallbackTest, LambdaEqualsOnlyItsOwnCopies) {
    int calls = 0;
    auto lambda = [&calls](const std::string&) { ++calls; };
    Callback<std::string> one{lambda};
    Callback<std::string> copy = one;
    // Wrapping the same lambda again makes a new identity, so code that looks a lambda up by
    // equality has to keep the first callback or a copy of it.
    Callback<std::string> other{lambda};
    EXPECT_EQ(one, copy);
    EXPECT_NE(one, other);
    copy("a");
    EXPECT_EQ(calls, 1);
}

TEST(CallbackTest, MissingCallbacks) {
    Callback<std::string> missing;
    Callback<std::string> fromNull{nullptr};
    Listener* nobody = nullptr;
    // A null target makes the whole callback empty, even with a valid method.
    Callback<std::string> noTarget{nobody, &Listener::OnValue};
    EXPECT_FALSE(missing);
    EXPECT_FALSE(noTarget);
    EXPECT_EQ(missing, fromNull);
    Listener a;
    EXPECT_NE(missing, (Callback<std::string>{&a, &Listener::OnValue}));
}

namespace {
struct Base {
    int calls = 0;
    void OnBase(const int&) { ++calls; }
};
struct Derived : Base {};
} // namespace

TEST(CallbackTest, CopiesOfALambdaCallOneCallableAndAMemberOfABaseCallsTheDerivedTarget) {
    int total = 0;
    // Callback copies share this one lambda and its count: counting(1) makes it 1, then copy(2)
    // makes it 3. Had each copy its own lambda, total would end at 2.
    Callback<int> counting{[count = 0, &total](const int& step) mutable {
        count += step;
        total = count;
    }};
    Callback<int> copy = counting;
    counting(1);
    copy(2);
    EXPECT_EQ(total, 3);
    Derived derived;
    Callback<int> member{&derived, &Base::OnBase};
    Callback<int> memberCopy = member;
    memberCopy(0);
    member(0);
    EXPECT_EQ(derived.calls, 2);
    EXPECT_EQ(member, (Callback<int>{&derived, &Base::OnBase}));
}
