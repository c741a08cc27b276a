#pragma once

#include <set>
#include <string>

namespace GameCore::Services {

// The store purchase tokens of the run: each one is sent to the backend once, and one that the
// backend settled is confirmed to the store again at a later delivery without a new request.
// Run-wide, since an account restore or deletion loads the gameplay scene anew while the store
// keeps delivering the purchases it still holds as pending.
class PurchaseLedger final {
public:
    // True the first time the token is marked; false when it was sent before in this run.
    bool MarkSent(const std::string& purchaseToken) { return _sent.insert(purchaseToken).second; }
    void MarkSettled(const std::string& purchaseToken) { _settled.insert(purchaseToken); }
    bool IsSettled(const std::string& purchaseToken) const { return _settled.contains(purchaseToken); }

private:
    std::set<std::string> _sent;
    std::set<std::string> _settled;
};

} // namespace GameCore::Services
