#pragma once

#include <memory>

#include "Core/Common.Utils/SmallBlockPool.h"

namespace Platform::Tasks {

// What an object keeps so that work it hands out to run later (a request's answer, a posted
// call, a timer, a task's continuation) can tell that the object is gone: the work holds a
// Watch() and does nothing once it has expired. A watch keeps nothing alive. The token is not
// copied with its owner: a copy would keep the first owner's work running after it was gone.
class LifetimeToken final {
public:
    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) = delete;
    LifetimeToken& operator=(const LifetimeToken&) = delete;

    // Expires when the token ends (with its owner, or by End or Renew).
    std::weak_ptr<void> Watch() const { return _life; }

    // Ends every watch handed out so far; the owner goes on, and later watches live.
    void Renew() { _life = Common::Utils::MakePooled<Mark>(); }
    // Ends every watch handed out so far and every later one.
    void End() { _life.reset(); }

private:
    struct Mark {};
    // From the recycling pool: every task coroutine keeps one.
    std::shared_ptr<Mark> _life = Common::Utils::MakePooled<Mark>();
};

} // namespace Platform::Tasks
