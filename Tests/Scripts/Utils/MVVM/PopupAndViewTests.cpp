/*
 * Covers the lifetime of bindings: a carrier that owns disposable handles, a popup that is such a
 * carrier for its view model, and button subscriptions that end with their handles. Showing a
 * popup creates it once, binds it and activates its object; hiding it disposes what was bound. The
 * tests follow this through journals that handles and callbacks write to, so both the order and
 * the number of calls count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Runtime.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/Button.h"
#include "Scripts/Utils/MVVM/DisposableCarrier.h"
#include "Scripts/Utils/MVVM/MVVMExtensions.h"
#include "Scripts/Utils/MVVM/Popup.h"
#include "Scripts/Utils/Reactive/ReactiveExtensions.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

using namespace Utils::MVVM;
using Common::Utils::DisposablePtr;
using Common::Utils::IDisposable;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes its name to the journal at each Dispose, so repeated disposals show up as repeated names.
// It holds the journal by reference, so the journal has to outlive the handle's last Dispose.
class CountingHandle : public IDisposable {
public:
    explicit CountingHandle(std::vector<std::string>& journal, std::string name, bool throws = false)
        : _journal(journal), _name(std::move(name)), _throws(throws) {}
    void Dispose() override {
        // Recorded before the throw, so that a failing disposal is visible in the journal as well.
        _journal.push_back(_name);
        if (_throws) {
            throw std::runtime_error("dispose failed");
        }
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
    bool _throws;
};

TEST(DisposableCarrierTest, DisposesInOrderOnceAndCanBeRefilled) {
    std::vector<std::string> journal;
    DisposableCarrier carrier;
    // Disposing an empty carrier is allowed and does nothing.
    carrier.Dispose();
    EXPECT_THAT(journal, IsEmpty());
    MVVMExtensions::AddTo(std::make_shared<CountingHandle>(journal, "a"), carrier);
    MVVMExtensions::AddTo(std::make_shared<CountingHandle>(journal, "b"), carrier);
    carrier.Dispose();
    // The first Dispose emptied the list, so this one finds nothing and the journal keeps one
    // entry per handle.
    carrier.Dispose();
    EXPECT_THAT(journal, ElementsAre("a", "b"));
    carrier.Add(std::make_shared<CountingHandle>(journal, "c"));
    carrier.Dispose();
    EXPECT_THAT(journal, ElementsAre("a", "b", "c"));
}

// The list is cleared only after all handles were disposed. An exception from the second one
// leaves all three in place, and c is not reached.
TEST(DisposableCarrierTest, AThrowingHandleStopsTheDisposeAndKeepsTheList) {
    std::vector<std::string> journal;
    DisposableCarrier carrier;
    carrier.Add(std::make_shared<CountingHandle>(journal, "a"));
    carrier.Add(std::make_shared<CountingHandle>(journal, "bad", true));
    carrier.Add(std::make_shared<CountingHandle>(journal, "c"));
    EXPECT_THROW(carrier.Dispose(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("a", "bad"));
    EXPECT_EQ(carrier.Count(), 3u);
    // The retry starts from the beginning, so a is disposed a second time: handles in a carrier
    // have to tolerate that if a later one can throw.
    EXPECT_THROW(carrier.Dispose(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("a", "bad", "a", "bad"));
}

// Calls back into the carrier that is disposing it, which would change the list during the walk
// over it.
class AddingHandle : public IDisposable {
public:
    explicit AddingHandle(DisposableCarrier& carrier) : _carrier(carrier) {}
    void Dispose() override { _carrier.Add(nullptr); }

private:
    DisposableCarrier& _carrier;
};

TEST(DisposableCarrierTest, AddingWhileDisposingFailsInsteadOfCorruptingTheList) {
    DisposableCarrier carrier;
    carrier.Add(std::make_shared<AddingHandle>(carrier));
    // The error raised by the nested Add passes through the handle's Dispose and out of the
    // carrier's.
    EXPECT_THROW(carrier.Dispose(), std::logic_error);
}

struct CounterViewModel : ViewModel {
    Utils::Reactive::ReactiveProperty<int> value;
};

// Records creation, bindings and received values in public fields. Close gives the tests a way to
// trigger Hide.
class CounterPopup : public Popup<CounterViewModel> {
public:
    std::vector<int> seen;
    int created = 0;
    int bound = 0;
    // Holds -1 until the first binding, so "not bound yet" differs from "bound before Create",
    // which would give 0.
    int createdBeforeFirstBind = -1;
    void Close() { Hide(); }

protected:
    void Create() override { ++created; }
    void BindInner(const std::shared_ptr<CounterViewModel>& vm) override {
        if (++bound == 1) {
            createdBeforeFirstBind = created;
        }
        // Handing the subscription to the popup itself is what makes hiding or destroying the
        // popup end it.
        MVVMExtensions::AddTo(vm->value.Subscribe([this](const int& v) { seen.push_back(v); }), *this);
    }
};

class PopupTest : public ::testing::Test {
protected:
    PopupTest() { Platform::Log::SetConsoleEnabled(false); }
    ~PopupTest() override { Platform::Log::SetConsoleEnabled(true); }

    // What a presenter does when it shows the popup.
    void ShowAsPresenter(std::shared_ptr<CounterViewModel> vm) {
        popup.Show(std::move(vm));
        // The close subscription is stored in the popup too, so it ends with the bindings at each
        // hide and has to be made again after each showing.
        MVVMExtensions::AddTo(popup.CloseEvent().Subscribe([this](IPopup<CounterViewModel>* const& closed) {
            closes.push_back(closed);
        }),
                              popup);
    }

    // The order of these members matters: the object is created in this runtime's scene, and the
    // popup is added to that object.
    Platform::Engine::Runtime runtime;
    // Popups start inactive in their scene.
    Platform::Engine::GameObject& object = [this]() -> Platform::Engine::GameObject& {
        auto& made = runtime.ActiveScene().CreateRoot("popup");
        // Switched off before the component is added, so the popup is not woken until a showing
        // activates the object.
        made.SetActive(false);
        return made;
    }();
    CounterPopup& popup = object.AddComponent<CounterPopup>();
    std::vector<IPopup<CounterViewModel>*> closes;
    std::shared_ptr<CounterViewModel> vm = std::make_shared<CounterViewModel>();
};

TEST_F(PopupTest, CreateRunsOnceAtTheFirstShowingBeforeTheBinding) {
    EXPECT_EQ(popup.created, 0);
    ShowAsPresenter(vm);
    // Ends the first showing without a close event, so that the second one starts unbound.
    popup.HideForce();
    ShowAsPresenter(vm);
    EXPECT_EQ(popup.created, 1);
    EXPECT_EQ(popup.createdBeforeFirstBind, 1);
    EXPECT_EQ(popup.bound, 2);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(popup.ViewModel(), vm);
}

TEST_F(PopupTest, HideAnnouncesOnceThenUnbinds) {
    ShowAsPresenter(vm);
    vm->value.Set(1);
    popup.Close();
    EXPECT_FALSE(object.ActiveSelf());
    ASSERT_EQ(closes.size(), 1u);
    // The event carries the interface pointer, so the popup is converted to that type for the
    // comparison.
    EXPECT_EQ(closes[0], static_cast<IPopup<CounterViewModel>*>(&popup));
    // The binding ended with the hide, so 2 does not arrive. The list holds just 1, which also
    // shows that subscribing does not deliver the current value.
    vm->value.Set(2);
    EXPECT_THAT(popup.seen, ElementsAre(1));
    // The presenter's subscription ended with the first hide.
    popup.Close();
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(PopupTest, HideForceUnbindsWithoutAClose) {
    ShowAsPresenter(vm);
    popup.HideForce();
    vm->value.Set(3);
    // No close is announced, though the subscription for it existed when HideForce ran.
    EXPECT_THAT(closes, IsEmpty());
    EXPECT_THAT(popup.seen, IsEmpty());
    EXPECT_FALSE(object.ActiveSelf());
}

// Show does not drop earlier bindings. Without a hide in between, two subscriptions exist and the
// one change to 4 is received twice.
TEST_F(PopupTest, ShowingTwiceBindsTwice) {
    popup.Show(vm);
    popup.Show(vm);
    vm->value.Set(4);
    EXPECT_THAT(popup.seen, ElementsAre(4, 4));
}

TEST_F(PopupTest, DestroyingTheObjectDisposesTheViewsBindingsOnly) {
    std::vector<std::string> journal;
    ShowAsPresenter(vm);
    // Added to the view model, not to the popup, so it must survive the popup's destruction.
    vm->Add(std::make_shared<CountingHandle>(journal, "vm handle"));
    // The popup and object references are dangling after this line; the test goes on with the view
    // model alone.
    runtime.DestroyImmediate(object);
    vm->value.Set(5);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(vm->value.Value(), 5);
    // The view model's own handles are released only when it is disposed itself.
    vm->Dispose();
    EXPECT_THAT(journal, ElementsAre("vm handle"));
}

TEST_F(PopupTest, AViewDestroyedBeforeItWokeStillDropsItsBindings) {
    std::vector<std::string> journal;
    // Bind is used instead of Show because Show would activate the object.
    popup.Bind(vm);  // bound while inactive: never woken
    MVVMExtensions::AddTo(std::make_shared<CountingHandle>(journal, "popup handle"), popup);
    runtime.DestroyImmediate(object);
    EXPECT_THAT(journal, ElementsAre("popup handle"));
    // Had the binding survived, this would write into the destroyed popup: the sanitizer run
    // catches that.
    vm->value.Set(6);
}

TEST(ReactiveExtensionsTest, EachAdaptionAddsAListenerAndDisposingDetachesOnlyItsCallback) {
    Platform::Engine::Runtime runtime;
    auto& button = runtime.ActiveScene().CreateRoot("button").AddComponent<Platform::UI::Button>();
    std::vector<std::string> journal;
    DisposablePtr first = Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] { journal.push_back("first"); });
    DisposablePtr second = Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] { journal.push_back("second"); });
    EXPECT_EQ(button.ListenerCount(), 2u);
    button.Click();
    // Disposes the callback but keeps the handle, so the next click reaches only the second
    // callback.
    first->Dispose();
    button.Click();
    EXPECT_THAT(journal, ElementsAre("first", "second", "second"));
    // Still 2: the listener of a disposed subscription stays on the button as long as its handle
    // is held.
    EXPECT_EQ(button.ListenerCount(), 2u);

    // A popup adapts its button anew at every showing and lets the handle go when it hides: the
    // button keeps the listeners of the live handles only.
    first.reset();
    // The returned handle is dropped at once, so each listener goes before the next is added and
    // "gone" is not written.
    for (int showing = 0; showing < 100; ++showing) {
        Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] { journal.push_back("gone"); });
    }
    DisposablePtr third = Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] { journal.push_back("third"); });
    // The live handles are second and third. Listeners left behind by the loop would push the
    // count past 100.
    EXPECT_EQ(button.ListenerCount(), 2u);
    journal.clear();
    button.Click();
    EXPECT_THAT(journal, ElementsAre("second", "third"));
}

// A popup's button that shows the popup again adapts the same button from inside its click, after
// the showing before let its handles go. The running click keeps its place in the list.
TEST(ReactiveExtensionsTest, AnAdaptionMadeDuringAClickWaitsForTheNextClick) {
    Platform::Engine::Runtime runtime;
    auto& button = runtime.ActiveScene().CreateRoot("button").AddComponent<Platform::UI::Button>();
    std::vector<std::string> journal;
    // Declared before the first subscription because its callback captures them by reference and
    // uses them during the click.
    DisposablePtr second;
    DisposablePtr third;
    DisposablePtr again;
    DisposablePtr first = Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] {
        journal.push_back("first");
        // Lets the rearrangement happen once; later clicks only record "first".
        if (again) {
            return;
        }
        // Both entries stand behind the running callback in the button's list, so they are removed
        // while the click is still walking it.
        for (DisposablePtr* gone : {&second, &third}) {
            (*gone)->Dispose();
            gone->reset();
        }
        // Takes the new subscription while the list is two entries shorter than when the click
        // began.
        again = Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] { journal.push_back("again"); });
    });
    second = Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] { journal.push_back("second"); });
    third = Utils::Reactive::ReactiveExtensions::Subscribe(button, [&] { journal.push_back("third"); });
    button.Click();
    // The removed callbacks are not called although the click had not reached them yet, and the
    // new one is not called either.
    EXPECT_THAT(journal, ElementsAre("first"));
    journal.clear();
    button.Click();
    // The next click runs the surviving callback first and then the one added during the click
    // before.
    EXPECT_THAT(journal, ElementsAre("first", "again"));
}

} // namespace
