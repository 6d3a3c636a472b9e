#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORLine.h"
#include "KORNurbsCurve.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KORUntrimOlv.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
constexpr double kUntrimPi = std::numbers::pi;

struct UntrimCurveLimits
{
  int firstArc = 0;
  int lastArc = 0;
  double start = 0.0;
  double end = 0.0;
  int code = 0;
};

UntrimCurveLimits UntrimLimitsOf(int iElement)
{
  UntrimCurveLimits limits;
  yprlel(iElement, limits.firstArc, limits.start, limits.lastArc, limits.end, limits.code);
  return limits;
}

KORMathPoint UntrimPointOf(int iElement, int iArc, double iLocal)
{
  double p[3] = {};
  int code = 0;
  ypreva(iElement, iArc, 1, iLocal, 1, p, code);
  EXPECT_EQ(code, 0) << iElement << " " << iArc << " " << iLocal;
  return KORMathPoint(p[0], p[1], p[2]);
}

// What the three element forms answer on one element.
struct UntrimAnswer
{
  int result = 0;
  int created = -1;
  int isCurve = -1;
  int isTrimmed = -1;
};

UntrimAnswer UntrimAll(int iElement)
{
  UntrimAnswer answer;
  int element = iElement;
  answer.result = KORUntrimOlv(element, answer.created);
  KORUntrimOlv(element, answer.isCurve, answer.isTrimmed);
  return answer;
}

// A circle of radius 2.5 in a tilted plane off the origin, limited in radians.
int UntrimTiltedCircle(KOROlvModelBuilder& ioBuilder, double iStart, double iEnd, int iType = 20)
{
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  return ioBuilder.Conic(iType, {14.0, -6.0, 9.0}, d1, d2, iType == 20 ? 0.0 : 0.6, 2.5, 1.5, -0.5, 0.3, iStart, iEnd);
}

// A cubic NURBS curve of three arcs off the origin, rational.
int UntrimTiltedNurbs(KOROlvModelBuilder& ioBuilder)
{
  return ioBuilder.NurbsCurve(3, {0.0, 1.0, 2.0, 3.0}, {4, 1, 1, 4},
                              {{10, 4, -3}, {11, 6, -2}, {13, 5, 0}, {14, 8, 1}, {16, 7, 3}, {17, 9, 2}},
                              {1.0, 0.8, 1.3, 1.0, 0.7, 1.0});
}
} // namespace

// Lines: an unbounded line is untrimmed and answers itself; a bounded one is copied unbounded, the copy
// running through the same points; the limits form gives the conventional ends or the bounds.
TEST(KORUntrimOlv, Lines)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const Xyz origin{-17.0, 23.0, 4.5}, direction{0.6, -1.2, 2.8};
  const int unbounded = builder.UnboundedLine(origin, direction);
  const int bounded = builder.Line(origin, direction, -3.0, 7.0);
  const int count = model.GetElementCount(builder.Model());

  const UntrimAnswer free = UntrimAll(unbounded);
  EXPECT_EQ(free.result, unbounded);
  EXPECT_EQ(free.created, 0);
  EXPECT_EQ(free.isCurve, 1);
  EXPECT_EQ(free.isTrimmed, 0);
  int element = unbounded;
  const KORCrvLimits freeLimits = KORUntrimOlv(element);
  EXPECT_EQ(freeLimits.GetLowLocalParam(), -100000.0);
  EXPECT_EQ(freeLimits.GetHighLocalParam(), 100000.0);
  EXPECT_EQ(model.GetElementCount(builder.Model()), count);

  element = bounded;
  const KORCrvLimits boundedLimits = KORUntrimOlv(element);
  EXPECT_EQ(boundedLimits.GetLowLocalParam(), -3.0);
  EXPECT_EQ(boundedLimits.GetHighLocalParam(), 7.0);
  const UntrimAnswer cut = UntrimAll(bounded);
  EXPECT_EQ(cut.isCurve, 1);
  EXPECT_EQ(cut.isTrimmed, 1);
  EXPECT_EQ(cut.created, 1);
  ASSERT_NE(cut.result, bounded);
  ASSERT_NE(model.FindElement(cut.result), nullptr);
  EXPECT_EQ(model.GetElementCount(builder.Model()), count + 1);
  EXPECT_EQ(UntrimLimitsOf(cut.result).code, KOROlvCode::Unbounded);
  EXPECT_EQ(UntrimLimitsOf(bounded).end, 7.0);
  for (double t = -40.0; t <= 40.0; t += 2.5)
    EXPECT_LT(Distance(UntrimPointOf(cut.result, 1, t), UntrimPointOf(unbounded, 1, t)), 1e-12) << t;
  // The copy is untrimmed itself.
  EXPECT_EQ(UntrimAll(cut.result).result, cut.result);
}

// Circles and ellipses: their limits count twice against the two-turn defined range, so one whole turn
// is untrimmed; an arc is copied as the whole turn through the same points; the limits form gives
// degrees.
TEST(KORUntrimOlv, CirclesAndEllipses)
{
  for (const int type : {20, 21})
  {
    KOROlvModelBuilder builder;
    KOROlvModel& model = KOROlvModel::Instance();
    const int whole = UntrimTiltedCircle(builder, 0.0, 2.0 * kUntrimPi, type);
    const int arc = UntrimTiltedCircle(builder, 0.5, 2.0, type);
    const int count = model.GetElementCount(builder.Model());

    const UntrimAnswer turn = UntrimAll(whole);
    EXPECT_EQ(turn.result, whole) << type;
    EXPECT_EQ(turn.created, 0) << type;
    EXPECT_EQ(turn.isTrimmed, 0) << type;
    EXPECT_EQ(model.GetElementCount(builder.Model()), count) << type;

    int element = arc;
    const KORCrvLimits degrees = KORUntrimOlv(element);
    EXPECT_NEAR(degrees.GetLowLocalParam(), 28.64788975654116, 1e-12) << type;
    EXPECT_NEAR(degrees.GetHighLocalParam(), 114.59155902616465, 1e-12) << type;
    element = whole;
    EXPECT_NEAR(KORUntrimOlv(element).GetHighLocalParam(), 360.0, 1e-12) << type;

    const UntrimAnswer cut = UntrimAll(arc);
    EXPECT_EQ(cut.isCurve, 1) << type;
    EXPECT_EQ(cut.isTrimmed, 1) << type;
    EXPECT_EQ(cut.created, 1) << type;
    ASSERT_NE(cut.result, arc) << type;
    EXPECT_EQ(model.GetElementCount(builder.Model()), count + 1) << type;
    const UntrimCurveLimits copied = UntrimLimitsOf(cut.result);
    EXPECT_EQ(copied.start, 0.0) << type;
    EXPECT_NEAR(copied.end, 2.0 * kUntrimPi, 1e-15) << type;
    EXPECT_EQ(UntrimLimitsOf(arc).start, 0.5) << type;
    for (int i = 0; i <= 60; ++i)
    {
      const double t = 2.0 * kUntrimPi * i / 60;
      EXPECT_LT(Distance(UntrimPointOf(cut.result, 1, t), UntrimPointOf(whole, 1, t)), 1e-12) << type << " " << t;
    }
  }
}

// A trimmed NURBS curve is rebuilt whole as a new NURBS curve through the same points, limited from its
// first knot to its last; a whole one answers itself; when the new curve cannot be written the answer
// is 0 and nothing is made.
TEST(KORUntrimOlv, NurbsCurves)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int whole = UntrimTiltedNurbs(builder);
  const int trimmed = UntrimTiltedNurbs(builder);
  int code = 0;
  nbclim(trimmed, 0, 0, 0.4, 2.3, code);
  ASSERT_EQ(code, 0);
  const int count = model.GetElementCount(builder.Model());

  const UntrimAnswer same = UntrimAll(whole);
  EXPECT_EQ(same.result, whole);
  EXPECT_EQ(same.created, 0);
  EXPECT_EQ(same.isTrimmed, 0);

  const UntrimAnswer cut = UntrimAll(trimmed);
  EXPECT_EQ(cut.isCurve, 1);
  EXPECT_EQ(cut.isTrimmed, 1);
  EXPECT_EQ(cut.created, 1);
  ASSERT_NE(cut.result, trimmed);
  ASSERT_NE(cut.result, 0);
  EXPECT_EQ(model.FindElement(cut.result)->type, 46);
  EXPECT_EQ(model.GetElementCount(builder.Model()), count + 1);
  const UntrimCurveLimits limits = UntrimLimitsOf(cut.result);
  EXPECT_EQ(limits.code, 0);
  EXPECT_EQ(limits.firstArc, 1);
  EXPECT_EQ(limits.start, 0.0);
  EXPECT_EQ(limits.lastArc, 3);
  EXPECT_EQ(limits.end, 3.0);
  EXPECT_EQ(UntrimLimitsOf(trimmed).start, 0.4);
  for (int i = 0; i <= 90; ++i)
  {
    const double t = 3.0 * i / 90;
    const int arc = std::min(3, 1 + static_cast<int>(t));
    EXPECT_LT(Distance(UntrimPointOf(cut.result, arc, t), UntrimPointOf(whole, arc, t)), 1e-12) << t;
  }

  model.InjectFailure("gcwnbc", 1, 4321);
  const int before = model.GetElementCount(builder.Model());
  int element = trimmed, created = -1;
  EXPECT_EQ(KORUntrimOlv(element, created), 0);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(model.GetElementCount(builder.Model()), before);
}

// A new NURBS curve that cannot be limited is erased before the code is raised.
TEST(KORUntrimOlv, NurbsCurveThatCannotBeLimited)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int trimmed = UntrimTiltedNurbs(builder);
  int code = 0;
  nbclim(trimmed, 0, 0, 0.4, 2.3, code);
  const int before = model.GetElementCount(builder.Model());
  model.InjectFailure("nbclim", 1, 4322);
  int element = trimmed, created = -1;
  EXPECT_EQ(LegacyCodeOf([&] { KORUntrimOlv(element, created); }), 4322);
  EXPECT_EQ(model.GetElementCount(builder.Model()), before);
}

// The geometry form decides by the interfaces: a curve served in place follows the element forms; a
// geometry that is no curve answers its own element; null answers 0.
TEST(KORUntrimOlv, ServedGeometries)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int whole = UntrimTiltedCircle(builder, 0.0, 2.0 * kUntrimPi);
  const int trimmed = UntrimTiltedNurbs(builder);
  int code = 0;
  nbclim(trimmed, 0, 0, 1.2, 3.0, code);
  const int point = builder.Point({3.0, -4.0, 5.0});
  const int line = builder.UnboundedLine({1, 2, 3}, {0, 1, 1});

  int created = -1;
  {
    Served<KORCircle> circle(whole, "KORCircle");
    ASSERT_NE(circle.it, nullptr);
    EXPECT_EQ(KORUntrimOlv(circle.it, created), whole);
    EXPECT_EQ(created, 0);
  }
  {
    Served<KORLine> served(line, "KORLine");
    ASSERT_NE(served.it, nullptr);
    EXPECT_EQ(KORUntrimOlv(served.it, created), line);
    EXPECT_EQ(created, 0);
  }
  {
    Served<KORCartesianPoint> served(point, "KORCartesianPoint");
    ASSERT_NE(served.it, nullptr);
    const int before = model.GetElementCount(builder.Model());
    EXPECT_EQ(KORUntrimOlv(served.it, created), point);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(model.GetElementCount(builder.Model()), before);
  }
  {
    Served<KORNurbsCurve> nurbs(trimmed, "KORNurbsCurve");
    ASSERT_NE(nurbs.it, nullptr);
    model.SetLogging(true);
    const int result = KORUntrimOlv(nurbs.it, created);
    EXPECT_EQ(model.CountCalls("gcwnbc"), 1) << "rebuilt as a NURBS curve";
    model.SetLogging(false);
    EXPECT_EQ(created, 1);
    ASSERT_NE(model.FindElement(result), nullptr);
    EXPECT_EQ(UntrimLimitsOf(result).start, 0.0);
    EXPECT_EQ(UntrimLimitsOf(result).end, 3.0);
  }
  EXPECT_EQ(KORUntrimOlv(static_cast<KORGeometry*>(nullptr), created), 0);
  EXPECT_EQ(created, 0);
}

// The element forms read the element in the model it belongs to (the current one), whichever number
// that model has; elements that are no curve are neither curves nor trimmed.
TEST(KORUntrimOlv, ReadsTheCurrentModel)
{
  KOROlvModelBuilder first;
  first.Point({0, 0, 0});
  KOROlvModelBuilder builder;
  ASSERT_NE(builder.Model(), 1);
  const int arc = UntrimTiltedCircle(builder, 0.25, 1.0);
  int element = arc;
  const KORCrvLimits limits = KORUntrimOlv(element);
  EXPECT_NEAR(limits.GetLowLocalParam(), 0.25 * 180.0 / kUntrimPi, 1e-12);
  EXPECT_NEAR(limits.GetHighLocalParam(), 180.0 / kUntrimPi, 1e-12);

  for (const int other : {builder.Point({1, 2, 3}), builder.Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0})})
  {
    int isCurve = -1, isTrimmed = -1;
    element = other;
    KORUntrimOlv(element, isCurve, isTrimmed);
    EXPECT_EQ(isCurve, 0);
    EXPECT_EQ(isTrimmed, 0);
  }
}
