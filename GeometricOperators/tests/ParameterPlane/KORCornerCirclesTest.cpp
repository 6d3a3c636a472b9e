#include "KORCreateParameterPlaneOperators.h"

#include "../Support/KOROperatorErrorCheck.h"
#include "../Support/KOROperatorTestSupport.h"
#include "KORLogBookText.h"
#include "KORParameterPlaneLoops.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORTOVLogBook.h"
#include "ParameterPlane/KORCornerPCrvPCrvMk2.h"
#include "ParameterPlane/KORCornerPtPCrvMk2.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct CornerFound
{
  double u, v;
  // The contacts, checked to lie on the circle.
  std::vector<std::pair<double, double>> contacts;
};

double AngleOf(double iDu, double iDv) { return std::atan2(iDv, iDu); }

// True when the angle lies on the arc [iStart, iEnd] modulo 2 pi.
bool OnArc(double iAngle, double iStart, double iEnd)
{
  const double turn = 2.0 * std::numbers::pi;
  double a = std::fmod(iAngle - iStart, turn);
  if (a < -1e-9)
    a += turn;
  return a <= iEnd - iStart + 1e-9;
}

// The corners of an operator: every contact lies on its curve at the radius from the centre and on the
// arc GetCircle gives, an arc shorter than a half turn.
template <class Corner>
std::vector<CornerFound> CornersOf(Corner& ioCorner, const std::vector<KORPCurve*>& iCurves, double iRadius)
{
  std::vector<CornerFound> found;
  ioCorner.BeginningCorner();
  while (ioCorner.NextCorner())
  {
    KORPCircle* circle = ioCorner.GetCircle();
    EXPECT_NEAR(circle->GetRadius(), iRadius, 1e-12);
    KORSurParam centre;
    circle->GetCenter(centre);
    double u, v;
    centre.GetParams(u, v);
    CornerFound corner{u, v, {}};
    for (KORPCurve* pCurve : iCurves)
    {
      KORPointOnCurve* contact = ioCorner.GetPointOnPCurve(pCurve);
      KORCrvParam param;
      contact->GetParam(param);
      double cu, cv;
      KORUVAt(pCurve, param).GetParams(cu, cv);
      EXPECT_NEAR(std::hypot(cu - u, cv - v), iRadius, 1e-9);
      EXPECT_TRUE(OnArc(AngleOf(cu - u, cv - v), circle->GetStartAngle(), circle->GetEndAngle()));
      corner.contacts.emplace_back(cu, cv);
    }
    EXPECT_LT(circle->GetEndAngle() - circle->GetStartAngle(), std::numbers::pi);
    found.push_back(corner);
  }
  EXPECT_EQ(long(found.size()), ioCorner.GetNumberOfCorners());
  return found;
}
} // namespace

// Perpendicular p-lines along +u and +v through the origin: the sides choose the quadrant of the
// centre, (-side2 r, side1 r), and both contacts lie r from the corner. A near point gives the sides of
// its own quadrant.
TEST(KORCornerCirclesTest, PerpendicularLinesBySide)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* alongU = KORTestPLine(factory, plane, -10.0, 0.0, 10.0, 0.0);
  KORPCurve* alongV = KORTestPLine(factory, plane, 0.0, -10.0, 0.0, 10.0);
  const double r = 0.75;
  for (int side1 : {1, -1})
    for (int side2 : {1, -1})
    {
      SCOPED_TRACE(testing::Message() << "sides " << side1 << " " << side2);
      double radius = r;
      KORCornerPCrvPCrv* corner = CreateCornerPCrvPCrv(factory, alongU, side1, alongV, side2, radius);
      const std::vector<CornerFound> found = CornersOf(*corner, {alongU, alongV}, r);
      ASSERT_EQ(found.size(), 1u);
      EXPECT_NEAR(found[0].u, -side2 * r, 1e-9);
      EXPECT_NEAR(found[0].v, side1 * r, 1e-9);
      EXPECT_NEAR(std::hypot(found[0].contacts[0].first, found[0].contacts[0].second), r, 1e-9);
      EXPECT_NEAR(std::hypot(found[0].contacts[1].first, found[0].contacts[1].second), r, 1e-9);
      Remove(corner);
    }

  KORPointOnSurface* near = factory->CreatePointOnSurface(KORTestSurParamAt(plane, 2.0, -3.0), plane);
  KORCornerPCrvPCrvMk2* corner = CreateCorner(factory, alongU, alongV, near, r, BASIC);
  const std::vector<CornerFound> found = CornersOf(*corner, {alongU, alongV}, r);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].u, r, 1e-9);
  EXPECT_NEAR(found[0].v, -r, 1e-9);
  Remove(corner);
}

// A p-circle of radius 2 about the origin and the p-line v = -3: corners of radius 1 outside the
// circle and above the line have their centres at (+-sqrt 5, -2), in ascending order on the circle.
TEST(KORCornerCirclesTest, CircleAndLineAgainstClosedForm)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* circle = KORTestPCircle(factory, plane, 0.0, 0.0, 2.0, 0.0, 2.0 * std::numbers::pi);
  KORPCurve* line = KORTestPLine(factory, plane, -10.0, -3.0, 10.0, -3.0);
  double radius = 1.0;
  KORCornerPCrvPCrv* corner = CreateCornerPCrvPCrv(factory, circle, -1, line, 1, radius);
  const std::vector<CornerFound> found = CornersOf(*corner, {circle, line}, 1.0);
  ASSERT_EQ(found.size(), 2u);
  // The left contact comes first on the circle, at about pi + 0.73.
  const double root5 = std::sqrt(5.0);
  EXPECT_NEAR(found[0].u, -root5, 1e-9);
  EXPECT_NEAR(found[1].u, root5, 1e-9);
  for (const CornerFound& c : found)
  {
    EXPECT_NEAR(c.v, -2.0, 1e-9);
    EXPECT_NEAR(c.contacts[0].first, c.u * 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(c.contacts[0].second, -4.0 / 3.0, 1e-9);
    EXPECT_NEAR(c.contacts[1].first, c.u, 1e-9);
    EXPECT_NEAR(c.contacts[1].second, -3.0, 1e-9);
  }
  // Offsets apart: no corner.
  radius = 0.25;
  KORCornerPCrvPCrv* none = CreateCornerPCrvPCrv(factory, circle, -1, line, 1, radius);
  EXPECT_EQ(none->GetNumberOfCorners(), 0);
  none->BeginningCorner();
  EXPECT_EQ(none->NextCorner(), 0);
  Remove(none);
  Remove(corner);
}

// Through (1, 1) and tangent to v = 0 from above with radius 2: centres (1 -+ sqrt 3, 2), contacts
// below them; limits kept to u > 0 leave the right one.
TEST(KORCornerCirclesTest, PointAndLineAgainstClosedFormAndLimits)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* line = KORTestPLine(factory, plane, -10.0, 0.0, 10.0, 0.0);
  KORPointOnSurface* point = factory->CreatePointOnSurface(KORTestSurParamAt(plane, 1.0, 1.0), plane);
  double radius = 2.0;
  KORCornerPtPCrv* corner = CreateCornerPtPCrv(factory, point, line, 1, radius);
  const double root3 = std::sqrt(3.0);
  std::vector<CornerFound> found = CornersOf(*corner, {line}, 2.0);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NEAR(found[0].u, 1.0 - root3, 1e-9);
  EXPECT_NEAR(found[1].u, 1.0 + root3, 1e-9);
  for (const CornerFound& c : found)
  {
    EXPECT_NEAR(c.v, 2.0, 1e-9);
    EXPECT_NEAR(c.contacts[0].first, c.u, 1e-9);
    EXPECT_NEAR(c.contacts[0].second, 0.0, 1e-9);
  }

  KORCrvLimits limits;
  line->GetLimits(limits);
  KORCrvParam low, high;
  limits.GetExtremities(low, high);
  KORCrvParam middle;
  line->CreateParam(0.5 * (low.GetParam() + high.GetParam()), middle);
  line->GetLimits(limits);
  limits.SetLow(middle);
  corner->SetLimits(line, limits);
  corner->Run();
  found = CornersOf(*corner, {line}, 2.0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].u, 1.0 + root3, 1e-9);
  Remove(corner);
}

// A missing near point or a radius not above 0 is refused; the getters need a current corner; a curve
// not the operator's has no contact.
TEST(KORCornerCirclesTest, InputErrors)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* alongU = KORTestPLine(factory, plane, -10.0, 0.0, 10.0, 0.0);
  KORPCurve* alongV = KORTestPLine(factory, plane, 0.0, -10.0, 0.0, 10.0);
  KORPointOnSurface* near = factory->CreatePointOnSurface(KORTestSurParamAt(plane, 1.0, 1.0), plane);
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  const auto input = [](unsigned int iId, std::vector<std::string> iStrings) {
    return KORRaised{"KORGeoOpeInputError", iId, std::move(iStrings)};
  };
  EXPECT_EQ(KORRaisedBy([&] { CreateCorner(factory, alongU, alongV, nullptr, 1.0, BASIC); }),
            input(0x2000b, {"KORCornerPCrvPCrv", "KORPointOnSurface"}));
  EXPECT_EQ(KORRaisedBy([&] { CreateCorner(factory, near, alongU, nullptr, 1.0, BASIC); }),
            input(0x2000b, {"KORCornerPtPCrv", "KORPointOnSurface"}));
  for (double radius : {0.0, -1.0, notANumber})
  {
    EXPECT_EQ(KORRaisedBy([&] { CreateCorner(factory, alongU, alongV, near, radius, BASIC); }),
              input(0x2000a, {"Radius"}));
    EXPECT_EQ(KORRaisedBy([&] { CreateCorner(factory, near, alongU, near, radius, BASIC); }),
              input(0x2000a, {"Radius"}));
  }

  KORCornerPCrvPCrvMk2* corner = CreateCorner(factory, alongU, alongV, near, 1.0, BASIC);
  EXPECT_EQ(KORRaisedBy([&] { corner->GetCircle(); }), input(0x20005, {"NextCorner", "GetCircle"}));
  EXPECT_EQ(KORRaisedBy([&] { corner->Get3DCircle(); }), input(0x20005, {"NextCorner", "GetCircle"}));
  EXPECT_EQ(KORRaisedBy([&] { corner->GetPointOnPCurve(alongU); }),
            input(0x20005, {"NextCorner", "GetPointOnPCurve"}));
  ASSERT_EQ(corner->NextCorner(), 1);
  EXPECT_EQ(corner->GetPointOnPCurve(KORTestPLine(factory, plane, 0.0, 1.0, 1.0, 1.0)), nullptr);
  Remove(corner);
}

// With the log book recording, each call writes its one line under the operator's name.
TEST(KORCornerCirclesTest, LogBookLines)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  KORPCurve* alongU = KORTestPLine(factory, plane, -10.0, 0.0, 10.0, 0.0);
  KORPCurve* alongV = KORTestPLine(factory, plane, 0.0, -10.0, 0.0, 10.0);
  KORPointOnSurface* point = factory->CreatePointOnSurface(KORTestSurParamAt(plane, 1.0, 3.0), plane);
  const KORTestEnvironment noLogBookVariable({{"TOVLOGBOOK", nullptr}});
  KORTOVLogBook::Reset();
  KORTOVLogBook::GetStatus();
  std::string id;
  const std::string text = KORLogBookText([&] {
    KORCornerPCrvPCrvMk2 corner(factory, alongU, 1, alongV, -1, 1.0);
    ASSERT_NE(corner.GetOperatorId(), nullptr);
    id = corner.GetOperatorId()->GetText();
    corner.Run();
    corner.GetNumberOfCorners();
    corner.BeginningCorner();
    corner.NextCorner();
    corner.GetCircle();
    corner.Get3DCircle();
    corner.GetPointOnPCurve(alongV);
    KORCornerPtPCrvMk2 throughPoint(factory, point, alongU, 1, 1.0);
    throughPoint.SetOpId(KORString("ThroughPoint"));
    throughPoint.Run();
  });
  KORTOVLogBook::Reset();

  std::vector<std::string> calls;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find(id + "->") != std::string::npos || line.find("ThroughPoint->") != std::string::npos)
      calls.push_back(line);
  ASSERT_EQ(calls.size(), 8u) << text;
  EXPECT_EQ(calls[0], "    " + id + "->Run();");
  EXPECT_EQ(calls[1], "   " + id + "->GetNumberOfCorners ();");
  EXPECT_EQ(calls[2], "    " + id + "->BeginningCorner();");
  EXPECT_EQ(calls[3], "    " + id + "->NextCorner();");
  EXPECT_TRUE(std::regex_match(calls[4], std::regex("   \\w+= " + id + "->GetCircle\\(\\);"))) << calls[4];
  EXPECT_TRUE(std::regex_match(calls[5], std::regex("   \\w+= " + id + "->Get3DCircle\\(\\);"))) << calls[5];
  EXPECT_TRUE(std::regex_match(calls[6], std::regex("   \\w+= " + id + "->GetPointOnPCurve\\(\\w+\\);")))
    << calls[6];
  EXPECT_EQ(calls[7], "    ThroughPoint->Run();");
}
