#include "KORCrvFittingToNurbsCrv.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFOperatorSeam.h"
#include "KORInterproxSur.h"
#include "KORListPtrKORSurface.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

// Until their libraries exist, the approximation and the surface interpolation refuse creation.
TEST(KORFrFOperatorSeam, OperatorsOfLaterLibrariesRefuseCreationUntilProvided)
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  ASSERT_EQ(KORFrFGetOperatorSeam().createCurveFitting, nullptr);
  std::string diagnostic;
  try
  {
    CreateCrvFittingToNurbsCrv(container.Factory(), *line, 0.001, 1, BASIC);
  }
  catch (const KORFrFOpeInputError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20002u);
    diagnostic = error.GetNLSDiagnostic();
  }
  EXPECT_EQ(diagnostic, "A KORCrvFittingToNurbsCrv can not be created, check dictionary.");
  KORListPtrKORSurface surfaces;
  double zero = 0.0, tenth = 0.1;
  int flags[4] = {};
  EXPECT_EQ(KORRaisedId([&] {
              CreateInterproxSur(container.Factory(), surfaces, nullptr, nullptr, zero, zero, tenth, flags, nullptr,
                                 BASIC);
            }),
            0x20002u);
}
