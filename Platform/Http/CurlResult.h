#pragma once

#include "Platform/Http/HttpCompletion.h"

#include <curl/curl.h>

namespace Platform::Http {

// How a finished transfer reads as one of our failure kinds.
FailureKind ClassifyTransfer(CURLcode code, long status);

} // namespace Platform::Http
