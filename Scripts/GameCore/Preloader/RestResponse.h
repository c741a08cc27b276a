#pragma once

#include "Scripts/GameCore/Preloader/RestResultType.h"

#include <optional>
#include <utility>

namespace GameCore::Preloader {

// The result of one backend call: RestResponse<> when the answer body is not read, RestResponse<T>
// (derived from it) when the body is parsed as T. Immutable once built.
template <typename T = void>
class RestResponse;

template <>
class RestResponse<void> {
public:
    explicit RestResponse(RestResultType resultType) : _resultType(resultType) {}

    RestResultType ResultType() const { return _resultType; }

private:
    RestResultType _resultType;
};

template <typename T>
class RestResponse : public RestResponse<void> {
public:
    explicit RestResponse(RestResultType resultType) : RestResponse<void>(resultType) {}
    RestResponse(RestResultType resultType, std::optional<T> result)
        : RestResponse<void>(resultType), _result(std::move(result)) {}

    // The parsed body. Absent for every outcome but Success, and with Success when the body was
    // empty or the JSON literal null (a record or a text).
    const std::optional<T>& Result() const { return _result; }

private:
    std::optional<T> _result;
};

} // namespace GameCore::Preloader
