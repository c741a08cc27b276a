/*
 * Describes the field after a relocation by its width, height and powered slots, and derives the
 * slot count from the first two.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Core/Orvel.Core.State/Events/Base/GameEvent.h"

namespace Orvel::Core::State::Events {

// The field's new size in slots and its powered slots.
class RelocateEvent final : public Base::GameEvent {
public:
    RelocateEvent(const std::string& player, std::int32_t width, std::int32_t height, std::int32_t powered)
        : GameEvent(player), _width(width), _height(height), _powered(powered) {}

    Base::GameEventType Type() const override { return Base::GameEventType::Relocate; }
    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    std::int32_t Powered() const { return _powered; }
    // A field of 4 by 3 gives 12. The product is taken unsigned, because signed overflow is
    // undefined, while 65536 by 65536 here wraps to 0.
    std::int32_t Total() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(_width) * static_cast<std::uint32_t>(_height));
    }

private:
    std::int32_t _width;
    std::int32_t _height;
    std::int32_t _powered;
};

} // namespace Orvel::Core::State::Events
