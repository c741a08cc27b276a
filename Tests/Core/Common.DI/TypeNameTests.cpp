/*
 * Checks that TypeName turns a runtime type, or a type given as template argument, into its fully
 * qualified name.
 */
#include "Core/Common.DI/TypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Shapes::Inner {
class Plain {};
template <typename T>
struct Boxed {};
} // namespace Shapes::Inner

namespace {

TEST(TypeNameTest, ReadsTypesAsTheSourceWritesThem) {
    // The last row pins the place of const: a const char* reads back as "char const*", with const
    // after char.
    const std::vector<std::pair<std::type_index, std::string>> cases = {
        {typeid(int), "int"},
        {typeid(Shapes::Inner::Plain), "Shapes::Inner::Plain"},
        {typeid(Shapes::Inner::Boxed<Shapes::Inner::Plain>), "Shapes::Inner::Boxed<Shapes::Inner::Plain>"},
        {typeid(const char*), "char const*"},
    };
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(Common::DI::TypeName(type), name);
    }
    EXPECT_EQ(Common::DI::TypeName<Shapes::Inner::Plain>(), "Shapes::Inner::Plain");
}

} // namespace
