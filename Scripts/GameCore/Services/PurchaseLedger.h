#pragma once

#include <cstddef>
#include <deque>
#include <set>
#include <string>

namespace GameCore::Services {

// The store purchase tokens of the run: each one is sent to the backend once, and one that the
// backend settled is confirmed to the store again at a later delivery without a new request.
// Run-wide, since an account restore or deletion loads the gameplay scene anew while the store
// keeps delivering the purchases it still holds as pending. Once confirmed to the store, a token
// is kept among the latest KeptConfirmed only: the store does not deliver a confirmed purchase
// again, and should an older one come all the same, the backend refuses a token it credited.
class PurchaseLedger final {
public:
    static constexpr std::size_t KeptConfirmed = 64;

    // True the first time the token is marked; false while it was sent and is not settled.
    bool MarkSent(const std::string& purchaseToken) { return _sent.insert(purchaseToken).second; }
    // Settled by the backend while no scene could confirm it: confirmed at its next delivery.
    void MarkSettled(const std::string& purchaseToken) {
        _sent.erase(purchaseToken);
        _settled.insert(purchaseToken);
    }
    void MarkConfirmed(const std::string& purchaseToken) {
        _sent.erase(purchaseToken);
        _settled.erase(purchaseToken);
        if (!_confirmed.insert(purchaseToken).second) {
            return;
        }
        _confirmedOrder.push_back(purchaseToken);
        if (_confirmedOrder.size() > KeptConfirmed) {
            _confirmed.erase(_confirmedOrder.front());
            _confirmedOrder.pop_front();
        }
    }
    bool IsSettled(const std::string& purchaseToken) const {
        return _settled.contains(purchaseToken) || _confirmed.contains(purchaseToken);
    }
    // The tokens held, of every kind.
    std::size_t Count() const { return _sent.size() + _settled.size() + _confirmed.size(); }

private:
    std::set<std::string> _sent;
    std::set<std::string> _settled;
    std::set<std::string> _confirmed;
    std::deque<std::string> _confirmedOrder;
};

} // namespace GameCore::Services
