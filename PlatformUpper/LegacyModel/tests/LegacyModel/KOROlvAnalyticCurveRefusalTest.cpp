#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Xyz = KOROlvModelBuilder::Xyz;

// A plane tilted off every world axis, away from the origin.
const Xyz kFramePoint{4.0, -9.0, 17.0};
const Xyz kD1{0.36, 0.48, 0.8};
const Xyz kD2{-0.48, -0.64, 0.6};

struct AnalyticCase
{
  const char* what;
  int type;
  double e, a, start, end;
  // A parameter inside the limits, and the codes of evaluating there and of reading the limits.
  double at;
  int evaluation, limits;
  Xyz d2 = kD2;
};

int Evaluate(int iElement, double iT, double* oValues)
{
  int code = -1;
  ypreva(iElement, 1, 1, iT, 15, oValues, code);
  return code;
}

int ReadLimits(int iElement, double* oValues)
{
  int firstArc = 0, lastArc = 0, code = -1;
  yprlel(iElement, firstArc, oValues[0], lastArc, oValues[1], code);
  return code;
}
} // namespace

// Stored conics that no curve can be are refused by every routine that serves them (their evaluation,
// their limits, their box and their projection) with the model's shape and overflow codes, and the
// outputs are left alone; the sound ones beside them evaluate.
TEST(KOROlvAnalyticCurveRefusal, ConicsThatAreNoCurve)
{
  KOROlvModelBuilder builder;
  constexpr int Ok = KOROlvCode::Ok, Shape = KOROlvCode::BadShape, Overflow = KOROlvCode::NotFinite;
  const AnalyticCase cases[] = {
    {"ellipse of e 1.5", 21, 1.5, 3.0, 0.0, 2.0, 1.0, Shape, Shape},
    {"ellipse of e 1", 21, 1.0, 3.0, 0.0, 2.0, 1.0, Shape, Shape},
    {"ellipse of e -0.5", 21, -0.5, 3.0, 0.0, 2.0, 1.0, Shape, Shape},
    {"ellipse of major axis -3", 21, 0.5, -3.0, 0.0, 2.0, 1.0, Shape, Shape},
    {"circle of radius -2", 20, 0.0, -2.0, 0.0, 2.0, 1.0, Shape, Shape},
    {"circle of radius 0", 20, 0.0, 0.0, 0.0, 2.0, 1.0, Shape, Shape},
    {"hyperbola of e 1", 23, 1.0, 2.0, -1.0, 1.0, 0.5, Shape, Shape},
    {"hyperbola of e 0.5", 23, 0.5, 2.0, -1.0, 1.0, 0.5, Shape, Shape},
    {"hyperbola of size 0", 23, 1.5, 0.0, -1.0, 1.0, 0.5, Shape, Shape},
    {"parabola of focal distance 0", 22, 1.0, 0.0, -1.0, 1.0, 0.5, Shape, Shape},
    {"circle on parallel directions", 20, 0.0, 2.0, 0.0, 2.0, 1.0, Shape, Shape, {-0.72, -0.96, -1.6}},
    {"hyperbola on one direction twice", 23, 1.5, 2.0, -1.0, 1.0, 0.5, Shape, Shape, kD1},
    {"circle of reversed limits", 20, 0.0, 2.0, 3.0, 1.0, 2.0, Ok, Shape},
    {"hyperbola of reversed limits", 23, 1.5, 2.0, 1.0, -1.0, 0.0, Ok, Shape},
    // cosh overflows past 710: the points at the limits are no numbers.
    {"hyperbola over t = -800", 23, 1.5, 2.0, -800.0, 1.0, 0.5, Ok, Overflow},
    {"hyperbola evaluated at t = 720", 23, 1.5, 2.0, -1.0, 1.0, 720.0, Overflow, Ok},
    {"parabola over t = 1e200", 22, 1.0, 0.5, -1.0, 1e200, 0.5, Ok, Overflow},
    // The sound ones, at the edge of what they may be.
    {"parabola of negative focal distance", 22, 1.0, -0.5, -1.0, 1.0, 0.5, Ok, Ok},
    {"hyperbola over t = 700", 23, 1.01, 1e-3, -700.0, 700.0, 699.0, Ok, Ok},
    {"ellipse of e 0.999", 21, 0.999, 3.0, 0.0, 6.0, 1.0, Ok, Ok},
  };
  for (const AnalyticCase& c : cases)
  {
    const int element = builder.Conic(c.type, kFramePoint, kD1, c.d2, c.e, c.a, 1.5, -2.0, 0.4, c.start, c.end);
    double values[12];
    std::fill(std::begin(values), std::end(values), -7.0);
    EXPECT_EQ(Evaluate(element, c.at, values), c.evaluation) << c.what;
    if (c.evaluation)
      EXPECT_EQ(values[0], -7.0) << c.what << ": an output was written";
    else
      EXPECT_TRUE(std::all_of(values, values + 12, [](double v) { return std::isfinite(v); })) << c.what;
    double limits[2] = {-7.0, -7.0};
    EXPECT_EQ(ReadLimits(element, limits), c.limits) << c.what;
    if (c.limits)
      EXPECT_EQ(limits[0], -7.0) << c.what << ": an output was written";
    if (c.limits)
    {
      int code = -1;
      double low[3], high[3];
      girenc(builder.Model(), element, low, high, code);
      EXPECT_EQ(code, c.limits) << c.what << ": box";
      const double point[3] = {1, 2, 3};
      double distance = 0.0, local = 0.0;
      int arc = 0;
      wsddow(point, element, distance, arc, local, code);
      EXPECT_EQ(code, c.limits) << c.what << ": projection";
      continue;
    }
    // Within sound limits every point is a number.
    std::vector<double> grid(3 * 9);
    int code = -1;
    yprevf(element, 1, 9, c.start, c.end, 1, grid.data(), code);
    EXPECT_EQ(code, 0) << c.what << ": grid";
  }
}

// A line whose limits run backwards is refused where its limits are read; a line far along its axis
// overflows nothing it answers.
TEST(KOROlvAnalyticCurveRefusal, LinesOfReversedLimits)
{
  KOROlvModelBuilder builder;
  const int reversed = builder.Line(kFramePoint, kD1, 5.0, 1.0);
  const int sound = builder.Line(kFramePoint, kD1, 1.0, 5.0);
  double values[8];
  std::fill(std::begin(values), std::end(values), -7.0);
  EXPECT_EQ(ReadLimits(reversed, values), KOROlvCode::BadShape);
  int count = 8, code = -1;
  girmat(builder.Model(), reversed, count, values, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  EXPECT_EQ(values[0], -7.0);
  girmat(builder.Model(), sound, count, values, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(values[0], 1.0);
  EXPECT_EQ(values[1], 5.0);
}

// The model's own writers make no conic that it would refuse: the creations and the short rewrite of a
// conic refuse the same shapes and leave what was stored.
TEST(KOROlvAnalyticCurveRefusal, WritersMakeNoConicTheModelRefuses)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  // Rows: origin, first direction, second direction by coordinate.
  const double placement[9] = {0, 1, 0, 0, 0, 1, 5, 0, 0};
  const double parallel[9] = {0, 1, 2, 0, 0, 0, 5, 0, 0};
  const double origin[3] = {1, 2, 3};
  int element = 0, code = -1;
  giwcir(model, placement, origin, 0.0, 0.0, 90.0, element, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  giwcir(model, parallel, origin, 2.0, 0.0, 90.0, element, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  giwell(model, placement, origin, 2.0, 0.0, 0.0, 0.0, 90.0, element, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  const int plane = builder.Plane({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
  // e, c1, c2, a, theta, start, end: a hyperbola of size -2.
  const double negative[7] = {1.5, 0, 0, -2.0, 0, -1, 1};
  defcan(0, negative, plane, 0, element, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);

  const int ellipse = builder.Conic(21, kFramePoint, kD1, kD2, 0.6, 4.0, 0, 0, 0, 0, 3);
  int work = 0;
  for (const double e : {1.5, 1.0})
  {
    const double flat[7] = {e, 0, 0, 4.0, 0, 0, 3};
    moddes(ellipse, 2, 7, flat, '1', work, code);
    EXPECT_EQ(code, KOROlvCode::BadShape) << e;
  }
  const double backwards[7] = {0.6, 0, 0, 4.0, 0, 3, 0};
  moddes(ellipse, 2, 7, backwards, '1', work, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  double description[14], limits[3];
  ymrdes(ellipse, 2, 14, description, code);
  ymrdes(ellipse, 3, 3, limits, code);
  EXPECT_EQ(description[9], 0.6);
  EXPECT_EQ(limits[2], 3.0);
  const double rounder[7] = {0.3, 0, 0, 4.0, 0, 0, 3};
  moddes(ellipse, 2, 7, rounder, '1', work, code);
  EXPECT_EQ(code, 0);
  ymrdes(ellipse, 2, 14, description, code);
  EXPECT_EQ(description[9], 0.3);
}
