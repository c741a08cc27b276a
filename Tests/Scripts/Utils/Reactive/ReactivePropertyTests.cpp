/*
 * Checks when ReactiveProperty notifies and how it compares values: Set is expected to call
 * subscribers only if the new value differs from the held one. Received collects delivered values,
 * while ExpectNotifications runs tables of held and next values through fresh properties and
 * counts the calls. The last tests pin the order inside Set, where the value is stored before
 * subscribers run, which matters when one throws or sets the property again.
 */
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

using Common::Utils::Callback;
using Common::Utils::DisposablePtr;
using Utils::Reactive::IReactiveProperty;
using Utils::Reactive::ReactiveProperty;

namespace {

struct FieldSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const FieldSize&) const = default;
};

enum class Currency { Money, Gems };

// Without members or an equality operator, two pictures can be told apart only by address.
struct Picture {};

// Records what a property's subscriber receives.
template <typename T>
struct Received {
    std::vector<T> values;
    // The callback captures this, so the object must stay in place and alive for as long as the
    // property may call it.
    Callback<T> Recorder() {
        return Callback<T>([this](const T& v) { values.push_back(v); });
    }
};

TEST(ReactivePropertyTest, StartsAtTheDefaultAndNotifiesOnlyOnChange) {
    ReactiveProperty<bool> flag;
    Received<bool> received;
    flag.Subscribe(received.Recorder());
    EXPECT_FALSE(flag.Value());

    flag.Set(false);
    flag.Set(true);
    flag.Set(true);
    // Of three Sets only one notifies: false equals the default, and the second true equals the
    // value already held.
    EXPECT_EQ(received.values, (std::vector<bool>{true}));
    EXPECT_TRUE(flag.Value());
}

TEST(ReactivePropertyTest, BindCallsAtOnceThenOnChangesWhileSubscribeWaits) {
    ReactiveProperty<int> value;
    value.Set(5);
    Received<int> bound;
    Received<int> subscribed;
    IReactiveProperty<int>& readSide = value;
    DisposablePtr handle = readSide.Bind(bound.Recorder());
    value.Subscribe(subscribed.Recorder());
    EXPECT_EQ(bound.values, (std::vector<int>{5}));
    EXPECT_TRUE(subscribed.values.empty());

    // Equal to the held value, so neither recorder gains an entry; only the 6 reaches both.
    value.Set(5);
    value.Set(6);
    EXPECT_EQ(bound.values, (std::vector<int>{5, 6}));
    EXPECT_EQ(subscribed.values, (std::vector<int>{6}));

    handle->Dispose();
    value.Set(7);
    EXPECT_EQ(bound.values, (std::vector<int>{5, 6}));
}

TEST(ReactivePropertyTest, BindWithAMissingCallbackCallsNothingAndStillReturnsAHandle) {
    ReactiveProperty<int> value;
    DisposablePtr handle = value.Bind(nullptr);
    ASSERT_NE(handle, nullptr);
    handle->Dispose();
    value.Set(1);
}

// Whether setting `next` on a property holding `held` notifies.
template <typename T>
struct EqualityCase {
    T held;
    T next;
    bool notifies;
};

template <typename T>
void ExpectNotifications(const std::vector<EqualityCase<T>>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ReactiveProperty<T> property;
        // Set before subscribing, so a notification caused by moving from the default to the held
        // value is not counted.
        property.Set(cases[i].held);
        int calls = 0;
        property.Subscribe([&](const T&) { ++calls; });
        property.Set(cases[i].next);
        EXPECT_EQ(calls, cases[i].notifies ? 1 : 0) << "case " << i;
    }
}

TEST(ReactivePropertyTest, FloatingPointEqualityTreatsNaNAsEqualAndZeroSignsAlike) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Plain == would report NaN as changed on each Set, and a bitwise comparison would tell 0.0
    // from -0.0; these rows rule out both. The last row shows there is no tolerance: 1e-15 exceeds
    // the spacing of doubles near 1.0, so the values differ.
    ExpectNotifications<double>({
        {nan, nan, false},
        {nan, -nan, false},
        {0.0, -0.0, false},
        {-0.0, 0.0, false},
        {nan, 0.0, true},
        {0.0, nan, true},
        {1.0, 1.0 + 1e-15, true},
    });
    const float nanf = std::numeric_limits<float>::quiet_NaN();
    ExpectNotifications<float>({
        {nanf, nanf, false},
        {0.0f, -0.0f, false},
        {1.0f, 2.0f, true},
    });
}

TEST(ReactivePropertyTest, RecordsAndEnumerationsCompareByValue) {
    ExpectNotifications<FieldSize>({
        {{3, 4}, {3, 4}, false},
        {{3, 4}, {4, 3}, true},
        {{3, 4}, {3, 5}, true},
    });
    ExpectNotifications<Currency>({
        {Currency::Money, Currency::Money, false},
        {Currency::Money, Currency::Gems, true},
    });
}

TEST(ReactivePropertyTest, ReferencesCompareByObjectIdentity) {
    auto picture = std::make_shared<Picture>();
    auto other = std::make_shared<Picture>();
    // Two separately made pictures notify although they have no contents to differ in, and null
    // counts as equal to null.
    ExpectNotifications<std::shared_ptr<Picture>>({
        {nullptr, nullptr, false},
        {nullptr, picture, true},
        {picture, picture, false},
        {picture, other, true},
        {picture, nullptr, true},
    });
}

TEST(ReactivePropertyTest, ASubscriberExceptionReachesTheCallerAfterTheValueIsStored) {
    ReactiveProperty<int> value;
    int later = 0;
    value.Subscribe([](const int&) { throw std::runtime_error("subscriber failed"); });
    value.Subscribe([&](const int&) { ++later; });
    EXPECT_THROW(value.Set(3), std::runtime_error);
    EXPECT_EQ(value.Value(), 3);
    // The exception ends the round, so the second subscriber is never called, although the value
    // is already stored.
    EXPECT_EQ(later, 0);
}

TEST(ReactivePropertyTest, EverySubscriberReceivesTheValueOfItsOwnSet) {
    ReactiveProperty<int> value;
    std::vector<int> second;
    value.Subscribe([&](const int& v) {
        // The guard ends the recursion: the nested call arrives with 2 and sets nothing.
        if (v == 1) {
            value.Set(2);
        }
    });
    value.Subscribe([&](const int& v) { second.push_back(v); });
    value.Set(1);
    EXPECT_EQ(value.Value(), 2);
    // The nested Set(2) finishes its whole round before the outer round goes on to this subscriber
    // with 1. The last value received can therefore be older than Value(), which is 2 here.
    EXPECT_EQ(second, (std::vector<int>{2, 1}));
}

} // namespace
