#pragma once

#include "Tools/TestBackend/FormCodec.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Tools::TestBackend {

// One call of a "game/<token>/<action>" or "purchase/<token>/<action>" endpoint, token decoded.
struct GameCall {
    std::string Method;
    std::string Area;
    std::string Token;
    std::string Action;
    FormFields Fields;
    // The token is one the backend handed out at a login and still knows.
    bool KnownPlayer = false;
};

struct Reply {
    int Status = 200;
    std::string Body;
    // The action was answered but not done (Success false); the log line says so.
    bool Refused = false;
};

// Answers the game and purchase endpoints. The backend's account and fault handling sit in front
// of it; what a game call does to the player is all its own. Called from the server's threads.
class IGameEndpoints {
public:
    virtual ~IGameEndpoints() = default;
    virtual Reply Answer(const GameCall& call) = 0;
};

// Answers each action with a body set beforehand, whatever the token and fields; 404 otherwise.
class CannedGameEndpoints final : public IGameEndpoints {
public:
    void Set(const std::string& action, std::string body);
    bool Has(const std::string& action);
    Reply Answer(const GameCall& call) override;

private:
    std::mutex _mutex;
    std::map<std::string, std::string> _bodies;
};

// The canned body where one is set for the action; the other endpoints' answer otherwise.
class OverriddenGameEndpoints final : public IGameEndpoints {
public:
    OverriddenGameEndpoints(std::shared_ptr<CannedGameEndpoints> canned, std::shared_ptr<IGameEndpoints> otherwise)
        : _canned(std::move(canned)), _otherwise(std::move(otherwise)) {}
    Reply Answer(const GameCall& call) override;

private:
    std::shared_ptr<CannedGameEndpoints> _canned;
    std::shared_ptr<IGameEndpoints> _otherwise;
};

} // namespace Tools::TestBackend
