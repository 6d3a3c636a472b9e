#include <gtest/gtest.h>

TEST(PlaceholderAddin, Builds) { SUCCEED(); }
