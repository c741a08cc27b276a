#pragma once

// The shell's short names for the core's namespaces, one meaning each across the shell.

#include "Core/Orvel.Core.State/StateNamespaces.h"

namespace Orvel::Core::State::Data {}
namespace Orvel::Core::State::Events {}
namespace Orvel::Core::Commands::Services {}
namespace Orvel::Core::Commands::GameCommands {}
namespace Orvel::Core::PlayerActions::Services {}
namespace Orvel::Core::Bonuses::Services {}
namespace Orvel::Core::Network::Data {}
namespace Orvel::Core::Network::Helpers {}

namespace GameCore {

namespace PlayerStateServices = Orvel::Core::State::Services::State;
namespace Validation = Orvel::Core::State::Services::Validation;
namespace StateServices = Orvel::Core::State::Services;
namespace Repository = Orvel::Core::State::Repository;
namespace Config = Orvel::Core::State::Config;
namespace StateData = Orvel::Core::State::Data;
namespace StateUtils = Orvel::Core::State::Utils;
namespace CoreEvents = Orvel::Core::State::Events;
namespace CommandServices = Orvel::Core::Commands::Services;
namespace GameCommands = Orvel::Core::Commands::GameCommands;
namespace ActionServices = Orvel::Core::PlayerActions::Services;
namespace BonusServices = Orvel::Core::Bonuses::Services;
namespace NetworkData = Orvel::Core::Network::Data;
namespace NetworkHelpers = Orvel::Core::Network::Helpers;

} // namespace GameCore
