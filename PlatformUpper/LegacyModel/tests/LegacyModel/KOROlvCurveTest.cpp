#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Xyz = KOROlvModelBuilder::Xyz;

Xyz Add(Xyz a, Xyz b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Xyz Scale(double s, Xyz a) { return {s * a[0], s * a[1], s * a[2]}; }
double Dot(Xyz a, Xyz b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Xyz Unit(Xyz a) { return Scale(1.0 / std::sqrt(Dot(a, a)), a); }
Xyz Cross(Xyz a, Xyz b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }

// A tilted orthonormal frame off the origin; the second direction is given unnormalised to the model.
struct TiltedFrame
{
  Xyz origin{3.5, -2.25, 7.75};
  Xyz d1 = Unit({0.48, 0.6, 0.64});
  Xyz d2 = Unit(Cross({0.2, -0.9, 0.4}, Unit({0.48, 0.6, 0.64})));
};

void ExpectNear(const double* iValues, Xyz iExpected, double iTolerance, const char* iWhat, double iT)
{
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(iValues[k], iExpected[k], iTolerance) << iWhat << " at t = " << iT << ", coordinate " << k;
}

// Point, first and second derivative of a curve element at (arc, parameter).
void Eval3(int iElement, int iArc, double iT, double* oValues)
{
  int code = -1;
  ypreva(iElement, iArc, 1, iT, 1 | 2 | 4, oValues, code);
  ASSERT_EQ(code, 0) << "at t = " << iT;
}

// Derivatives against central differences of the points (independent of the derivative code).
void ExpectDerivativesMatchDifferences(int iElement, int iArc, double iT, double iH)
{
  double at[9], before[9], after[9];
  Eval3(iElement, iArc, iT, at);
  Eval3(iElement, iArc, iT - iH, before);
  Eval3(iElement, iArc, iT + iH, after);
  for (int k = 0; k < 3; ++k)
  {
    const double scale = 1.0 + std::fabs(at[3 + k]) + std::fabs(at[6 + k]);
    EXPECT_NEAR(at[3 + k], (after[k] - before[k]) / (2 * iH), 1e-6 * scale) << "first derivative, t = " << iT;
    EXPECT_NEAR(at[6 + k], (after[3 + k] - before[3 + k]) / (2 * iH), 1e-6 * scale) << "second derivative, t = " << iT;
  }
}
} // namespace

TEST(KOROlvConic, PointsAndDerivativesOnTheirClosedFormsInATiltedPlane)
{
  KOROlvModelBuilder builder;
  const TiltedFrame frame;
  const double theta = 0.7, c1 = 1.25, c2 = -0.5;
  const Xyz e1 = Add(Scale(std::cos(theta), frame.d1), Scale(std::sin(theta), frame.d2));
  const Xyz e2 = Add(Scale(-std::sin(theta), frame.d1), Scale(std::cos(theta), frame.d2));
  const Xyz centre = Add(frame.origin, Add(Scale(c1, frame.d1), Scale(c2, frame.d2)));
  struct Case
  {
    int type;
    double e, a;
    // Coefficients of E1 and E2 at t.
    std::function<std::pair<double, double>(double)> shape;
  };
  const Case cases[] = {
    {20, 0.0, 10.0, [](double t) { return std::pair{10 * std::cos(t), 10 * std::sin(t)}; }},
    {21, 0.6, 4.0, [](double t) { return std::pair{4 * std::cos(t), 3.2 * std::sin(t)}; }},
    // Minor axis (e^2 - 1) a = 2.5.
    {23, 1.5, 2.0, [](double t) { return std::pair{2 * std::cosh(t), 2.5 * std::sinh(t)}; }},
    // Focal distance 1.5: y^2 = 4 f x.
    {22, 1.0, 1.5, [](double t) { return std::pair{t * t / 6.0, t}; }},
  };
  for (const Case& c : cases)
  {
    // The second plane direction is stored unnormalised: the model normalises it.
    const int element =
      builder.Conic(c.type, frame.origin, frame.d1, Scale(3.0, frame.d2), c.e, c.a, c1, c2, theta, -1.2, 1.4);
    for (int i = 0; i < 50; ++i)
    {
      const double t = -1.2 + 2.6 * i / 49.0;
      double values[9];
      Eval3(element, 1, t, values);
      const auto [u, v] = c.shape(t);
      ExpectNear(values, Add(centre, Add(Scale(u, e1), Scale(v, e2))), 1e-12 * (1 + c.a), "point", t);
      ExpectDerivativesMatchDifferences(element, 1, t, 1e-5);
    }
  }
}

TEST(KOROlvConic, LimitsInRadiansAndDefinedRangeOfCircleAndEllipse)
{
  KOROlvModelBuilder builder;
  const TiltedFrame frame;
  const int circle = builder.Conic(20, frame.origin, frame.d1, frame.d2, 0.0, 2.0, 0, 0, 0, 0.25, 2.5);
  int first = 0, last = 0, code = -1;
  double start = 0, end = 0;
  yprlel(circle, first, start, last, end, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
  EXPECT_DOUBLE_EQ(start, 0.25);
  EXPECT_DOUBLE_EQ(end, 2.5);
  double low = -1, high = -1;
  yprdef(circle, 1, low, high, code);
  EXPECT_EQ(code, 0);
  EXPECT_DOUBLE_EQ(low, 0.0);
  EXPECT_DOUBLE_EQ(high, 4.0 * std::numbers::pi);
  // A conic has one arc: arc 2 is refused and leaves the outputs.
  yprlim(circle, 2, low, high, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  EXPECT_DOUBLE_EQ(high, 4.0 * std::numbers::pi);
}

TEST(KOROlvConic, CreatedInDegreesReadBackInRadiansAndInvertedToTheSameParameter)
{
  KOROlvModelBuilder builder;
  const TiltedFrame frame;
  // Rows (origin_i, D1_i, D2_i).
  double placement[9];
  for (int i = 0; i < 3; ++i)
    placement[3 * i] = frame.origin[i], placement[3 * i + 1] = frame.d1[i], placement[3 * i + 2] = frame.d2[i];
  const double origin[3] = {frame.origin[0], frame.origin[1], frame.origin[2]};
  int circle = 0, ellipse = 0, code = -1;
  giwcir(builder.Model(), placement, origin, 3.0, 30.0, 300.0, circle, code);
  ASSERT_EQ(code, 0);
  giwell(builder.Model(), placement, origin, 5.0, 4.0, 0.0, 0.0, 360.0, ellipse, code);
  ASSERT_EQ(code, 0);
  int first = 0, last = 0;
  double start = 0, end = 0;
  yprlel(circle, first, start, last, end, code);
  EXPECT_NEAR(start, std::numbers::pi / 6, 1e-15);
  EXPECT_NEAR(end, 5 * std::numbers::pi / 3, 1e-15);
  double description[14];
  ymrdes(ellipse, 2, 14, description, code);
  ASSERT_EQ(code, 0);
  EXPECT_NEAR(description[9], 0.6, 1e-15);
  for (int element : {circle, ellipse})
  {
    yprlel(element, first, start, last, end, code);
    for (int i = 0; i < 50; ++i)
    {
      const double t = start + (end - start) * i / 49.0;
      double point[3];
      ypreva(element, 1, 1, t, 1, point, code);
      ASSERT_EQ(code, 0);
      double distance = -1, local = -1;
      int arc = 0;
      wsddow(point, element, distance, arc, local, code);
      ASSERT_EQ(code, 0);
      EXPECT_EQ(arc, 1);
      EXPECT_NEAR(local, t, 1e-9) << "element " << element;
      EXPECT_NEAR(distance, 0.0, 1e-9);
    }
  }
  // A point off the circle in its plane finds the foot on the ray from the centre.
  const Xyz off = Add(frame.origin, Scale(7.0, Add(Scale(std::cos(1.0), frame.d1), Scale(std::sin(1.0), frame.d2))));
  const double offPoint[3] = {off[0], off[1], off[2]};
  double distance = -1, local = -1;
  int arc = 0;
  wsddow(offPoint, circle, distance, arc, local, code);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(local, 1.0, 1e-9);
  EXPECT_NEAR(distance, 4.0, 1e-9);
}

TEST(KOROlvLine, DistanceParameterMatrixAndUnboundedLimits)
{
  KOROlvModelBuilder builder;
  const TiltedFrame frame;
  const Xyz direction = Scale(2.5, frame.d1);
  const int bounded = builder.Line(frame.origin, direction, -3.0, 4.0);
  const int unbounded = builder.UnboundedLine(frame.origin, direction);
  for (int i = 0; i < 50; ++i)
  {
    const double t = -100000.0 + 200000.0 * i / 49.0;
    double values[12];
    int code = -1;
    ypreva(unbounded, 1, 1, t, 1 | 2 | 4 | 8, values, code);
    ASSERT_EQ(code, 0);
    ExpectNear(values, Add(frame.origin, Scale(t, frame.d1)), 1e-9, "point", t);
    ExpectNear(values + 3, frame.d1, 1e-15, "unit direction", t);
    ExpectNear(values + 6, {0, 0, 0}, 0.0, "second derivative", t);
    ExpectNear(values + 9, {0, 0, 0}, 0.0, "third derivative", t);
  }
  double matrix[8];
  int count = 8, code = -1;
  girmat(builder.Model(), bounded, count, matrix, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(count, 8);
  EXPECT_DOUBLE_EQ(matrix[0], -3.0);
  EXPECT_DOUBLE_EQ(matrix[1], 4.0);
  ExpectNear(matrix + 2, frame.d1, 1e-15, "matrix direction", 0);
  ExpectNear(matrix + 5, frame.origin, 0.0, "matrix point", 0);
  // Unbounded: the code 4577 with valid arcs and the conventional range.
  int first = 0, last = 0;
  double start = 0, end = 0;
  yprlel(unbounded, first, start, last, end, code);
  EXPECT_EQ(code, KOROlvCode::Unbounded);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(start, -100000.0);
  EXPECT_EQ(end, 100000.0);
}

namespace
{
// A straight piece from iFrom to iTo.
int Segment(KOROlvModelBuilder& ioBuilder, Xyz iFrom, Xyz iTo)
{
  const Xyz along{iTo[0] - iFrom[0], iTo[1] - iFrom[1], iTo[2] - iFrom[2]};
  return ioBuilder.Line(iFrom, Unit(along), 0.0, std::sqrt(Dot(along, along)));
}
} // namespace

// The plane of a composite curve in a tilted frame: its start, its start tangent and the unit direction
// across it towards where the pieces bend, whatever piece bends first (a line or an arc); pieces on one
// line give the start tangent twice, pieces leaving the plane code 17.
TEST(KOROlvCompositeCurve, PlaneOfItsPiecesInATiltedFrame)
{
  const TiltedFrame frame;
  const Xyz o = frame.origin, d1 = frame.d1, d2 = frame.d2, n = Cross(d1, d2);
  const Xyz bend = Add(Scale(0.6, d1), Scale(0.8, d2));
  const Xyz q1 = Add(o, Scale(4.0, d1));
  enum Shape
  {
    Bent,
    BentBack,
    ArcFirst,
    Straight,
    Leaving
  };
  const struct
  {
    const char* name;
    Shape shape;
    int code;
    Xyz second;
  } cases[] = {{"bent", Bent, 0, d2},
               {"bent back", BentBack, 0, Scale(-1.0, d2)},
               {"an arc first", ArcFirst, 0, d2},
               {"straight", Straight, 0, d1},
               {"leaving its plane", Leaving, 17, {}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOROlvModelBuilder builder;
    std::vector<int> pieces;
    if (c.shape == ArcFirst)
    {
      // A quarter circle of radius 2 leaving o along d1, turning towards d2.
      pieces.push_back(
        builder.Conic(20, o, d1, d2, 0.0, 2.0, 0.0, 2.0, 0.0, -0.5 * std::numbers::pi, 0.0));
      pieces.push_back(Segment(builder, Add(o, Scale(2.0, Add(d1, d2))), Add(o, Scale(2.0, Add(Scale(2.0, d1), d2)))));
    }
    else
    {
      pieces.push_back(Segment(builder, o, q1));
      const Xyz turn = c.shape == BentBack ? Add(Scale(0.6, d1), Scale(-0.8, d2)) : c.shape == Straight ? d1 : bend;
      const Xyz q2 = Add(q1, Scale(3.0, turn));
      pieces.push_back(Segment(builder, q1, q2));
      // Two pieces always lie in one plane: a third one leaves it.
      if (c.shape == Leaving)
        pieces.push_back(Segment(builder, q2, Add(q2, Add(d1, Scale(0.5, n)))));
    }
    const int composite = builder.CompositeCurve(pieces, 0, 0);
    double point[3] = {-7, -7, -7}, first[3] = {-7, -7, -7}, second[3] = {-7, -7, -7};
    int code = -1;
    ccvlxt(composite, point, first, second, code);
    ASSERT_EQ(c.code, code);
    if (code != 0)
    {
      ExpectNear(point, {-7, -7, -7}, 0.0, "untouched point", 0);
      ExpectNear(second, {-7, -7, -7}, 0.0, "untouched direction", 0);
      continue;
    }
    ExpectNear(point, o, 1e-12, "start", 0);
    ExpectNear(first, d1, 1e-12, "first direction", 0);
    ExpectNear(second, c.second, 1e-12, "second direction", 0);
  }
}

// What is not a composite curve of pieces, a piece whose data is cut short at any length, and missing
// outputs are refused, with nothing written.
TEST(KOROlvCompositeCurve, RefusesWhatHoldsNoPlaneOfPieces)
{
  const TiltedFrame frame;
  const Xyz q1 = Add(frame.origin, Scale(4.0, frame.d1)), q2 = Add(q1, Scale(3.0, frame.d2));
  auto refused = [](int iCurve, bool iOutputs = true) {
    double values[9] = {-7, -7, -7, -7, -7, -7, -7, -7, -7};
    int code = 0;
    ccvlxt(iCurve, iOutputs ? values : nullptr, values + 3, values + 6, code);
    for (double value : values)
      EXPECT_EQ(-7.0, value);
    return code;
  };
  KOROlvModelBuilder builder;
  const int line = Segment(builder, frame.origin, q1);
  const int composite = builder.CompositeCurve({line, Segment(builder, q1, q2)}, 0, 0);
  EXPECT_EQ(KOROlvCode::WrongType, refused(line));
  EXPECT_EQ(KOROlvCode::WrongType, refused(builder.Add(12, 1, {})));
  const int holdingItself = builder.CompositeCurve({line}, 0, 0);
  builder.Chain(holdingItself, 122, {line, holdingItself});
  EXPECT_EQ(KOROlvCode::WrongType, refused(holdingItself));
  EXPECT_EQ(KOROlvCode::UnknownElement, refused(builder.CompositeCurve({line, 999999}, 0, 0)));
  EXPECT_EQ(KOROlvCode::BadIndex, refused(composite, false));
  EXPECT_EQ(KOROlvCode::UnknownElement, refused(999999));
  // A line reads the six values of its description and the two limits of block 3.
  for (const auto& [kind, read] : {std::pair{2, size_t{6}}, std::pair{3, size_t{2}}})
  {
    const std::vector<double> whole = builder.Element(line).blocks[kind];
    for (size_t prefix = 0; prefix < read; ++prefix)
    {
      SCOPED_TRACE("block " + std::to_string(kind) + " prefix " + std::to_string(prefix));
      builder.Element(line).blocks[kind].assign(whole.begin(), whole.begin() + static_cast<long>(prefix));
      KOROlvModel::Instance().Touch(builder.Element(line));
      EXPECT_NE(0, refused(composite));
    }
    builder.Element(line).blocks[kind] = whole;
    KOROlvModel::Instance().Touch(builder.Element(line));
  }
}
