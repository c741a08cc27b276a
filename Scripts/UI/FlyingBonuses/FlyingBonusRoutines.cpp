// The two routines of one flying bonus, kept apart from the setup's handlers because they are
// coroutines (defined out of line, see Platform/Tasks/Task.h).
#include "Scripts/UI/FlyingBonuses/FlyingBonusesSetup.h"

#include "Platform/Random/EngineRandom.h"
#include "Platform/Tween/SceneTweens.h"
#include "Platform/Tween/TweenTask.h"

namespace UI::FlyingBonuses {

namespace Tween = Platform::Tween;
using Platform::Engine::Ref;
using Platform::Engine::Vec3;
using Platform::Tasks::Task;

Task<void> FlyingBonusesSetup::Rotate(Ref<BonusView> view, std::uint64_t flight) {
    auto token = DestroyCancellationToken();
    auto turn = Tween::RotateTo(view->Rect(), Vec3{0.0f, 0.0f, 360.0f}, 5.0f, Tween::RotateMode::FastBeyond360);
    turn->SetEase(Tween::Ease::Linear);
    turn->SetLoops(2147483647);
    turn->SetLink(Tween::Link(view->GetGameObject().SelfRef()));
    if (Slot* slot = FlightSlot(view, flight); slot != nullptr) {
        slot->turn = turn;
    }
    co_await Tween::AwaitEnd(turn, token);
}

Task<void> FlyingBonusesSetup::Move(Ref<BonusView> view, std::uint64_t flight, Configs::FlyingBonusData record) {
    // A wait that ended as this behaviour went (a leg that ended in the frame its scene was
    // unloaded) resumes the routine after `this` is freed: the token, which outlives it, says so.
    auto token = DestroyCancellationToken();
    std::int32_t crossingsLeft = record.NumOfBouncesToDestroy;
    const float legTime = record.TimeToFLyBetweenSides;
    bool onLeft = Platform::Random::Value() < 0.5f;
    view->Rect().SetPosition((onLeft ? _leftMarker : _rightMarker)->GetRandom());

    // The view leaves the list when its bonus is used: it may then fly another bonus, on a flight
    // of its own, before this routine resumes.
    while (crossingsLeft >= 1) {
        Slot* slot = FlightSlot(view, flight);
        if (slot == nullptr) {
            co_return;
        }
        onLeft = !onLeft;
        const Vec3 target = (onLeft ? _leftMarker : _rightMarker)->GetRandom();
        auto move = Tween::MoveTo(view->Rect(), target, legTime);
        move->SetEase(Tween::Ease::Linear);
        move->SetLink(Tween::Link(view->GetGameObject().SelfRef()));
        slot->move = move;
        co_await Tween::AwaitEnd(move, token);
        if (token.IsCancellationRequested()) {
            co_return;
        }
        --crossingsLeft;
    }
    if (FlightSlot(view, flight) != nullptr) {
        RemoveBonus(view);
    }
}

} // namespace UI::FlyingBonuses
