// TapShown: the tests' one way to tap a shown element by name or path, as a player's
// finger would. A tap on nothing shown fails the test with the driver's reason (which
// element, and why it could not be tapped) and the test goes on from the next line.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "app/Driver.h"

namespace numeria {

inline void tapShown(Driver& d, std::string_view element) {
    const Result r = d.tap(element);
    ASSERT_TRUE(r) << r.error;
}

}  // namespace numeria
