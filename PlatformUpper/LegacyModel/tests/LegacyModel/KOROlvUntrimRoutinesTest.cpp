#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
struct UntrimRoutineLimits
{
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  int code = -1;
};

UntrimRoutineLimits CurrentLimitsOf(int iElement)
{
  UntrimRoutineLimits limits;
  yprlel(iElement, limits.firstArc, limits.start, limits.lastArc, limits.end, limits.code);
  return limits;
}
} // namespace

// gsmlm1 copies each kind of curve with its maximal limits and leaves the source; what is no curve of
// the model, or a curve that does not read, is refused with nothing made.
TEST(KOROlvUntrimRoutines, CopyWithMaximalLimits)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int line = builder.Line({1, 2, 3}, {0, 3, 4}, -2.0, 5.0);
  const int circle = builder.Conic(20, {5, 5, 5}, {1, 0, 0}, {0, 1, 0}, 0.0, 2.0, 0.0, 0.0, 0.0, 0.5, 1.5);
  const int parabola = builder.Conic(22, {5, 5, 5}, {1, 0, 0}, {0, 1, 0}, 1.0, 2.0, 0.0, 0.0, 0.0, -1.0, 3.0);
  const int bezier = builder.Add(3, 1, {2, 1, 0, 0, 0, 1, 1, 0, 1, 2, 0, 0, 3, 1, 0}, {1, 0.25, 2, 0.5});
  const int nurbs = builder.NurbsCurve(1, {0.0, 2.0, 5.0}, {2, 1, 2}, {{0, 0, 0}, {1, 1, 1}, {3, 0, 2}});
  int code = -1;
  nbclim(nurbs, 0, 0, 1.0, 4.0, code);
  ASSERT_EQ(code, 0);
  const struct
  {
    int element;
    int code;
    int firstArc, lastArc;
    double start, end;
  } cases[] = {{line, KOROlvCode::Unbounded, 1, 1, -100000.0, 100000.0},
               {circle, 0, 1, 1, 0.0, 2.0 * std::numbers::pi},
               {parabola, 0, 1, 1, -1.0, 3.0},
               {bezier, 0, 1, 2, 0.0, 1.0},
               {nurbs, 0, 1, 2, 0.0, 5.0}};
  for (const auto& c : cases)
  {
    const UntrimRoutineLimits source = CurrentLimitsOf(c.element);
    const int count = model.GetElementCount(builder.Model());
    int copy = 0;
    gsmlm1(builder.Model(), c.element, 0, copy, code);
    ASSERT_EQ(code, 0) << c.element;
    EXPECT_EQ(model.GetElementCount(builder.Model()), count + 1);
    EXPECT_EQ(builder.Element(copy).type, builder.Element(c.element).type);
    const UntrimRoutineLimits limits = CurrentLimitsOf(copy);
    EXPECT_EQ(limits.code, c.code) << c.element;
    EXPECT_EQ(limits.firstArc, c.firstArc) << c.element;
    EXPECT_EQ(limits.lastArc, c.lastArc) << c.element;
    EXPECT_EQ(limits.start, c.start) << c.element;
    EXPECT_EQ(limits.end, c.end) << c.element;
    const UntrimRoutineLimits after = CurrentLimitsOf(c.element);
    EXPECT_EQ(after.start, source.start) << c.element;
    EXPECT_EQ(after.end, source.end) << c.element;
  }

  KOROlvModelBuilder other;
  const int point = builder.Point({1, 1, 1});
  const int broken = builder.Add(46, 1, {3, 0, 2});
  const struct
  {
    int model, element, option, code;
  } refused[] = {{builder.Model(), point, 0, KOROlvCode::WrongType},
                 {builder.Model(), broken, 0, KOROlvCode::BadBlock},
                 {builder.Model(), line, 1, KOROlvCode::BadIndex},
                 {other.Model(), line, 0, KOROlvCode::UnknownElement},
                 {builder.Model(), 0, 0, KOROlvCode::UnknownElement}};
  for (const auto& r : refused)
  {
    const int count = model.GetElementCount(builder.Model());
    int copy = -7;
    gsmlm1(r.model, r.element, r.option, copy, code);
    EXPECT_EQ(code, r.code) << r.element;
    EXPECT_EQ(copy, -7);
    EXPECT_EQ(model.GetElementCount(builder.Model()), count);
  }
}

// nbclim takes each end from its value or the knot range; ends outside the knots, backwards, NaN, an
// unknown mode or an element that is no NURBS curve are refused with the limits unchanged.
TEST(KOROlvUntrimRoutines, NurbsLimits)
{
  KOROlvModelBuilder builder;
  const int nurbs = builder.NurbsCurve(2, {-1.0, 0.5, 4.0}, {3, 1, 3},
                                       {{0, 0, 0}, {1, 1, 1}, {3, 0, 2}, {4, 2, 2}});
  const int line = builder.Line({0, 0, 0}, {1, 0, 0}, 0.0, 1.0);
  int code = -1;
  nbclim(nurbs, 0, 2, 0.25, 99.0, code);
  ASSERT_EQ(code, 0);
  UntrimRoutineLimits limits = CurrentLimitsOf(nurbs);
  EXPECT_EQ(limits.start, 0.25);
  EXPECT_EQ(limits.end, 4.0);
  const double nan = std::nan("");
  const struct
  {
    int element, startMode, endMode;
    double start, end;
    int code;
  } refused[] = {{nurbs, 0, 0, -1.5, 1.0, KOROlvCode::BadShape}, {nurbs, 0, 0, 1.0, 4.5, KOROlvCode::BadShape},
                 {nurbs, 0, 0, 2.0, 1.0, KOROlvCode::BadShape},  {nurbs, 2, 1, 0.0, 0.0, KOROlvCode::BadShape},
                 {nurbs, 0, 2, nan, 0.0, KOROlvCode::NotFinite}, {nurbs, 3, 2, 0.0, 0.0, KOROlvCode::BadIndex},
                 {line, 1, 2, 0.0, 0.0, KOROlvCode::WrongType}};
  for (const auto& r : refused)
  {
    nbclim(r.element, r.startMode, r.endMode, r.start, r.end, code);
    EXPECT_EQ(code, r.code) << r.startMode << " " << r.start << " " << r.end;
  }
  limits = CurrentLimitsOf(nurbs);
  EXPECT_EQ(limits.start, 0.25);
  EXPECT_EQ(limits.end, 4.0);
  nbclim(nurbs, 1, 2, 0.0, 0.0, code);
  ASSERT_EQ(code, 0);
  limits = CurrentLimitsOf(nurbs);
  EXPECT_EQ(limits.start, -1.0);
  EXPECT_EQ(limits.end, 4.0);
}

// iwqcpt measures a cloud against values worked out by hand; a cloud that does not read is refused with
// nothing written.
TEST(KOROlvUntrimRoutines, CloudMeasures)
{
  KOROlvModelBuilder builder;
  // Steps (3, 4, 0), (0, 0, 0), (-6, 0, 8): lengths 5, 0 and 10.
  const int cloud = builder.Add(11, 1, {4, 1, 10, 20, 30, 13, 24, 30, 13, 24, 30, 7, 24, 38, -1, -1, -1});
  int points = 0, second = 0, repeated = 0, code = -1;
  double low[3], high[3], centroid[3], diagonal = 0, shortest = 0, longest = 0, path = 0;
  float distance = 0.0f;
  iwqcpt(cloud, points, second, low, high, centroid, diagonal, shortest, longest, path, distance, repeated, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(points, 4);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(std::vector<double>(low, low + 3), (std::vector<double>{7, 20, 30}));
  EXPECT_EQ(std::vector<double>(high, high + 3), (std::vector<double>{13, 24, 38}));
  EXPECT_EQ(std::vector<double>(centroid, centroid + 3), (std::vector<double>{10.75, 23, 32}));
  EXPECT_DOUBLE_EQ(diagonal, std::sqrt(36.0 + 16.0 + 64.0));
  EXPECT_EQ(shortest, 0.0);
  EXPECT_EQ(longest, 10.0);
  EXPECT_EQ(path, 15.0);
  EXPECT_EQ(distance, 5.0f);
  EXPECT_EQ(repeated, 1);

  const int shortCloud = builder.Add(11, 1, {4, 0, 1, 2, 3});
  const int nanCloud = builder.Add(11, 1, {1, 0, 1, std::nan(""), 3});
  const int line = builder.Line({0, 0, 0}, {1, 0, 0}, 0.0, 1.0);
  for (const auto& [element, expected] : std::vector<std::pair<int, int>>{
         {shortCloud, KOROlvCode::BadBlock}, {nanCloud, KOROlvCode::NotFinite}, {line, KOROlvCode::WrongType}})
  {
    points = -3;
    distance = -3.0f;
    iwqcpt(element, points, second, low, high, centroid, diagonal, shortest, longest, path, distance, repeated,
           code);
    EXPECT_EQ(code, expected) << element;
    EXPECT_EQ(points, -3);
    EXPECT_EQ(distance, -3.0f);
  }
  iwqcpt(cloud, points, second, nullptr, high, centroid, diagonal, shortest, longest, path, distance, repeated, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
}

// An axis system's matrix comes whole: its three directions as stored, then its origin.
TEST(KOROlvUntrimRoutines, AxisSystemMatrix)
{
  KOROlvModelBuilder builder;
  const std::vector<double> frame{0, 2, 0, -3, 0, 0, 0, 0, 0.5, 4, -5, 6};
  const int system = builder.Add(8, 1, frame);
  double values[12] = {};
  int count = 11, code = -1;
  girmat(builder.Model(), system, count, values, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  count = 12;
  girmat(builder.Model(), system, count, values, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(std::vector<double>(values, values + 12), frame);
}
