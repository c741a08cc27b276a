/*
 * Finds the text table under the assets directory fixed at compile time and loads it into the
 * shared localization table.
 */
#include "Assets/Localization/LocalizationFiles.h"

#include "Platform/Localization/Localization.h"

namespace Assets::Localization {

std::filesystem::path TablePath() { return std::filesystem::path(ORVEL_ASSETS_DIR) / "Localization" / "Localization.json"; }

void LoadTable() { Platform::Localization::LocalizationTable::Shared().LoadFile(TablePath()); }

} // namespace Assets::Localization
