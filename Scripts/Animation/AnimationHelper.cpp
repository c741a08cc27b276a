/*
 * Runs the box, merge and miner animations as coroutines that await one tween after another. The
 * public methods wrap the caller's references in Refs and hand them to a sequence, which has to
 * look at a Ref again after a wait because the object may have been destroyed meanwhile. The box
 * and merge sequences make that check themselves, while the miner launch relies on a cancellation
 * token. Callbacks run between the steps, on the sequence's own path.
 */
#include "Scripts/Animation/AnimationHelper.h"

#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenTask.h"

namespace Animation {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Ref;
using Platform::Engine::Vec3;
using Platform::Tasks::Task;
namespace Tween = Platform::Tween;

// Calling an empty std::function throws, and the callbacks are optional, so an empty one is
// skipped here.
void Call(const AnimationHelper::Action& action) {
    if (action) {
        action();
    }
}

Task<void> NewBoxSequence(Ref<RectTransform> target, Vec3 from, Vec3 to, Ref<RectTransform> container,
                          AnimationHelper::Action onLand, AnimationHelper::Action onComplete) {
    GameObject& object = target->GetGameObject();
    Ref<GameObject> parent(object.Parent());
    // Remembered separately because an empty parent reference later could mean either no parent at
    // the start or a parent destroyed during the flight. Only a box that began without a parent is
    // put back at the root.
    const bool wasRoot = object.Parent() == nullptr;
    object.SetParent(container ? &container->GetGameObject() : nullptr, true);
    target->SetPosition(from);

    co_await Tween::AwaitEnd(Tween::ScaleTo(*target, Vec3{1.4f, 1.0f, 0.0f}, 0.1f));
    // The target is tested anew after each wait, and again after onLand, since that callback may
    // destroy it too.
    if (target) {
        co_await Tween::AwaitEnd(Tween::ScaleTo(*target, Vec3{1.0f, 1.3f, 0.0f}, 0.1f));
    }
    if (target) {
        auto jump = Tween::JumpTo(*target, to, 200.0f, 1, 0.2f, false);
        jump->SetEase(Tween::Ease::Linear);
        co_await Tween::AwaitEnd(jump);
    }
    if (target) {
        Call(onLand);
    }
    if (target) {
        co_await Tween::AwaitEnd(Tween::ScaleTo(*target, Vec3{1.4f, 1.0f, 0.0f}, 0.1f));
    }
    if (target) {
        co_await Tween::AwaitEnd(Tween::ScaleTo(*target, Vec3{1.0f, 1.0f, 0.0f}, 0.1f));
    }
    if (RectTransform* landed = target.Get(); landed != nullptr) {
        // A parent destroyed meanwhile leaves the box where it is.
        if (GameObject* own = parent.Get(); own != nullptr) {
            landed->GetGameObject().SetParent(own, true);
        } else if (wasRoot) {
            landed->GetGameObject().SetParent(nullptr, true);
        }
    }
    // Stands outside the target checks on purpose of the contract: it is reached with or without a
    // living target.
    Call(onComplete);
}

// getTarget is called without a check and must hold a function, while onRotate may be empty. With
// no target at first, onRotate runs at once instead of after 0.1 s.
Task<void> MergeSequence(AnimationHelper::TargetGetter getTarget, AnimationHelper::Action onRotate) {
    if (Ref<RectTransform> old = getTarget(); old) {
        auto turn = Tween::RotateTo(*old, Vec3{0.0f, 0.0f, 50.0f}, 0.1f);
        turn->SetEase(Tween::Ease::Linear);
        co_await Tween::AwaitEnd(turn);
    }
    Call(onRotate);
    // Asked again because onRotate may have replaced the object. The new one is set to the angle
    // where the old one stopped, so the two halves look like one turn.
    if (Ref<RectTransform> fresh = getTarget(); fresh) {
        fresh->SetRotation(50.0f);
        auto back = Tween::RotateTo(*fresh, Vec3{0.0f, 0.0f, 0.0f}, 0.1f);
        back->SetEase(Tween::Ease::Linear);
        co_await Tween::AwaitEnd(back);
    }
}

// Both setup and from must be alive at the start, as they are used before the first wait. Each
// wait carries the setup's destroy token, so a destroyed setup ends the task there and the lines
// after a wait can use it unchecked.
Task<void> LaunchSequence(Ref<MinerAnimationSetup> setup, Ref<RectTransform> from, Ref<RectTransform> to) {
    auto token = setup->DestroyCancellationToken();
    RectTransform& rect = setup->Rect();
    setup->GetGameObject().SetActive(true);

    rect.SetPosition(from->Position());
    // Without an anchor the miner stays at its starting point for this leg and only turns.
    const Vec3 anchor = setup->Anchor() ? setup->Anchor()->Position() : rect.Position();
    std::vector<Task<void>> towardsAnchor;
    towardsAnchor.push_back(Tween::AwaitEnd(Tween::MoveTo(rect, anchor, 0.2f), token));
    towardsAnchor.push_back(
        Tween::AwaitEnd(Tween::RotateTo(rect, Vec3{0.0f, 0.0f, setup->RotationStart()}, 0.1f), token));
    // Waits for the longer of the two tweens: the turn ends at 0.1 s, the move at 0.2 s.
    co_await Platform::Tasks::WhenAll(std::move(towardsAnchor));

    // `to` may have gone meanwhile; the miner then ends where it is.
    const Vec3 end = to ? to->Position() : setup->Rect().Position();
    auto move = Tween::MoveTo(setup->Rect(), end, 0.5f);
    move->SetEase(Tween::Ease::InCirc);
    // The turn outlasts the 0.5 s move by 0.1 s, so this leg takes 0.6 s and the miner is hidden
    // only after its last rotation.
    auto turn = Tween::RotateTo(setup->Rect(), Vec3{0.0f, 0.0f, setup->RotationEnd()}, 0.6f);
    turn->SetEase(Tween::Ease::InSine);
    std::vector<Task<void>> towardsEnd;
    towardsEnd.push_back(Tween::AwaitEnd(move, token));
    towardsEnd.push_back(Tween::AwaitEnd(turn, token));
    co_await Platform::Tasks::WhenAll(std::move(towardsEnd));

    setup->GetGameObject().SetActive(false);
}

Task<void> MaxLevelSequence(Ref<MinerAnimationSetup> left, Ref<MinerAnimationSetup> right, Ref<RectTransform> from,
                            Ref<RectTransform> to, AnimationHelper::Action onComplete) {
    // Both launches are collected before the wait so that they overlap; awaiting them one by one
    // would double the 0.8 s.
    std::vector<Task<void>> launches;
    launches.push_back(AnimationHelper::LaunchMiner(*left, *from, *to));
    launches.push_back(AnimationHelper::LaunchMiner(*right, *from, *to));
    co_await Platform::Tasks::WhenAll(std::move(launches));
    Call(onComplete);
}

} // namespace

void AnimationHelper::AnimateNewBox(RectTransform& target, Vec3 from, Vec3 to, RectTransform& container,
                                    Action onLand, Action onComplete) {
    // The sequence outlives this call, so it takes Refs and moved callbacks by value instead of
    // the caller's references.
    NewBoxSequence(Ref<RectTransform>(target), from, to, Ref<RectTransform>(container), std::move(onLand),
                   std::move(onComplete))
        .Forget();
}

void AnimationHelper::AnimateMerge(TargetGetter getTarget, Action onRotate) {
    MergeSequence(std::move(getTarget), std::move(onRotate)).Forget();
}

void AnimationHelper::AnimateMaxLevelIncreased(MinerAnimationSetup& minerLeft, MinerAnimationSetup& minerRight,
                                               RectTransform& from, RectTransform& to, Action onComplete) {
    MaxLevelSequence(Ref<MinerAnimationSetup>(minerLeft), Ref<MinerAnimationSetup>(minerRight),
                     Ref<RectTransform>(from), Ref<RectTransform>(to), std::move(onComplete))
        .Forget();
}

Task<void> AnimationHelper::LaunchMiner(MinerAnimationSetup& minerAnimationSetup, RectTransform& from,
                                        RectTransform& to) {
    return LaunchSequence(Ref<MinerAnimationSetup>(minerAnimationSetup), Ref<RectTransform>(from),
                          Ref<RectTransform>(to));
}

} // namespace Animation
