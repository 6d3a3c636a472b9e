#include "KORCreateParameterPlaneOperators.h"

#include "../Support/KOROperatorErrorCheck.h"
#include "../Support/KOROperatorTestSupport.h"
#include "KORLine.h"
#include "KORLogBookText.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORParameterPlaneLoops.h"
#include "KORPointOnCurve.h"
#include "KORPSpline.h"
#include "KORPointOnSurface.h"
#include "KORTOVLogBook.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "ParameterPlane/KORTangentLinePCrvPCrvMk2.h"
#include "ParameterPlane/KORTangentLinePtPCrvMk2.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
struct UV
{
  double u, v;
};

UV UVOf(const KORSurParam& iParam)
{
  UV uv{};
  iParam.GetParams(uv.u, uv.v);
  return uv;
}

UV ContactOf(const KORPointOnCurve* iPoint, const KORPCurve* iPCurve)
{
  KORCrvParam param;
  iPoint->GetParam(param);
  return UVOf(KORUVAt(iPCurve, param));
}

// The signed distance from (iU, iV) to the line through iA and iB, positive on its left.
double SignedDistance(const UV& iA, const UV& iB, double iU, double iV)
{
  const double du = iB.u - iA.u, dv = iB.v - iA.v;
  return (du * (iV - iA.v) - dv * (iU - iA.u)) / std::hypot(du, dv);
}

// A line found: its p-line's ends and the contacts on the curves asked, each checked to lie on the
// p-line's support with the curve's tangent along it.
struct LineFound
{
  UV start, end;
  std::vector<UV> contacts;
  std::vector<short> merged;
};

LineFound ReadLine(const KORPLine* iLine, const std::vector<std::pair<UV, const KORPCurve*>>& iContacts)
{
  LineFound line{UVOf(iLine->GetStart()), UVOf(iLine->GetEnd()), {}, {}};
  for (const auto& [contact, pCurve] : iContacts)
  {
    EXPECT_NEAR(SignedDistance(line.start, line.end, contact.u, contact.v), 0.0, 1e-9);
    line.contacts.push_back(contact);
  }
  return line;
}

std::vector<LineFound> LinesOf(KORTangentLinePCrvPCrv& ioOperator, const KORPCurve* iFirst, const KORPCurve* iSecond)
{
  std::vector<LineFound> found;
  ioOperator.BeginningTangentLine();
  while (ioOperator.NextTangentLine())
  {
    short degenerate1 = -1, merged1 = -1, degenerate2 = -1, merged2 = -1;
    const KORPointOnCurve* on1 = ioOperator.GetPointOnPCurve(iFirst, degenerate1, merged1);
    const KORPointOnCurve* on2 = ioOperator.GetPointOnPCurve(iSecond, degenerate2, merged2);
    EXPECT_EQ(degenerate1, 0);
    EXPECT_EQ(merged1, merged2);
    LineFound line =
      ReadLine(ioOperator.GetPLine(), {{ContactOf(on1, iFirst), iFirst}, {ContactOf(on2, iSecond), iSecond}});
    line.merged.push_back(merged1);
    // The 3D line runs through the images of the p-line's ends.
    const KORLine* line3D = ioOperator.Get3DLine();
    KORCrvLimits limits;
    line3D->GetLimits(limits);
    const KORMathPoint a = KORPointAt(line3D, limits.GetStartParam()), b = KORPointAt(line3D, limits.GetEndParam());
    const KORMathVector along = b - a;
    for (const UV& end : {line.start, line.end})
    {
      const KORSurface& surface = *iFirst->GetSurface();
      const KORMathPoint image = KORSurfacePointAt(surface, KORTestSurParamAt(&surface, end.u, end.v));
      EXPECT_NEAR(((image - a) ^ along).Norm() / along.Norm(), 0.0, 1e-9);
    }
    found.push_back(line);
  }
  EXPECT_EQ(static_cast<long>(found.size()), ioOperator.GetNumberOfTangentLines());
  return found;
}

struct PlaneZ0
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();

  KORPCurve* Circle(double iU, double iV, double iRadius) const
  {
    return KORTestPCircle(factory, plane, iU, iV, iRadius, 0.0, 2.0 * std::numbers::pi);
  }
  KORPCurve* Line(double iU0, double iV0, double iU1, double iV1) const
  {
    return KORTestPLine(factory, plane, iU0, iV0, iU1, iV1);
  }
  KORPointOnSurface* Point(double iU, double iV) const
  {
    return factory->CreatePointOnSurface(KORTestSurParamAt(plane, iU, iV), plane);
  }
  // The parabola v = u^2 over [-2, 2] as a cubic p-spline through five of its points with its tangents,
  // which holds it exactly.
  KORPCurve* Parabola() const
  {
    KORMathSetOfPointsNDWithVectors points(2);
    std::vector<double> parameters;
    for (int k = -2; k <= 2; ++k)
    {
      const double uv[2] = {double(k), double(k * k)}, tangent[2] = {1.0, 2.0 * k};
      points.AddPointWithVector(uv, tangent);
      parameters.push_back(k + 2.0);
    }
    return factory->CreatePSpline(&points, parameters.data(), plane);
  }
};
} // namespace

// Circles (0, 0) r 1 and (5, 0) r 2: two outer tangents (both centres on one side, sin phi = 1/5) and
// two inner ones (sin phi = 3/5), each 1 and 2 from the centres with its contacts on the circles. Crossing
// circles have the outer two only; circles touching outside add their common tangent at the contact,
// whose ends are one point.
TEST(KORTangentLinePCrvTest, CommonTangentsOfTwoCircles)
{
  PlaneZ0 s;
  struct Case
  {
    const char* what;
    double centre2, radius2;
    int outer, inner, merged;
  } cases[] = {
    {"apart", 5.0, 2.0, 2, 2, 0},
    {"crossing", 1.5, 1.0, 2, 0, 0},
    {"touching outside", 2.0, 1.0, 2, 0, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    KORPCurve* first = s.Circle(0.0, 0.0, 1.0);
    KORPCurve* second = s.Circle(c.centre2, 0.0, c.radius2);
    KORTangentLinePCrvPCrv* tangents = CreateTangentLinePCrvPCrv(s.factory, first, second);
    EXPECT_EQ(tangents->DetectsSingularities(), 0);
    const std::vector<LineFound> lines = LinesOf(*tangents, first, second);
    int outer = 0, inner = 0, merged = 0;
    for (const LineFound& line : lines)
    {
      const UV& a = line.contacts[0];
      const UV& b = line.contacts[1];
      EXPECT_NEAR(std::hypot(a.u, a.v), 1.0, 1e-9);
      EXPECT_NEAR(std::hypot(b.u - c.centre2, b.v), c.radius2, 1e-9);
      if (line.merged[0])
      {
        ++merged;
        // From C - T to C + T: centred on the contact (1, 0), along the tangent there.
        EXPECT_NEAR(0.5 * (line.start.u + line.end.u), 1.0, 1e-9);
        EXPECT_NEAR(0.5 * (line.start.v + line.end.v), 0.0, 1e-9);
        EXPECT_NEAR(line.start.u, line.end.u, 1e-9);
        EXPECT_GT(std::fabs(line.end.v - line.start.v), 0.1);
        continue;
      }
      const double d1 = SignedDistance(line.start, line.end, 0.0, 0.0);
      const double d2 = SignedDistance(line.start, line.end, c.centre2, 0.0);
      EXPECT_NEAR(std::fabs(d1), 1.0, 1e-9);
      EXPECT_NEAR(std::fabs(d2), c.radius2, 1e-9);
      const bool isOuter = d1 * d2 > 0.0;
      (isOuter ? outer : inner) += 1;
      const double sinPhi = std::fabs(std::sin(std::atan2(line.end.v - line.start.v, line.end.u - line.start.u)));
      EXPECT_NEAR(sinPhi, (isOuter ? c.radius2 - 1.0 : c.radius2 + 1.0) / c.centre2, 1e-9);
    }
    EXPECT_EQ(outer, c.outer);
    EXPECT_EQ(inner, c.inner);
    EXPECT_EQ(merged, c.merged);
    Remove(tangents);
    EXPECT_EQ(tangents, nullptr);
  }
}

// P-lines against each other and against a circle are not enumerated: only the singular flag tells
// whether the tangents are infinitely many.
TEST(KORTangentLinePCrvTest, PLinesGiveNoLineOnlyTheSingularFlag)
{
  PlaneZ0 s;
  struct Case
  {
    const char* what;
    KORPCurve* first;
    KORPCurve* second;
    short singular;
  } cases[] = {
    {"collinear p-lines", s.Line(0, 0, 1, 1), s.Line(2, 2, 3, 3), 1},
    {"parallel p-lines", s.Line(0, 0, 1, 1), s.Line(0, 1, 1, 2), 0},
    {"crossing p-lines", s.Line(0, 0, 1, 1), s.Line(0, 1, 1, 0), 0},
    {"a p-line tangent to a circle", s.Line(-3, 1, 3, 1), s.Circle(0, 0, 1), 1},
    {"a circle and a p-line tangent to it", s.Circle(0, 0, 1), s.Line(-3, 1, 3, 1), 1},
    {"a p-line apart from a circle", s.Line(-3, 2, 3, 2), s.Circle(0, 0, 1), 0},
    {"a p-line across a circle", s.Line(-3, 0.5, 3, 0.5), s.Circle(0, 0, 1), 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    KORTangentLinePCrvPCrv* tangents = CreateTangentLinePCrvPCrv(s.factory, c.first, c.second);
    EXPECT_EQ(tangents->GetNumberOfTangentLines(), 0);
    EXPECT_EQ(tangents->NextTangentLine(), 0);
    EXPECT_EQ(tangents->DetectsSingularities(), c.singular);
    Remove(tangents);
  }
}

// From a point at distance d of a circle's centre: two lines whose contacts lie sqrt(d^2 - r^2) from
// the point; from a point on the circle one line, merged, along the tangent; none from inside. The same
// on a parabola held by a p-spline. A point on a p-line's support is singular.
TEST(KORTangentLinePCrvTest, TangentsFromAPoint)
{
  PlaneZ0 s;
  KORPCurve* circle = s.Circle(1.0, 2.0, 1.5);
  struct Case
  {
    const char* what;
    double u, v;
    int lines;
  } cases[] = {
    {"outside", 1.0 + 4.0, 2.0 + 3.0, 2},
    {"far below", 1.0, -10.0, 2},
    {"on the circle", 1.0 + 1.5, 2.0, 1},
    {"inside", 1.5, 2.0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    KORTangentLinePtPCrv* tangents = CreateTangentLinePtPCrv(s.factory, s.Point(c.u, c.v), circle);
    EXPECT_EQ(tangents->DetectsSingularities(), 0);
    ASSERT_EQ(tangents->GetNumberOfTangentLines(), c.lines);
    const double d = std::hypot(c.u - 1.0, c.v - 2.0);
    while (tangents->NextTangentLine())
    {
      short degenerate = -1, merged = -1;
      const UV contact = ContactOf(tangents->GetPointOnPCurve(degenerate, merged), circle);
      EXPECT_EQ(degenerate, 0);
      EXPECT_NEAR(std::hypot(contact.u - 1.0, contact.v - 2.0), 1.5, 1e-9);
      const LineFound line = ReadLine(tangents->GetPLine(), {{contact, circle}});
      EXPECT_NEAR(std::fabs(SignedDistance(line.start, line.end, 1.0, 2.0)), 1.5, 1e-9);
      EXPECT_EQ(merged, c.lines == 1 ? 1 : 0);
      if (merged)
      {
        // From C - T to C + T: centred on the contact (2.5, 2), along the tangent there.
        EXPECT_NEAR(0.5 * (line.start.u + line.end.u), 2.5, 1e-9);
        EXPECT_NEAR(0.5 * (line.start.v + line.end.v), 2.0, 1e-9);
        EXPECT_NEAR(line.start.u, line.end.u, 1e-9);
        continue;
      }
      EXPECT_NEAR(line.start.u, c.u, 1e-12);
      EXPECT_NEAR(line.start.v, c.v, 1e-12);
      EXPECT_NEAR(std::hypot(contact.u - c.u, contact.v - c.v), std::sqrt(d * d - 1.5 * 1.5), 1e-9);
    }
    Remove(tangents);
  }

  // From (0, -1) the tangents of the parabola touch it at (-1, 1) and (1, 1); from above it, none.
  KORPCurve* parabola = s.Parabola();
  for (const auto& [v, lines] : {std::pair{-1.0, 2}, std::pair{1.0, 0}})
  {
    KORTangentLinePtPCrv* tangents = CreateTangentLinePtPCrv(s.factory, s.Point(0.0, v), parabola);
    EXPECT_EQ(tangents->DetectsSingularities(), 0);
    ASSERT_EQ(tangents->GetNumberOfTangentLines(), lines);
    std::vector<double> contacts;
    while (tangents->NextTangentLine())
    {
      short degenerate = 0, merged = 0;
      const UV contact = ContactOf(tangents->GetPointOnPCurve(degenerate, merged), parabola);
      EXPECT_NEAR(contact.v, 1.0, 1e-9);
      contacts.push_back(contact.u);
    }
    std::sort(contacts.begin(), contacts.end());
    if (lines == 2)
    {
      EXPECT_TRUE(std::fabs(contacts[0] + 1.0) < 1e-9 && std::fabs(contacts[1] - 1.0) < 1e-9);
    }
    Remove(tangents);
  }

  KORPCurve* line = s.Line(0, 0, 2, 1);
  for (const auto& [u, v, singular] : {std::tuple{4.0, 2.0, 1}, std::tuple{-2.0, -1.0, 1}, std::tuple{4.0, 2.5, 0}})
  {
    KORTangentLinePtPCrv* tangents = CreateTangentLinePtPCrv(s.factory, s.Point(u, v), line);
    EXPECT_EQ(tangents->DetectsSingularities(), singular) << u << ", " << v;
    EXPECT_EQ(tangents->GetNumberOfTangentLines(), 0);
    Remove(tangents);
  }
}

// Limits keep the contacts within them; a new point and run restart the count and the flag.
TEST(KORTangentLinePCrvTest, LimitsAndRunsAgain)
{
  PlaneZ0 s;
  KORPCurve* first = s.Circle(0.0, 0.0, 1.0);
  KORPCurve* second = s.Circle(5.0, 0.0, 2.0);
  KORTangentLinePCrvPCrv* tangents = CreateTangentLinePCrvPCrv(s.factory, first, second, ADVANCED);
  EXPECT_EQ(tangents->GetNumberOfTangentLines(), 0);
  // The upper half of the first circle: the contacts above the axis.
  KORCrvLimits upper;
  first->GetLimits(upper);
  KORCrvParam middle;
  first->CreateParam(std::numbers::pi, middle);
  upper.SetHigh(middle);
  tangents->SetLimits(first, upper);
  tangents->SetLimits(s.Circle(0.0, 0.0, 1.0), KORCrvLimits());
  tangents->Run();
  const std::vector<LineFound> lines = LinesOf(*tangents, first, second);
  ASSERT_EQ(lines.size(), 2u);
  for (const LineFound& line : lines)
    EXPECT_GT(line.contacts[0].v, 0.0);
  Remove(tangents);

  KORPCurve* line = s.Line(0, 0, 2, 0);
  KORTangentLinePtPCrvMk2 fromPoint(s.factory, s.Point(3.0, 0.0), line, 0);
  fromPoint.Run();
  EXPECT_EQ(fromPoint.DetectsSingularities(), 1);
  // The limits stay the p-line's until set.
  fromPoint.SetPCurve(first);
  KORCrvLimits whole;
  first->GetLimits(whole);
  fromPoint.SetLimits(whole);
  fromPoint.Run();
  EXPECT_EQ(fromPoint.DetectsSingularities(), 0);
  EXPECT_EQ(fromPoint.GetNumberOfTangentLines(), 2);
  fromPoint.SetPointOnSurface(s.Point(0.5, 0.0));
  fromPoint.Run();
  EXPECT_EQ(fromPoint.GetNumberOfTangentLines(), 0);
}

// Getters need a current line; a curve not the operator's has no contact; with the supports checked
// an input on another surface is refused and the old one kept.
TEST(KORTangentLinePCrvTest, InputErrors)
{
  PlaneZ0 s;
  KORPCurve* first = s.Circle(0.0, 0.0, 1.0);
  KORPCurve* second = s.Circle(5.0, 0.0, 2.0);
  const auto input = [](unsigned int iId, std::vector<std::string> iStrings) {
    return KORRaised{"KORGeoOpeInputError", iId, std::move(iStrings)};
  };
  short degenerate = 0, merged = 0;
  KORTangentLinePCrvPCrv* tangents = CreateTangentLinePCrvPCrv(s.factory, first, second);
  EXPECT_EQ(KORRaisedBy([&] { tangents->GetPLine(); }), input(0x20005, {"NextTangentLine", "GetPLine"}));
  EXPECT_EQ(KORRaisedBy([&] { tangents->Get3DLine(); }), input(0x20005, {"NextTangentLine", "GetPLine"}));
  EXPECT_EQ(KORRaisedBy([&] { tangents->GetPointOnPCurve(first, degenerate, merged); }),
            input(0x20005, {"NextTangentLine", "GetPointOnPCurve"}));
  ASSERT_EQ(tangents->NextTangentLine(), 1);
  degenerate = merged = 1;
  EXPECT_EQ(tangents->GetPointOnPCurve(s.Circle(0.0, 0.0, 1.0), degenerate, merged), nullptr);
  EXPECT_EQ(degenerate, 0);
  EXPECT_EQ(merged, 0);
  Remove(tangents);

  KORPlane* elsewhere = s.container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  KORPCurve* circleElsewhere = KORTestPCircle(s.factory, elsewhere, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
  KORPointOnSurface* pointElsewhere =
    s.factory->CreatePointOnSurface(KORTestSurParamAt(elsewhere, 3.0, 0.0), elsewhere);
  KORTangentLinePtPCrv* checked = CreateTangentLinePtPCrv(s.factory, s.Point(3.0, 0.0), first, BASIC, 1);
  EXPECT_EQ(KORRaisedBy([&] { checked->SetPCurve(circleElsewhere); }),
            input(0x20002, {"KORPointOnSurface and KORPCurve"}));
  EXPECT_EQ(KORRaisedBy([&] { checked->SetPointOnSurface(pointElsewhere); }),
            input(0x20002, {"KORPointOnSurface and KORPCurve"}));
  checked->Run();
  EXPECT_EQ(checked->GetNumberOfTangentLines(), 2);
  Remove(checked);
  // Unchecked, curves on two surfaces are taken.
  EXPECT_EQ(KORRaisedBy([&] {
              KORTangentLinePCrvPCrv* two = CreateTangentLinePCrvPCrv(s.factory, first, circleElsewhere);
              Remove(two);
            }),
            KORRaised{});
}

// With the log book recording, each call writes its one line under the operator's name.
TEST(KORTangentLinePCrvTest, LogBookLines)
{
  PlaneZ0 s;
  KORPCurve* first = s.Circle(0.0, 0.0, 1.0);
  KORPCurve* second = s.Circle(5.0, 0.0, 2.0);
  KORPointOnSurface* point = s.Point(3.0, 0.0);
  const KORTestEnvironment noLogBookVariable({{"TOVLOGBOOK", nullptr}});
  KORTOVLogBook::Reset();
  KORTOVLogBook::GetStatus();
  std::string id;
  const std::string text = KORLogBookText([&] {
    KORTangentLinePCrvPCrvMk2 tangents(s.factory, first, second, 0);
    ASSERT_NE(tangents.GetOperatorId(), nullptr);
    id = tangents.GetOperatorId()->GetText();
    tangents.Run();
    tangents.GetNumberOfTangentLines();
    tangents.BeginningTangentLine();
    tangents.NextTangentLine();
    tangents.GetPLine();
    tangents.Get3DLine();
    short degenerate = 0, merged = 0;
    tangents.GetPointOnPCurve(second, degenerate, merged);
    KORTangentLinePtPCrvMk2 fromPoint(s.factory, point, first, 0);
    fromPoint.SetOpId(KORString("FromPoint"));
    fromPoint.Run();
    fromPoint.NextTangentLine();
    fromPoint.GetPointOnPCurve(degenerate, merged);
  });
  KORTOVLogBook::Reset();

  std::vector<std::string> calls;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (line.find(id + "->") != std::string::npos || line.find("FromPoint->") != std::string::npos)
      calls.push_back(line);
  ASSERT_EQ(calls.size(), 10u) << text;
  EXPECT_EQ(calls[0], "    " + id + "->Run();");
  EXPECT_EQ(calls[1], "   " + id + "->GetNumberOfTangentLines ();");
  EXPECT_EQ(calls[2], "    " + id + "->BeginningTangentLine();");
  EXPECT_EQ(calls[3], "    " + id + "->NextTangentLine();");
  EXPECT_TRUE(std::regex_match(calls[4], std::regex("   \\w+= " + id + "->GetPLine\\(\\);"))) << calls[4];
  EXPECT_TRUE(std::regex_match(calls[5], std::regex("   \\w+= " + id + "->Get3DLine\\(\\);"))) << calls[5];
  EXPECT_TRUE(std::regex_match(calls[6], std::regex("   \\w+= " + id + "->GetPointOnPCurve\\(\\w+\\);")))
    << calls[6];
  EXPECT_EQ(calls[7], "    FromPoint->Run();");
  EXPECT_EQ(calls[8], "    FromPoint->NextTangentLine();");
  EXPECT_TRUE(std::regex_match(calls[9], std::regex("   \\w+= FromPoint->GetPointOnPCurve\\(\\w+\\);"))) << calls[9];
}
