#include "Tests/Fuzz/Readers/StoreReceiptReader.h"

#include "Scripts/IAP/GooglePurchaseReceipt.h"
#include "Tests/Fuzz/Readers/FuzzReaders.h"

#include <string>

namespace Tests::Fuzz {

void ReadStoreReceipt(std::string_view receipt) {
    std::string error;
    const auto data = IAP::ReadGooglePurchase(receipt, error);
    if (!data && error.empty()) {
        throw BrokenPromise("an unreadable receipt must say which part failed");
    }
    // The backend settles a purchase from its token alone: an empty one must never be passed on.
    if (data && data->purchaseToken.empty()) {
        throw BrokenPromise("a receipt read must carry a purchase token");
    }
}

} // namespace Tests::Fuzz
