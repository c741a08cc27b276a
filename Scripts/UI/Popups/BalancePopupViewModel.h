#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Scripts/Utils/MVVM/ViewModel.h"

namespace UI::Popups {

class BalancePopupViewModel final : public ::Utils::MVVM::ViewModel {
public:
    BalancePopupViewModel(std::int32_t balance, std::string token) : _balance(balance), _token(std::move(token)) {}

    // The player's gems.
    std::int32_t Balance() const { return _balance; }
    // The session token: carried, never shown nor put into an address.
    const std::string& Token() const { return _token; }

private:
    std::int32_t _balance;
    std::string _token;
};

} // namespace UI::Popups
