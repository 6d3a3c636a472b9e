#include "KORFrFOpeInputError.h"
#include "KORFrFOperatorSeam.h"
#include "KORInterproxSur.h"
#include "KORListPtrKORSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

// Until its library exists, the surface interpolation refuses creation.
TEST(KORFrFOperatorSeam, OperatorsOfLaterLibrariesRefuseCreationUntilProvided)
{
  KORFrFTestContainer container;
  KORListPtrKORSurface surfaces;
  double zero = 0.0, tenth = 0.1;
  int flags[4] = {};
  EXPECT_EQ(KORRaisedId([&] {
              CreateInterproxSur(container.Factory(), surfaces, nullptr, nullptr, zero, zero, tenth, flags, nullptr,
                                 BASIC);
            }),
            0x20002u);
}
