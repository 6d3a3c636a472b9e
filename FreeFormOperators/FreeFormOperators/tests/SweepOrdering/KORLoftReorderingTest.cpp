#include "KORError.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORLoftReordering.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// Curves in a tilted frame off the origin.
class LoftReorderingCurves
{
public:
  KORMathPoint At(double iX, double iY, double iZ) const { return _origin + iX * _e1 + iY * _e2 + iZ * _e3; }
  // The segment through (x0, 0) and (x4, 4) in the frame's first plane, from y = -1 to y = 6.
  KORFrFCompositeCurve* Across(double iX0, double iX4, bool iReversed = false)
  {
    const auto x = [&](double y) { return iX0 + (iX4 - iX0) * y / 4.0; };
    const KORMathPoint a = At(x(-1.0), -1, 0), b = At(x(6.0), 6, 0);
    return Keep(_container.Segment(iReversed ? b : a, iReversed ? a : b));
  }
  KORFrFCompositeCurve* Along(double iY, double iZ, bool iReversed = false)
  {
    const KORMathPoint a = At(-1, iY, iZ), b = At(11, iY, iZ);
    return Keep(_container.Segment(iReversed ? b : a, iReversed ? a : b));
  }
  // The closed unit circle about the first axis at abscissa iX, starting at iStart, turning as the frame or
  // against it.
  KORFrFCompositeCurve* Circle(double iX, double iStart, bool iReversed = false)
  {
    const KORMathVector u = std::cos(iStart) * _e2 + std::sin(iStart) * _e3;
    const KORMathVector v = iReversed ? -1.0 * (-std::sin(iStart) * _e2 + std::cos(iStart) * _e3)
                                      : -std::sin(iStart) * _e2 + std::cos(iStart) * _e3;
    const KORMathPlane plane(At(iX, 0, 0), u, v);
    KORFrFCompositeCurve* ccv = Keep(_container.Factory()->CreateCircle(1.0, plane, 0.0, 2.0 * std::numbers::pi));
    ccv->SetClosure(1);
    return ccv;
  }
  KORGeoFactory* Factory() const { return _container.Factory(); }

private:
  KORFrFCompositeCurve* Keep(KORCurve* iCurve)
  {
    _owned.emplace_back(CreateCompositeCurve(1, &iCurve));
    return _owned.back().get();
  }
  KORFrFTestContainer _container;
  KORMathPoint _origin{-4.0, 1.0, 2.5};
  KORMathVector _e1{2.0 / 3.0, -2.0 / 3.0, 1.0 / 3.0};
  KORMathVector _e2{2.0 / 3.0, 1.0 / 3.0, -2.0 / 3.0};
  KORMathVector _e3{1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0};
  std::vector<std::unique_ptr<KORFrFCompositeCurve>> _owned;
};

struct LoftReorderingAnswer
{
  long orientable;
  std::vector<long> guideOrders, guideSenses, baseOrders, baseSenses;
};

LoftReorderingAnswer LoftReorderingRun(LoftReorderingCurves& ioCurves, std::vector<KORFrFCompositeCurve*> iGuides,
                                       std::vector<KORFrFCompositeCurve*> iBases)
{
  KORLoftReordering* op = CreateLoftReordering(ioCurves.Factory(), static_cast<long>(iGuides.size()), iGuides.data(),
                                               static_cast<long>(iBases.size()), iBases.data(), BASIC);
  LoftReorderingAnswer answer{op->IsOrientable(), {}, {}, {}, {}};
  for (long g = 0; g < static_cast<long>(iGuides.size()); ++g)
  {
    answer.guideOrders.push_back(op->GetOrderGuide(g));
    answer.guideSenses.push_back(op->GetSensGuide(g));
  }
  for (long b = 0; b < static_cast<long>(iBases.size()); ++b)
  {
    answer.baseOrders.push_back(op->GetOrderBase(b));
    answer.baseSenses.push_back(op->GetSensBase(b));
  }
  Remove(op);
  EXPECT_EQ(op, nullptr);
  return answer;
}

using LoftReorderingLongs = std::vector<long>;
} // namespace

TEST(KORLoftReordering, OpenBasesAndGuidesFollowEachOtherInOrderAndSense)
{
  LoftReorderingCurves c;
  // Bases given out of order, the second guide reversed, the last base reversed.
  const LoftReorderingAnswer a =
    LoftReorderingRun(c, {c.Along(4, 0), c.Along(0, 0, true)}, {c.Across(5, 5), c.Across(8, 8), c.Across(2, 2, true)});
  EXPECT_EQ(a.orientable, 1);
  EXPECT_EQ(a.baseOrders, (LoftReorderingLongs{1, 2, 0}));
  EXPECT_EQ(a.guideSenses, (LoftReorderingLongs{1, -1}));
  EXPECT_EQ(a.baseSenses, (LoftReorderingLongs{1, 1, -1}));
  EXPECT_EQ(a.guideOrders, (LoftReorderingLongs{1, 0}));
}

TEST(KORLoftReordering, BasesMeetingAGuideAtOnePointTakeTheOrderOfTheOtherGuides)
{
  LoftReorderingCurves c;
  // Bases 0 and 1 cross the first guide at the same point and part along the second.
  const LoftReorderingAnswer a =
    LoftReorderingRun(c, {c.Along(0, 0), c.Along(4, 0)}, {c.Across(5, 4), c.Across(5, 6), c.Across(8, 8)});
  EXPECT_EQ(a.orientable, 1);
  EXPECT_EQ(a.baseOrders, (LoftReorderingLongs{0, 1, 2}));
  EXPECT_EQ(a.guideSenses, (LoftReorderingLongs{1, 1}));
}

TEST(KORLoftReordering, ATubeAcceptsAnyRotationOfTheOrder)
{
  LoftReorderingCurves c;
  std::vector<KORFrFCompositeCurve*> guides;
  for (double angle : {0.3, 2.3, 4.3})
    guides.push_back(c.Along(std::cos(angle), std::sin(angle)));
  // Circles starting on the far side, or turning the other way, see the guides in a shifted order.
  const std::vector<KORFrFCompositeCurve*> bases = {c.Circle(5, 0.0), c.Circle(2, std::numbers::pi),
                                                    c.Circle(8, std::numbers::pi / 2, true)};
  const LoftReorderingAnswer a = LoftReorderingRun(c, guides, bases);
  EXPECT_EQ(a.orientable, 1);
  EXPECT_EQ(a.baseOrders, (LoftReorderingLongs{1, 0, 2}));
  EXPECT_EQ(a.baseSenses, (LoftReorderingLongs{1, 1, -1}));
  EXPECT_EQ(a.guideSenses, (LoftReorderingLongs{1, 1, 1}));
  // With two guides the sense of a closed base means nothing.
  const LoftReorderingAnswer two = LoftReorderingRun(c, {guides[0], guides[1]}, bases);
  EXPECT_EQ(two.baseSenses, (LoftReorderingLongs{0, 0, 0}));
}

TEST(KORLoftReordering, NoConsistentOrderIsRefused)
{
  LoftReorderingCurves c;
  // Along the second guide the bases come 0, 2, 1: neither the order of the first guide nor its reverse.
  KORFrFCompositeCurve* guides[] = {c.Along(0, 0), c.Along(4, 0)};
  KORFrFCompositeCurve* bases[] = {c.Across(2, 2), c.Across(5, 8), c.Across(8, 5)};
  std::string text;
  try
  {
    CreateLoftReordering(c.Factory(), 2, guides, 3, bases, BASIC);
  }
  catch (const KORError& iError)
  {
    EXPECT_EQ(iError.GetId(), 0x20002u);
    text = iError.GetStringParameter(1) ? iError.GetStringParameter(1) : "";
  }
  EXPECT_EQ(text, "impossible Reordering");
  KORLoftReordering* op = CreateLoftReordering(c.Factory(), 2, guides, 3, bases, ADVANCED);
  EXPECT_EQ(op->IsOrientable(), 1);
  EXPECT_EQ(KORRaisedId([&] { op->Run(); }), 0x20002u);
  EXPECT_EQ(op->IsOrientable(), 0);
  Remove(op);
}

TEST(KORLoftReordering, BadInputIsRefusedBeforeAnythingRuns)
{
  LoftReorderingCurves c;
  KORFrFCompositeCurve* guides[] = {c.Along(0, 0)};
  KORFrFCompositeCurve* bases[] = {c.Across(2, 2)};
  KORFrFCompositeCurve* none[] = {nullptr};
  EXPECT_EQ(KORRaisedId([&] { CreateLoftReordering(nullptr, 1, guides, 1, bases, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateLoftReordering(c.Factory(), 1, guides, 1, none, BASIC); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateLoftReordering(c.Factory(), 1, guides, -2, bases, BASIC); }), 0x20008u);
  KORLoftReordering* nothing = nullptr;
  Remove(nothing);
  EXPECT_EQ(nothing, nullptr);
}
