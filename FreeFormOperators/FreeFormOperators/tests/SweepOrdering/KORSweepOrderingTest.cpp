#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFIntersectionCCvCCv.h"
#include "KORError.h"
#include "KORRaisedId.h"
#include "KORSweepOrdering.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// A tilted frame off the origin, so that no axis-aligned shortcut hides a fault.
struct SweepOrderingFrame
{
  KORMathPoint origin{3.0, -2.0, 5.0};
  KORMathVector e1{2.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0};
  KORMathVector e2{-2.0 / 3.0, 1.0 / 3.0, 2.0 / 3.0};
  KORMathVector e3{1.0 / 3.0, -2.0 / 3.0, 2.0 / 3.0};
  KORMathPoint At(double iX, double iY, double iZ) const { return origin + iX * e1 + iY * e2 + iZ * e3; }
};

class SweepOrderingCurves
{
public:
  std::unique_ptr<KORFrFCompositeCurve> Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd)
  {
    KORCurve* curve = _container.Segment(iStart, iEnd);
    return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(1, &curve));
  }
  // The full circle about the frame's first axis at abscissa iX, starting on the second axis.
  std::unique_ptr<KORFrFCompositeCurve> Circle(double iX, double iRadius)
  {
    const KORMathPlane plane(_frame.At(iX, 0, 0), _frame.e2, _frame.e3);
    KORCurve* curve = _container.Factory()->CreateCircle(iRadius, plane, 0.0, 2.0 * std::numbers::pi);
    std::unique_ptr<KORFrFCompositeCurve> circle(CreateCompositeCurve(1, &curve));
    circle->SetClosure(1);
    return circle;
  }
  KORGeoFactory* Factory() const { return _container.Factory(); }
  const SweepOrderingFrame& Frame() const { return _frame; }

private:
  KORFrFTestContainer _container;
  SweepOrderingFrame _frame;
};

struct SweepOrderingSetup
{
  std::vector<std::unique_ptr<KORFrFCompositeCurve>> owned;
  std::vector<KORFrFCompositeCurve*> guides, profiles;
};

// Guides along the frame's first axis at the given heights (reversed when the flag is set), profiles
// across them at the given abscissae.
SweepOrderingSetup SweepOrderingLadder(SweepOrderingCurves& ioCurves, const std::vector<double>& iGuideY,
                                       const std::vector<bool>& iGuideReversed, const std::vector<double>& iProfileX,
                                       const std::vector<bool>& iProfileReversed)
{
  const SweepOrderingFrame& f = ioCurves.Frame();
  SweepOrderingSetup setup;
  for (std::size_t g = 0; g < iGuideY.size(); ++g)
  {
    const KORMathPoint a = f.At(-1, iGuideY[g], 0), b = f.At(11, iGuideY[g], 0);
    setup.owned.push_back(iGuideReversed[g] ? ioCurves.Segment(b, a) : ioCurves.Segment(a, b));
    setup.guides.push_back(setup.owned.back().get());
  }
  for (std::size_t k = 0; k < iProfileX.size(); ++k)
  {
    const KORMathPoint a = f.At(iProfileX[k], -1, 0), b = f.At(iProfileX[k], 6, 0);
    setup.owned.push_back(iProfileReversed[k] ? ioCurves.Segment(b, a) : ioCurves.Segment(a, b));
    setup.profiles.push_back(setup.owned.back().get());
  }
  return setup;
}

KORSweepOrdering* SweepOrderingOf(SweepOrderingCurves& ioCurves, SweepOrderingSetup& ioSetup)
{
  return CreateSweepOrdering(ioCurves.Factory(), static_cast<long>(ioSetup.guides.size()), ioSetup.guides.data(),
                             static_cast<long>(ioSetup.profiles.size()), ioSetup.profiles.data(), BASIC);
}
} // namespace

TEST(KORSweepOrdering, ProfilesAndGuidesAreOrderedAndOrientedAlongEachOther)
{
  struct Case
  {
    std::vector<double> guideY;
    std::vector<bool> guideReversed;
    std::vector<double> profileX;
    std::vector<bool> profileReversed;
    std::vector<long> guideOrders, guideOrientations, profileOrders, profileOrientations;
  };
  const Case cases[] = {
    {{0, 4}, {false, false}, {2, 5, 8}, {false, false, false}, {0, 1}, {1, 1}, {0, 1, 2}, {1, 1, 1}},
    {{0, 4}, {false, false}, {5, 8, 2}, {false, false, false}, {0, 1}, {1, 1}, {1, 2, 0}, {1, 1, 1}},
    {{0, 4}, {false, false}, {2, 5, 8}, {false, true, false}, {0, 1}, {1, 1}, {0, 1, 2}, {1, -1, 1}},
    {{4, 0}, {false, true}, {8, 2, 5}, {false, false, false}, {1, 0}, {1, -1}, {2, 0, 1}, {1, 1, 1}},
    {{0, 4, 2}, {false, false, false}, {8, 5, 2}, {true, true, true}, {2, 0, 1}, {1, 1, 1}, {2, 1, 0}, {1, 1, 1}},
  };
  for (const Case& c : cases)
  {
    SweepOrderingCurves curves;
    SweepOrderingSetup setup = SweepOrderingLadder(curves, c.guideY, c.guideReversed, c.profileX, c.profileReversed);
    KORSweepOrdering* ordering = SweepOrderingOf(curves, setup);
    for (long g = 0; g < static_cast<long>(c.guideY.size()); ++g)
    {
      EXPECT_EQ(ordering->GetGuideOrder(g), c.guideOrders[g]) << "guide " << g;
      EXPECT_EQ(ordering->GetGuideOrientation(g), c.guideOrientations[g]) << "guide " << g;
    }
    for (long k = 0; k < static_cast<long>(c.profileX.size()); ++k)
    {
      EXPECT_EQ(ordering->GetProfileOrder(k), c.profileOrders[k]) << "profile " << k;
      EXPECT_EQ(ordering->GetProfileOrientation(k), c.profileOrientations[k]) << "profile " << k;
    }
    EXPECT_NEAR(ordering->GetMaxDistance(), 0.0, 1e-9);
    Remove(ordering);
    EXPECT_EQ(ordering, nullptr);
  }
}

TEST(KORSweepOrdering, ParametersOnProfilesAreTheNearestPointsAndTheDistanceIsTheLargest)
{
  SweepOrderingCurves curves;
  const SweepOrderingFrame& f = curves.Frame();
  // The second guide floats 0.5 above the profiles' plane: the largest minimum distance is 0.5.
  auto g0 = curves.Segment(f.At(-1, 0, 0), f.At(11, 0, 0));
  auto g1 = curves.Segment(f.At(-1, 4, 0.5), f.At(11, 4, 0.5));
  auto p0 = curves.Segment(f.At(2, -1, 0), f.At(2, 6, 0));
  auto p1 = curves.Segment(f.At(7, 6, 0), f.At(7, -1, 0));
  KORFrFCompositeCurve* guides[] = {g0.get(), g1.get()};
  KORFrFCompositeCurve* profiles[] = {p0.get(), p1.get()};
  KORSweepOrdering* ordering = CreateSweepOrdering(curves.Factory(), 2, guides, 2, profiles, BASIC);
  EXPECT_NEAR(ordering->GetMaxDistance(), 0.5, 1e-9);
  KORFrFCCvParam params[4];
  ordering->GetDistMinCCvParamsOnProfiles(params);
  const double x[] = {2, 7}, y[] = {0, 4};
  for (long k = 0; k < 2; ++k)
    for (long g = 0; g < 2; ++g)
    {
      KORMathPoint point;
      profiles[k]->EvalPoint(params[g + k * 2], &point);
      EXPECT_NEAR(point.DistanceTo(f.At(x[k], y[g], 0)), 0.0, 1e-9) << g << " " << k;
    }
  EXPECT_EQ(ordering->GetProfileOrientation(1), -1);
  Remove(ordering);
}

TEST(KORSweepOrdering, ClosedProfilesMetAtTheirClosingPointByOneGuide)
{
  SweepOrderingCurves curves;
  const SweepOrderingFrame& f = curves.Frame();
  std::vector<std::unique_ptr<KORFrFCompositeCurve>> owned;
  std::vector<KORFrFCompositeCurve*> guides, profiles;
  // Guides on a tube of radius 1 at the angles 0 (the circles' closing point), 2pi/3 and 4pi/3.
  for (int g = 0; g < 3; ++g)
  {
    const double a = 2.0 * std::numbers::pi * g / 3.0;
    owned.push_back(curves.Segment(f.At(-1, std::cos(a), std::sin(a)), f.At(11, std::cos(a), std::sin(a))));
    guides.push_back(owned.back().get());
  }
  for (double x : {8.0, 2.0, 5.0})
  {
    owned.push_back(curves.Circle(x, 1.0));
    profiles.push_back(owned.back().get());
  }
  KORSweepOrdering* ordering = CreateSweepOrdering(curves.Factory(), 3, guides.data(), 3, profiles.data(), BASIC);
  const long profileOrders[] = {2, 0, 1};
  for (long k = 0; k < 3; ++k)
  {
    EXPECT_EQ(ordering->GetProfileOrder(k), profileOrders[k]);
    EXPECT_EQ(ordering->GetProfileOrientation(k), 1);
  }
  for (long g = 0; g < 3; ++g)
  {
    EXPECT_EQ(ordering->GetGuideOrder(g), g);
    EXPECT_EQ(ordering->GetGuideOrientation(g), 1);
  }
  // The guide through every closing point is put at the start of each circle.
  KORFrFCCvParam params[9];
  ordering->GetDistMinCCvParamsOnProfiles(params);
  for (long k = 0; k < 3; ++k)
  {
    KORFrFCCvParam start, end;
    profiles[k]->GetExtremities(start, end);
    EXPECT_TRUE(profiles[k]->IsEqualWithResolution(params[0 + k * 3], start)) << k;
    EXPECT_FALSE(profiles[k]->IsEqualWithResolution(params[0 + k * 3], end)) << k;
  }
  Remove(ordering);
}

TEST(KORSweepOrdering, BadInputIsRefusedBeforeAnythingRuns)
{
  SweepOrderingCurves curves;
  auto g = curves.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  auto p = curves.Segment(KORMathPoint(0.5, -1, 0), KORMathPoint(0.5, 1, 0));
  KORFrFCompositeCurve* guides[] = {g.get()};
  KORFrFCompositeCurve* profiles[] = {p.get()};
  KORFrFCompositeCurve* none[] = {nullptr};
  EXPECT_EQ(KORRaisedId([&] { CreateSweepOrdering(nullptr, 1, guides, 1, profiles, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateSweepOrdering(curves.Factory(), 1, none, 1, profiles, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateSweepOrdering(curves.Factory(), 1, guides, 1, nullptr, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateSweepOrdering(curves.Factory(), 0, guides, 1, profiles, BASIC); }), 0x20008u);
  KORSweepOrdering* ordering = CreateSweepOrdering(curves.Factory(), 1, guides, 1, profiles, BASIC);
  EXPECT_EQ(ordering->GetGuideOrientation(5), 0);
  EXPECT_EQ(ordering->GetProfileOrder(-1), -1);
  Remove(ordering);
  KORSweepOrdering* nothing = nullptr;
  Remove(nothing);
  EXPECT_EQ(nothing, nullptr);
}

TEST(KORSweepOrdering, ProfilesMeetingAGuideAtOnePointAreOrderedByTheOtherGuide)
{
  SweepOrderingCurves curves;
  const SweepOrderingFrame& f = curves.Frame();
  auto g0 = curves.Segment(f.At(-1, 0, 0), f.At(11, 0, 0));
  auto g1 = curves.Segment(f.At(-1, 4, 0), f.At(11, 4, 0));
  // Both first profiles pass through (5, 0); along the second guide the first lies after the second.
  auto p0 = curves.Segment(f.At(4.75, -1, 0), f.At(6.5, 6, 0));
  auto p1 = curves.Segment(f.At(5.25, -1, 0), f.At(3.5, 6, 0));
  auto p2 = curves.Segment(f.At(8, -1, 0), f.At(8, 6, 0));
  KORFrFCompositeCurve* guides[] = {g0.get(), g1.get()};
  KORFrFCompositeCurve* profiles[] = {p0.get(), p1.get(), p2.get()};
  KORSweepOrdering* ordering = CreateSweepOrdering(curves.Factory(), 2, guides, 3, profiles, BASIC);
  const long orders[] = {1, 0, 2};
  for (long k = 0; k < 3; ++k)
  {
    EXPECT_EQ(ordering->GetProfileOrder(k), orders[k]) << k;
    EXPECT_EQ(ordering->GetProfileOrientation(k), 1) << k;
  }
  EXPECT_EQ(ordering->GetGuideOrientation(1), 1);
  Remove(ordering);
}

TEST(KORSweepOrdering, IntersectionOfTwoChainsNamesTheLastMissingArgument)
{
  SweepOrderingCurves curves;
  auto a = curves.Segment(KORMathPoint(0, 0, 0), KORMathPoint(2, 0, 0));
  auto b = curves.Segment(KORMathPoint(1, -1, 0), KORMathPoint(1, 1, 0));
  struct Case
  {
    KORGeoFactory* factory;
    KORFrFCompositeCurve* first;
    KORFrFCompositeCurve* second;
    const char* missing;
  };
  const Case cases[] = {{nullptr, a.get(), b.get(), "KORGeoFactory"},
                        {nullptr, nullptr, b.get(), "KORFrFCompositeCurve"},
                        {curves.Factory(), a.get(), nullptr, "KORFrFCompositeCurve"}};
  for (const Case& c : cases)
  {
    std::string operatorName, missing;
    try
    {
      CreateFrFIntersectionCCvCCv(c.factory, c.first, c.second, BASIC);
    }
    catch (const KORError& iError)
    {
      EXPECT_EQ(iError.GetId(), 0x20003u);
      operatorName = iError.GetStringParameter(1) ? iError.GetStringParameter(1) : "";
      missing = iError.GetStringParameter(2) ? iError.GetStringParameter(2) : "";
    }
    EXPECT_EQ(operatorName, "KORFrFIntersectionCCvCCv");
    EXPECT_EQ(missing, c.missing);
  }
  KORFrFIntersectionCCvCCv* crossing = CreateFrFIntersectionCCvCCv(curves.Factory(), a.get(), b.get(), BASIC);
  EXPECT_EQ(crossing->GetNumberOfPoints(), 1);
  Remove(crossing);
  EXPECT_EQ(crossing, nullptr);
}
