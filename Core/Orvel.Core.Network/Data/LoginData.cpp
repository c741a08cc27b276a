/*
 * Binds the login answer's two JSON members, Token and Email, to LoginData.
 */
#include "Core/Orvel.Core.Network/Data/LoginData.h"

namespace Orvel::Core::Network::Data {

void Describe(Json::RecordSchema<LoginData>& schema) {
    schema.Field("Token", &LoginData::Token).Field("Email", &LoginData::Email);
}

} // namespace Orvel::Core::Network::Data
