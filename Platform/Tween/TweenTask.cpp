#include "Platform/Tween/TweenTask.h"

#include <memory>

#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform::Tween {
namespace {

struct Await {
    Tasks::TaskCompletionSource<void> source;
    Common::Utils::DisposablePtr endSubscription;
    Tasks::CancellationRegistration cancellation;
    bool cancelling = false;
};

} // namespace

Tasks::Task<void> AwaitEnd(const TweenPtr& tween, Tasks::CancellationToken token) {
    auto await = Common::Utils::MakePooled<Await>();
    auto task = await->source.GetTask();
    if (token.IsCancellationRequested()) {
        if (tween) {
            tween->Kill(false);
        }
        await->source.TrySetCanceled();
        return task;
    }
    if (!tween || !tween->IsActive()) {
        await->source.TrySetResult();
        return task;
    }
    std::weak_ptr<Await> weakAwait = await;
    std::weak_ptr<Tween> weakTween = tween;
    // The await lives as long as the tween's end listener holds it.
    await->endSubscription = tween->SubscribeEnd([await](TweenEnd) {
        if (!await->cancelling) {
            await->cancellation.Dispose();
        }
        await->source.TrySetResult();
    });
    if (token.CanBeCanceled()) {
        await->cancellation = token.Register([weakAwait, weakTween] {
            auto current = weakAwait.lock();
            if (!current) {
                return;
            }
            // Cancelled first, so that the kill's end notice finds the task already over; the
            // registration is not touched from inside its own callback.
            current->cancelling = true;
            current->source.TrySetCanceled();
            if (auto running = weakTween.lock()) {
                running->Kill(false);
            }
        });
    }
    return task;
}

} // namespace Platform::Tween
