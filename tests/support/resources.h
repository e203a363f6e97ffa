#pragma once

#include <gtest/gtest.h>

#include "platform/base/Files.h"

namespace brim::test {

/// Puts a file on the search path until the test ends.
inline void addResource(std::string_view path, std::string_view text) {
    ASSERT_TRUE(files::writeAtomically(files::patchFolder() / path, text));
}

} // namespace brim::test
