#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Tools::TestBackend {

enum class FaultKind {
    Delay,          // answer normally, but only after the delay
    Status,         // answer with the HTTP status and no record
    MalformedBody,  // 200 with a body that is not JSON
    NullBody,       // 200 with the JSON literal null
    EmptyBody,      // 200 with no body at all
    Drop,           // send the head of the answer, then close the connection mid-body
    StatusFalse,    // 200 with the JSON literal false (the "status" endpoint's "down")
    OtherVersion,   // 200 with another version text
};

// One fault injected into one endpoint's answers.
struct Fault {
    FaultKind Kind = FaultKind::Delay;
    std::chrono::milliseconds Delay{3500};
    int HttpStatus = 500;
    std::string Version = "1.2.4";
};

// Text forms, as given on the command line and to the control endpoint: "delay", "delay:<ms>",
// "status:<code>", "malformed", "null", "empty", "drop", "false", "version", "version:<text>".
std::optional<Fault> ParseFault(std::string_view text);
std::string FaultText(const Fault& fault);

} // namespace Tools::TestBackend
