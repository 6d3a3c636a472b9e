// Holds the test executable until its first test lands.
#include <gtest/gtest.h>
