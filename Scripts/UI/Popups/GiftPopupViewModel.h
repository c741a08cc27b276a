#pragma once

#include <cstdint>

#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

class GiftPopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    explicit GiftPopupViewModel(std::int32_t gems) : _gems(gems) {}

    // The gems the gift grants.
    std::int32_t Gems() const { return _gems; }

private:
    std::int32_t _gems;
};

} // namespace UI::Popups
