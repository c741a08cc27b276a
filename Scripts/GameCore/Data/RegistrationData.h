/*
 * Carries the form's entries in public fields and compares nothing, so an entry and its
 * confirmation may differ here.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace GameCore::Data {

// What the e-mail popup's registration form holds; the referral code is optional.
struct RegistrationData {
    // Four strings in a row compile in any order, so each confirmation must directly follow its
    // entry.
    RegistrationData(std::string email, std::string emailConfirmation, std::string password,
                     std::string passwordConfirmation, std::optional<std::string> referralCode)
        : Email(std::move(email)), EmailConfirmation(std::move(emailConfirmation)), Password(std::move(password)),
          PasswordConfirmation(std::move(passwordConfirmation)), ReferralCode(std::move(referralCode)) {}

    std::string Email;
    std::string EmailConfirmation;
    std::string Password;
    std::string PasswordConfirmation;
    // An absent code and an empty one remain different values.
    std::optional<std::string> ReferralCode;
};

} // namespace GameCore::Data
