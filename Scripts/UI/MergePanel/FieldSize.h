#pragma once

#include <cstdint>

namespace UI::MergePanel {

// The field's columns and rows.
struct FieldSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    FieldSize() = default;
    FieldSize(std::int32_t width, std::int32_t height) : Width(width), Height(height) {}

    friend bool operator==(const FieldSize&, const FieldSize&) = default;
};

} // namespace UI::MergePanel
