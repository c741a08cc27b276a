#pragma once

#include <cstdint>

namespace UI::Popups {

// The e-mail popup's views.
enum class EmailState : std::int32_t { Registration = 0, Login = 1, Logged = 2 };

// The two steps of the registration view.
enum class RegistrationStep : std::int32_t { Email = 0, Password = 1 };

} // namespace UI::Popups
