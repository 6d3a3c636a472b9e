#include "Services/KOROlvFeatureNames.h"

#include <gtest/gtest.h>

TEST(OlvFeatureNames, NameIsAppendedOrReplacesTheFormerSuffix)
{
  struct Case
  {
    const char* alias;
    const char* name;
    bool replace;
    const char* expected;
  };
  const Case cases[] = {
    {"Pad.1", "BOX.3", false, "Pad.1 ( BOX.3 )"},
    {"Pad.1 ( OLD )", "BOX.3", false, "Pad.1 ( OLD ) ( BOX.3 )"},
    // Cut at the first "(": the blank before it stays, two blanks precede the new one.
    {"Pad.1 ( OLD ) ( OLDER )", "BOX.3", true, "Pad.1  ( BOX.3 )"},
    {"Pad.1", "BOX.3", true, "Pad.1 ( BOX.3 )"},
    {"", "BOX.3", true, " ( BOX.3 )"},
    {"Pad.1 (x)", "", true, "Pad.1 (x)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KOROlvNamedAlias(c.alias, c.name, c.replace), c.expected) << c.alias;
}
