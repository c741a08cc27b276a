#pragma once

#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

// The flying-bonus offer carries nothing: the four bonus popups differ only in their art.
class BonusPopupViewModel final : public ::Utils::MVVM::ViewModel {};

} // namespace UI::Popups
