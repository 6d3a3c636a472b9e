#include "KORCheckGeometry.h"
#include "KORCheckSurface.h"
#include "KORError.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORParameterizationOption.h"
#include "KORTOVOutput.h"
#include "KORTraceGeometry.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace
{
// A bicubic B-spline surface over [0, 2] x [0, 1] whose knot 1 in u has the multiplicity iMiddle: 1
// keeps it C2, 3 leaves a C0 crease along the pole row 3, which the poles fold.
KORNurbsSurface* CreasedSurface(KORGeoFactory* iFactory, long iMiddle, double iFold)
{
  const double knotsU[3] = {0.0, 1.0, 2.0};
  const long multiplicitiesU[3] = {4, iMiddle, 4};
  const double knotsV[2] = {0.0, 1.0};
  const long multiplicitiesV[2] = {4, 4};
  const KORKnotVector vectorU(3, 0, 3, knotsU, multiplicitiesU);
  const KORKnotVector vectorV(3, 0, 2, knotsV, multiplicitiesV);
  const long rows = 4 + iMiddle;
  KORMathGridOfPoints poles(rows, 4);
  for (long i = 0; i < rows; ++i)
    for (long j = 0; j < 4; ++j)
      poles.SetPoint(KORMathPoint(static_cast<double>(i), static_cast<double>(j), iFold * std::fabs(i - 3.0)), i, j);
  return iFactory->CreateNurbsSurface(vectorU, vectorV, 0, poles, nullptr, KORParameterizationAsGiven);
}

// Runs a check with console output; its findings and what it wrote.
struct SurfaceCheck
{
  long count = 0;
  std::string text;
};

SurfaceCheck CheckWithConsole(KORGeoFactory* iFactory, KORSurface* iSurface)
{
  std::ostringstream written;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&written);
  KORCheckSurface check(iFactory, iSurface);
  check.SetConsoleOutput();
  EXPECT_EQ(check.Run(), 0);
  KORTOVOutput::_std_out.SetStream(previous);
  SurfaceCheck result;
  KORError** errors = check.GetCheckResult(result.count);
  for (long i = 0; i < result.count; ++i)
  {
    EXPECT_STREQ(errors[i]->GetMsgId(), "GeoObIntBadGeometry");
    EXPECT_EQ(errors[i]->GetId(), 13u);
    delete errors[i];
  }
  delete[] errors;
  result.text = written.str();
  return result;
}
} // namespace

TEST(KORCheckSurface, SmoothPatchesPassAndACreaseIsAFirstDerivativeJump)
{
  KOROperatorTestContainer container;
  const SurfaceCheck smooth = CheckWithConsole(container.Factory(), CreasedSurface(container.Factory(), 1, 0.5));
  EXPECT_EQ(smooth.count, 0);
  EXPECT_EQ(smooth.text, "");

  const SurfaceCheck creased = CheckWithConsole(container.Factory(), CreasedSurface(container.Factory(), 3, 0.5));
  EXPECT_EQ(creased.count, 1);
  EXPECT_NE(creased.text.find("C1 continuity problem along DU between patch ("), std::string::npos) << creased.text;
  EXPECT_EQ(creased.text.find("C0 continuity problem"), std::string::npos) << creased.text;
  EXPECT_NE(creased.text.find("Delta is : "), std::string::npos);

  // A flat crease (no fold) is smooth however its knots are repeated.
  EXPECT_EQ(CheckWithConsole(container.Factory(), CreasedSurface(container.Factory(), 3, 0.0)).count, 0);
}

TEST(KORCheckGeometry, TheTraceDrivesTheSwitch)
{
  SetCheckGeometry(1);
  EXPECT_EQ(GetCheckGeometry(), 1);
  const KORTestEnvironment environment({{"KORSubdCheck", nullptr}});
  KORTraceGeometry quiet;
  EXPECT_EQ(quiet.GetCheck(), 0);
  EXPECT_EQ(GetCheckGeometry(), 0);
  setenv("KORSubdCheck", "1", 1);
  KORTraceGeometry active;
  unsetenv("KORSubdCheck");
  EXPECT_EQ(active.GetCheck(), 1);
  EXPECT_EQ(GetCheckGeometry(), 1);
  SetCheckGeometry(0);
}
