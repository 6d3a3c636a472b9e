#include "KORFrFCoupling.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFOperatorSeam.h"
#include "KORInterproxSur.h"
#include "KORListPtrKORSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

// Until their libraries exist, the coupling and the surface interpolation refuse creation.
TEST(KORFrFOperatorSeam, OperatorsOfLaterLibrariesRefuseCreationUntilProvided)
{
  KORFrFTestContainer container;
  EXPECT_EQ(KORRaisedId([&] { CreateImposedPointsCoupling(container.Factory(), 0, nullptr, nullptr, nullptr); }),
            0x20002u);
  KORListPtrKORSurface surfaces;
  double zero = 0.0, tenth = 0.1;
  int flags[4] = {};
  EXPECT_EQ(KORRaisedId([&] {
              CreateInterproxSur(container.Factory(), surfaces, nullptr, nullptr, zero, zero, tenth, flags, nullptr,
                                 BASIC);
            }),
            0x20002u);
}
