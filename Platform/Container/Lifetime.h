#pragma once

namespace Platform::Container {

// Transient: a new object per resolution. Single: one object, made on the first resolution and
// shared by every later one. (A given instance is bound with BindInstance.)
enum class Lifetime { Transient, Single };

} // namespace Platform::Container
