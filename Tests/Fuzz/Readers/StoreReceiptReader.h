#pragma once

#include <string_view>

namespace Tests::Fuzz {

// The store's purchase receipt, as the store listener reads it.
void ReadStoreReceipt(std::string_view receipt);

} // namespace Tests::Fuzz
