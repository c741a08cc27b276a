#pragma once

#include "Core/Orvel.Core.State/Data/Currency.h"
#include "Tools/TestBackend/FormCodec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tools::TestBackend {

// The form fields of a game call in the text forms the game sends; nothing when the field is
// missing or not in its form.
std::optional<std::int32_t> IntegerField(const FormFields& fields, std::string_view name);
// "Money", "Gems" or "Ads".
std::optional<Orvel::Core::State::Data::Currency> CurrencyField(const FormFields& fields, std::string_view name);
// "True" or "False".
std::optional<bool> TruthField(const FormFields& fields, std::string_view name);
// Any text but an empty one.
std::optional<std::string> TextField(const FormFields& fields, std::string_view name);

} // namespace Tools::TestBackend
