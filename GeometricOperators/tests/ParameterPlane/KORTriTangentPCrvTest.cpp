#include "KORCreateParameterPlaneOperators.h"

#include "../Support/KOROperatorErrorCheck.h"
#include "../Support/KOROperatorTestSupport.h"
#include "KORMathNxNFullMatrix.h"
#include "KORParameterPlaneLoops.h"
#include "KORPointOnCurve.h"
#include "KORTOVLogBook.h"
#include "KORLogBookText.h"
#include "ParameterPlane/KORSystemTriTangentPCrv.h"
#include "ParameterPlane/KORSystemTriTangentPCrv2.h"
#include "ParameterPlane/KORTriTangentPCrvMk2.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

namespace
{
struct TriTangentCircle
{
  double u, v, radius;
};

// The circles an operator found, each checked against its contacts: every contact lies on its curve
// at the circle's radius from the centre.
std::vector<TriTangentCircle> TriTangentCirclesOf(KORTriTangentPCrv& ioOperator, KORPCurve* const (&iCurves)[3])
{
  std::vector<TriTangentCircle> circles;
  ioOperator.BeginningPCircle();
  while (ioOperator.NextPCircle())
  {
    KORPCircle* circle = ioOperator.GetPCircle();
    double u, v;
    KORSurParam centre;
    circle->GetCenter(centre);
    centre.GetParams(u, v);
    circles.push_back({u, v, circle->GetRadius()});
    for (KORPCurve* pCurve : iCurves)
    {
      KORPointOnCurve* contact = ioOperator.GetPointOnPCurve(pCurve);
      KORCrvParam param;
      contact->GetParam(param);
      double cu, cv;
      KORUVAt(pCurve, param).GetParams(cu, cv);
      EXPECT_NEAR(std::hypot(cu - u, cv - v), circle->GetRadius(), 1e-9);
    }
  }
  return circles;
}

// The sides of the 3-4-5 triangle with its right angle at the origin, walked counter-clockwise and
// drawn long.
void TriTangentTriangle(KORGeoFactory* iFactory, KORSurface* iSupport, KORPCurve* (&oSides)[3])
{
  oSides[0] = KORTestPLine(iFactory, iSupport, -20.0, 0.0, 20.0, 0.0);
  oSides[1] = KORTestPLine(iFactory, iSupport, 20.0, -12.0, -16.0, 15.0);
  oSides[2] = KORTestPLine(iFactory, iSupport, 0.0, 20.0, 0.0, -20.0);
}
} // namespace

// The 3-4-5 triangle with its right angle at the origin, sides walked counter-clockwise and drawn
// long: sides inward give the incircle, one side outward the excircle beyond it.
TEST(KORTriTangentPCrvTest, IncircleAndExcirclesOfATriangle)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* sides[3];
  TriTangentTriangle(factory, plane, sides);
  struct Case
  {
    long sides[3];
    std::vector<TriTangentCircle> expected;
  } cases[] = {
    {{1, 1, 1}, {{1.0, 1.0, 1.0}}},
    {{1, -1, 1}, {{6.0, 6.0, 6.0}}},
    {{-1, 1, 1}, {{3.0, -3.0, 3.0}}},
    {{1, 1, -1}, {{-2.0, 2.0, 2.0}}},
    // The same equations as the incircle's, the centre on no side asked.
    {{-1, -1, -1}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.sides[0] << " " << c.sides[1] << " " << c.sides[2]);
    std::unique_ptr<KORTriTangentPCrv> tangent(
      CreateTriTangentPCrv(factory, sides[0], c.sides[0], sides[1], c.sides[1], sides[2], c.sides[2]));
    ASSERT_EQ(tangent->GetNumberOfPCircles(), long(c.expected.size()));
    const std::vector<TriTangentCircle> found = TriTangentCirclesOf(*tangent, sides);
    for (std::size_t k = 0; k < found.size(); ++k)
    {
      EXPECT_NEAR(found[k].u, c.expected[k].u, 1e-9);
      EXPECT_NEAR(found[k].v, c.expected[k].v, 1e-9);
      EXPECT_NEAR(found[k].radius, c.expected[k].radius, 1e-9);
    }
  }
}

// Unit circles on the corners of an equilateral triangle of side 4: the circle about the centroid
// holding them touches them from outside (sides +1, towards their centres), the one between them
// from inside (sides -1).
TEST(KORTriTangentPCrvTest, CirclesTangentToThreeEqualCircles)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  const double height = 2.0 * std::sqrt(3.0);
  KORPCurve* const circles[3] = {KORTestPCircle(factory, plane, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI),
                                 KORTestPCircle(factory, plane, 4.0, 0.0, 1.0, 0.0, 2.0 * M_PI),
                                 KORTestPCircle(factory, plane, 2.0, height, 1.0, 0.0, 2.0 * M_PI)};
  const double toCentroid = 4.0 / std::sqrt(3.0);
  for (const long side : {1L, -1L})
  {
    SCOPED_TRACE(side);
    std::unique_ptr<KORTriTangentPCrv> tangent(
      CreateTriTangentPCrv(factory, circles[0], side, circles[1], side, circles[2], side));
    const std::vector<TriTangentCircle> found = TriTangentCirclesOf(*tangent, circles);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].u, 2.0, 1e-9);
    EXPECT_NEAR(found[0].v, height / 3.0, 1e-9);
    EXPECT_NEAR(found[0].radius, toCentroid + side, 1e-9);
  }
}

// The exact Jacobians of both systems agree with central differences away from any root, curved
// curves and mixed sides included.
TEST(KORTriTangentPCrvTest, SystemJacobiansAreTheDerivativesOfTheirValues)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* const curves[3] = {KORTestPCircle(factory, plane, 0.0, 0.0, 1.5, 0.0, 2.0 * M_PI),
                                KORTestPLine(factory, plane, -3.0, 2.0, 5.0, 3.0),
                                KORTestPCircle(factory, plane, 4.0, -1.0, 0.7, 0.0, 2.0 * M_PI)};
  const KORMathFunctionX* x[3];
  const KORMathFunctionX* y[3];
  for (int i = 0; i < 3; ++i)
  {
    curves[i]->Lock();
    curves[i]->GetGlobalEquationUV(x[i], y[i]);
  }
  KORSystemTriTangentPCrv2 three(x[0], y[0], x[1], y[1], x[2], y[2], 1, -1, 1);
  KORSystemTriTangentPCrv four(x[0], y[0], x[1], y[1], x[2], y[2], -1, 1, 1);
  const double point[4] = {0.7, 0.3, 2.1, 1.7};
  for (KORMathSystem* system : {static_cast<KORMathSystem*>(&three), static_cast<KORMathSystem*>(&four)})
  {
    SCOPED_TRACE(system->IsA());
    const long n = system->GetDimension();
    KORMathNxNFullMatrix exact(n), numerical(n);
    system->EvalJacobian(point, &exact);
    system->KORMathSystem::EvalJacobian(point, &numerical);
    for (long row = 0; row < n; ++row)
      for (long column = 0; column < n; ++column)
        EXPECT_NEAR(exact.GetCoef(row, column), numerical.GetCoef(row, column), 1e-6) << row << " " << column;
  }
  for (KORPCurve* pCurve : curves)
    pCurve->Unlock();
}

// With the log book recording, each call writes its one line under the operator's name: Run only its
// own, the getters the variable they declare.
TEST(KORTriTangentPCrvTest, LogBookLines)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* sides[3];
  TriTangentTriangle(factory, plane, sides);
  const KORTestEnvironment noLogBookVariable({{"TOVLOGBOOK", nullptr}});
  KORTOVLogBook::Reset();
  KORTOVLogBook::GetStatus();
  std::string id;
  const std::string text = KORLogBookText([&] {
    KORTriTangentPCrvMk2 tangent(factory, sides[0], 1, sides[1], 1, sides[2], 1);
    ASSERT_NE(tangent.GetOperatorId(), nullptr);
    id = tangent.GetOperatorId()->GetText();
    tangent.Run();
    tangent.GetNumberOfPCircles();
    tangent.BeginningPCircle();
    tangent.NextPCircle();
    tangent.GetPCircle();
    tangent.GetPointOnPCurve(sides[1]);
  });
  KORTOVLogBook::Reset();

  std::vector<std::string> calls;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find(id + "->") != std::string::npos)
      calls.push_back(line);
  ASSERT_EQ(calls.size(), 6u) << text;
  EXPECT_EQ(calls[0], "    " + id + "->Run();");
  EXPECT_EQ(calls[1], "   " + id + "->GetNumberOfPCircles ();");
  EXPECT_EQ(calls[2], "    " + id + "->BeginningPCircle();");
  EXPECT_EQ(calls[3], "    " + id + "->NextPCircle();");
  EXPECT_TRUE(std::regex_match(calls[4], std::regex("   \\w+= " + id + "->GetPCircle\\(\\);"))) << calls[4];
  EXPECT_TRUE(std::regex_match(calls[5], std::regex("   \\w+= " + id + "->GetPointOnPCurve\\(\\w+\\);")))
    << calls[5];
}

// Limits on the first side, x in [2, 4], keep the excircle touching it at x = 3 and lose the
// incircle touching it at x = 1; a curve that is not the operator's changes nothing.
TEST(KORTriTangentPCrvTest, LimitsRestrictTheContacts)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* sides[3];
  TriTangentTriangle(factory, plane, sides);
  KORPCurve* other = KORTestPLine(factory, plane, 0.0, 0.0, 1.0, 1.0);
  KORCrvLimits whole;
  sides[0]->GetLimits(whole);
  double low, high;
  whole.GetExtremities(low, high);
  const KORCrvLimits part(low + 0.55 * (high - low), low + 0.6 * (high - low), whole.GetReference());
  KORCrvLimits tiny(low, low + 1e-3 * (high - low), whole.GetReference());
  for (const long side : {1L, -1L})
  {
    SCOPED_TRACE(side);
    KORTriTangentPCrvMk2 tangent(factory, sides[0], side, sides[1], 1, sides[2], 1);
    tangent.SetLimits(sides[0], part);
    tangent.SetLimits(other, tiny);
    tangent.Run();
    const std::vector<TriTangentCircle> found = TriTangentCirclesOf(tangent, sides);
    ASSERT_EQ(found.size(), side == 1 ? 0u : 1u);
    if (side == 1)
      continue;
    EXPECT_NEAR(found[0].radius, 3.0, 1e-9);
    tangent.BeginningPCircle();
    ASSERT_TRUE(tangent.NextPCircle());
    EXPECT_EQ(tangent.GetPointOnPCurve(other), nullptr);
    EXPECT_NE(tangent.GetPointOnPCurve(sides[0]), nullptr);
  }
}

// Without a current circle, before the first NextPCircle and past the last, the getters refuse and
// make nothing.
TEST(KORTriTangentPCrvTest, GettersWithoutACurrentCircleRaise)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPCurve* sides[3];
  TriTangentTriangle(factory, container.PlaneZ0(), sides);
  KORTriTangentPCrvMk2 tangent(factory, sides[0], 1, sides[1], 1, sides[2], 1);
  tangent.Run();
  ASSERT_EQ(tangent.GetNumberOfPCircles(), 1);
  const auto expectRefused = [&] {
    long made = 0;
    for (KORGeometry* g = factory->Next(nullptr, 0); g; g = factory->Next(g, 0))
      ++made;
    EXPECT_EQ(KORRaisedBy([&] { tangent.GetPCircle(); }),
              (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPCircle", "GetPCircle"}}));
    EXPECT_EQ(KORRaisedBy([&] { tangent.GetPointOnPCurve(sides[0]); }),
              (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPCircle", "GetPointOnPCurve"}}));
    for (KORGeometry* g = factory->Next(nullptr, 0); g; g = factory->Next(g, 0))
      --made;
    EXPECT_EQ(made, 0);
  };
  expectRefused();
  ASSERT_TRUE(tangent.NextPCircle());
  EXPECT_NE(tangent.GetPCircle(), nullptr);
  ASSERT_FALSE(tangent.NextPCircle());
  expectRefused();
}
