/*
 * Holds the data of one mission: id, text and total are fixed at construction, and SetProgress
 * changes the count that views follow through Value.
 */
#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"
#include "Scripts/Utils/Reactive/IReactiveProperty.h"
#include "Scripts/Utils/Reactive/ReactiveProperty.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UI::Missions {

// One mission of the list: its finished text, the count needed and the current count.
class MissionViewModel final : public ::Utils::MVVM::ViewModel {
public:
    MissionViewModel(std::string id, std::string description, std::int32_t total)
        : _id(std::move(id)), _description(std::move(description)), _total(total) {}

    const std::string& Id() const { return _id; }
    const std::string& Description() const { return _description; }
    std::int32_t Total() const { return _total; }
    ::Utils::Reactive::IReactiveProperty<std::int32_t>& Value() { return _value; }

    // Takes the count as given, without limiting it to the total; MissionView clamps its bar
    // itself.
    void SetProgress(std::int32_t value) { _value.Set(value); }

private:
    std::string _id;
    std::string _description;
    // The count from which MissionView offers collecting; zero means complete from the start.
    std::int32_t _total;
    ::Utils::Reactive::ReactiveProperty<std::int32_t> _value;
};

} // namespace UI::Missions
