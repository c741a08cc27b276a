#pragma once

// The core's short names for the state layer's namespaces, one meaning each across the layers
// above it (commands, player actions, bonuses, the top level).

namespace Orvel::Core::State::Services::State {}
namespace Orvel::Core::State::Services::Validation {}
namespace Orvel::Core::State::Services {}
namespace Orvel::Core::State::Repository {}
namespace Orvel::Core::State::Config {}
namespace Orvel::Core::State::Utils {}

namespace Orvel::Core {

namespace PlayerStateServices = State::Services::State;
namespace Validation = State::Services::Validation;
namespace StateServices = State::Services;
namespace Repository = State::Repository;
namespace Config = State::Config;
namespace StateUtils = State::Utils;

} // namespace Orvel::Core
