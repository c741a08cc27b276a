/*
 * Keeps the store link in one function-local static, filled with the default on first use, so
 * reading it before any set works.
 */
#include "Scripts/GameCore/Preloader/Constants.h"

#include "Scripts/GameCore/Preloader/BackendSettings.h"

namespace GameCore::Preloader {
namespace {

std::string& StoreLink() {
    static std::string link{BackendSettings::DefaultStoreUrl};
    return link;
}

} // namespace

const std::string& Constants::GooglePlayLink() { return StoreLink(); }

void Constants::SetGooglePlayLink(std::string link) { StoreLink() = std::move(link); }

} // namespace GameCore::Preloader
