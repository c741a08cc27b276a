#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform::Http {

enum class Method { Get, Post };

// One field of a form body; a form keeps its fields in the order they were added.
struct FormField {
    std::string Name;
    std::string Value;
};
using Form = std::vector<FormField>;

// One exchange to run. A POST with fields sends them form-encoded with the form's content type; a
// POST without fields sends no body and no content type. No other header is ever added.
struct Request {
    Method Verb = Method::Get;
    std::string Url;
    Form Fields;

    static Request Get(std::string url) { return {Method::Get, std::move(url), {}}; }
    static Request Post(std::string url, Form fields = {}) {
        return {Method::Post, std::move(url), std::move(fields)};
    }
};

} // namespace Platform::Http
