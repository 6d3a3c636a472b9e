#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KORVAEntity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

// Arcs made, joined, read back and compared: a joined curve holds the arcs of its parts in order, the
// parts stay; the junction angle is the sine of the angle between the edges.
TEST(KOROlvBezierCurveRoutines, ArcsMadeJoinedReadAndCompared)
{
  KOROlvModelBuilder builder;
  const int mnum = builder.Model();
  const double first[9] = {1, 2, 3, 2, 4, 3, 4, 4, 5}, second[12] = {4, 4, 5, 6, 4, 5, 7, 1, 2, 9, 0, 0};
  int a = 0, b = 0, joined = 0, code = 0;
  gsmcpb(mnum, first, 3, a, code);
  ASSERT_EQ(code, 0);
  gsmcpb(mnum, second, 4, b, code);
  ASSERT_EQ(code, 0);
  const int parts[2] = {a, b};
  gscccv(mnum, 2, parts, joined, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(mnum), 3);

  int firstArc = 0, lastArc = 0, arcs = 0, limited = -1;
  gsdicv(mnum, joined, firstArc, lastArc, arcs, limited, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(firstArc, 1);
  EXPECT_EQ(lastArc, 2);
  EXPECT_EQ(arcs, 2);
  EXPECT_EQ(limited, 0);
  double points[48];
  int count = 0;
  gsoima(mnum, joined, 2, points, count, code);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(std::vector<double>(points, points + 12), std::vector<double>(second, second + 12));

  // Same range of the same shape: identical; a curve that leaves it is not.
  int identical = -1;
  gsdie2(mnum, joined, joined, 4, identical, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(identical, 1);
  gsdie2(mnum, joined, a, 4, identical, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(identical, 0);

  const double u[3] = {2, 0, 0}, v[3] = {std::sqrt(3.0), 1, 0}, w[3] = {-4, 0, 0};
  double sine = -1;
  ynvrvv(3, u, v, sine, code);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(sine, 0.5, 1e-15);
  ynvrvv(3, u, w, sine, code);
  EXPECT_EQ(sine, 0.0);
}

// Every refusal leaves the model as it was: no element made, no block changed.
TEST(KOROlvBezierCurveRoutines, RefusalsChangeNothing)
{
  KOROlvModelBuilder builder;
  const int mnum = builder.Model();
  const int curve = builder.BezierCurve({{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}});
  const int apart = builder.BezierCurve({{{5, 0, 0}, {6, 1, 0}}});
  const int line = builder.Line({0, 0, 0}, {1, 0, 0}, 0.0, 1.0);
  const std::vector<double> description = builder.Element(curve).blocks.at(2);
  const double nan = std::nan("");
  double points[48] = {}, sine = 0.0;
  const double seventeen[51] = {}, withNan[6] = {0, 0, 0, nan, 1, 1}, zero[3] = {0, 0, 0}, x[3] = {1, 0, 0};
  int out = 0, count = 0, first = 0, last = 0, arcs = 0, limited = 0;
  const int notMeeting[2] = {curve, apart}, withLine[2] = {curve, line};
  const KORVAEntity entity(curve);
  const double noArc[1] = {0}, badLimits[4] = {1, 0.5, 1, 0.2}, beyond[4] = {1, 0.0, 2, 1.0};
  const struct
  {
    const char* name;
    std::function<void(int&)> call;
    int code;
  } refusals[] = {
    {"arc 0", [&](int& c) { gsoima(mnum, curve, 0, points, count, c); }, KOROlvCode::BadIndex},
    {"arc 2 of 1", [&](int& c) { gsoima(mnum, curve, 2, points, count, c); }, KOROlvCode::BadIndex},
    {"no buffer", [&](int& c) { gsoima(mnum, curve, 1, nullptr, count, c); }, KOROlvCode::BufferTooSmall},
    {"arc of a line", [&](int& c) { gsdicv(mnum, line, first, last, arcs, limited, c); }, KOROlvCode::WrongType},
    {"one point", [&](int& c) { gsmcpb(mnum, x, 1, out, c); }, KOROlvCode::BadIndex},
    {"17 points", [&](int& c) { gsmcpb(mnum, seventeen, 17, out, c); }, KOROlvCode::BadIndex},
    {"NaN point", [&](int& c) { gsmcpb(mnum, withNan, 2, out, c); }, KOROlvCode::NotFinite},
    {"apart", [&](int& c) { gscccv(mnum, 2, notMeeting, out, c); }, KOROlvCode::BadShape},
    {"with a line", [&](int& c) { gscccv(mnum, 2, withLine, out, c); }, KOROlvCode::WrongType},
    {"none joined", [&](int& c) { gscccv(mnum, 0, notMeeting, out, c); }, KOROlvCode::BadIndex},
    {"zero edge", [&](int& c) { ynvrvv(3, zero, x, sine, c); }, KOROlvCode::BadShape},
    {"dimension 4", [&](int& c) { ynvrvv(4, x, x, sine, c); }, KOROlvCode::BadIndex},
    {"no arc", [&](int& c) { entity.DataDefine(2, 1, noArc, c, '1'); }, KOROlvCode::BadBlock},
    {"backward", [&](int& c) { entity.DataDefine(3, 4, badLimits, c, '1'); }, KOROlvCode::BadShape},
    {"arc 2 limits", [&](int& c) { entity.DataDefine(3, 4, beyond, c, '1'); }, KOROlvCode::BadIndex},
    {"NaN limits", [&](int& c) { entity.DataDefine(3, 4, withNan, c, '1'); }, KOROlvCode::NotFinite},
  };
  const int elements = KOROlvModel::Instance().GetElementCount(mnum);
  for (const auto& r : refusals)
  {
    int code = 0;
    r.call(code);
    EXPECT_EQ(code, r.code) << r.name;
    EXPECT_EQ(KOROlvModel::Instance().GetElementCount(mnum), elements) << r.name;
    EXPECT_EQ(builder.Element(curve).blocks.at(2), description) << r.name;
    EXPECT_EQ(builder.Element(curve).blocks.count(3), 0u) << r.name;
  }
}
