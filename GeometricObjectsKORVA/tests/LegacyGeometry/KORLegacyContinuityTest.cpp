#include "KORLegacyContinuity.h"
#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::string ContinuityRecordName()
{
  const int32_t* record = KOROlvModel::Instance().GetDataAreas().gmacer;
  char name[9] = {};
  std::memcpy(name, record, 8);
  return name;
}

std::vector<KOROlvModelBuilder::Xyz> ContinuityPoles(int iCount)
{
  std::vector<KOROlvModelBuilder::Xyz> poles;
  for (int i = 0; i < iCount; ++i)
    poles.push_back({3.0 + i, (i % 2) * 1.5 - 4.0, 0.25 * i * i});
  return poles;
}
} // namespace

// The continuity of curves: analytic ones are smooth, free-form ones follow their interior knots.
TEST(KORLegacyContinuity, CurvesByTheirKnots)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const struct
  {
    const char* name;
    int element;
    int continuity;
  } cases[] = {
    {"cubic, simple knot", builder.NurbsCurve(3, {0, 0.4, 1}, {4, 1, 4}, ContinuityPoles(5)), 2},
    {"cubic, knot of 3", builder.NurbsCurve(3, {0, 0.4, 1}, {4, 3, 4}, ContinuityPoles(7)), 0},
    {"cubic, knot of 4: a break", builder.NurbsCurve(3, {0, 0.4, 1}, {4, 4, 4}, ContinuityPoles(8)), -1},
    {"quadratic, knots 2 and 1", builder.NurbsCurve(2, {0, 0.3, 0.6, 1}, {3, 2, 1, 3}, ContinuityPoles(6)), 0},
    {"quintic, knots 1 and 2", builder.NurbsCurve(5, {0, 0.3, 0.6, 1}, {6, 1, 2, 6}, ContinuityPoles(9)), 3},
    {"single span", builder.NurbsCurve(3, {0, 1}, {4, 4}, ContinuityPoles(4)), 16},
    {"Bezier arc", builder.BezierCurve({{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}}}), 16},
    {"two Bezier arcs", builder.BezierCurve({{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}},
                                             {{4, 0, 0}, {5, -2, -1}, {7, -2, 0}, {8, 0, 0}}}),
     0},
    {"Bezier arcs of two degrees", builder.BezierCurve({{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}},
                                                        {{2, 0, 0}, {5, -2, -1}, {7, -2, 0}, {8, 0, 0}}}),
     -1},
    {"line", builder.Line({1, 2, 3}, {1, 1, 0}, 0, 1), 16},
    {"circle", builder.Conic(20, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}, 0, 2, 0, 0, 0, 0, 1), 16},
    {"hyperbola", builder.Conic(23, {0, 0, 5}, {1, 0, 0}, {0, 1, 0}, 1.5, 2, 0, 0, 0, -1, 1), 16},
  };
  const int arrays = KOROlvWorkArrayCount();
  for (const auto& c : cases)
  {
    int continuity = -99, code = -1;
    EXPECT_EQ(gsccoc(&model, &c.element, &continuity, &code), 0) << c.name;
    EXPECT_EQ(code, 0) << c.name;
    EXPECT_EQ(continuity, c.continuity) << c.name;
    EXPECT_EQ(KOROlvWorkArrayCount(), arrays) << c.name;
  }
}

// Knot vectors the legacy model does not store: an interior knot of the full order, unclamped ends.
TEST(KORLegacyContinuity, KnotVectorsByTheirCumulativeCounts)
{
  const struct
  {
    int degree;
    std::vector<int> counts;
    int continuity;
  } cases[] = {
    {3, {4, 8, 12}, -1},        // a knot of multiplicity 4: the curve breaks
    {3, {4, 9, 13}, -1},        // more than the order
    {3, {4, 5, 7, 11}, 1},      // knots of 1 and 2
    {2, {1, 2, 3, 4, 5, 6}, 16},       // unclamped: one span within the domain
    {2, {1, 2, 3, 4, 5, 6, 7, 8}, 1}, // unclamped: two knots within
    {3, {4, 8}, 16},
    {1, {2, 3, 4, 6}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KORKnotVectorContinuity(c.degree, c.counts.data(), static_cast<int>(c.counts.size())), c.continuity)
      << c.degree << " " << c.counts.size();
}

TEST(KORLegacyContinuity, SurfacesAlongUAndV)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  std::vector<double> grid{2, 1, 3, 2};
  for (int k = 0; k < 2 * 4 * 3; ++k)
    grid.insert(grid.end(), {static_cast<double>(k % 4 + 3 * (k / 12)), static_cast<double>((k / 4) % 3), 0.1 * k});
  const struct
  {
    const char* name;
    int element;
    int u, v;
  } cases[] = {
    {"plane", builder.Plane({1, 2, 3}, {1, 0, 0}, {0, 1, 0}), 16, 16},
    {"2 x 1 patches", builder.Add(5, 2, grid), 0, 16},
    {"canonical surface", builder.Add(5, 1, {}), -1, -1},
  };
  for (const auto& c : cases)
  {
    int continuity[2] = {-99, -99}, code = -1;
    EXPECT_EQ(gsscos(&model, &c.element, continuity, &code), 0) << c.name;
    EXPECT_EQ(code, 0) << c.name;
    EXPECT_EQ(continuity[0], c.u) << c.name;
    EXPECT_EQ(continuity[1], c.v) << c.name;
  }
}

// Refusals: the code, the answer 1 and the error area naming the routine and the element; work arrays
// given back when one is refused.
TEST(KORLegacyContinuity, RefusalsAndTheErrorArea)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int point = builder.Point({1, 2, 3});
  const int nurbsSurface = builder.Add(47, 1, {});
  const int32_t* record = KOROlvModel::Instance().GetDataAreas().gmacer;
  const struct
  {
    const char* name;
    bool surface;
    int element;
    int code;
    const char* routine;
    int type;
  } cases[] = {
    {"point as a curve", false, point, 27, "GSCBCV  ", 1},
    {"point as a surface", true, point, 27, "GSSBSF  ", 1},
    {"NURBS surface", true, nurbsSurface, 4600, "GSSBSF  ", 47},
  };
  for (const auto& c : cases)
  {
    int continuity[2] = {-99, -99}, code = 0;
    const int answer = c.surface ? gsscos(&model, &c.element, continuity, &code)
                                 : gsccoc(&model, &c.element, continuity, &code);
    EXPECT_EQ(answer, 1) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
    EXPECT_EQ(ContinuityRecordName(), c.routine) << c.name;
    EXPECT_EQ(record[4], 3) << c.name;
    EXPECT_EQ(record[5], c.element) << c.name;
    EXPECT_EQ(record[6], c.type) << c.name;
    EXPECT_EQ(record[7], 1) << c.name;
    EXPECT_EQ(continuity[0], -99) << c.name;
  }
  // A success clears what a refusal left.
  int continuity = 0, code = -1;
  const int line = builder.Line({0, 0, 0}, {0, 0, 1}, 0, 1);
  EXPECT_EQ(gsccoc(&model, &line, &continuity, &code), 0);
  EXPECT_EQ(record[4], 0);
  const int unknown = 999999, wrongModel = model + 1000;
  EXPECT_EQ(gsccoc(&model, &unknown, &continuity, &code), 1);
  EXPECT_EQ(code, KOROlvCode::UnknownElement);
  EXPECT_EQ(gsccoc(&wrongModel, &line, &continuity, &code), 1);
  EXPECT_NE(code, 0);
  EXPECT_EQ(gsccoc(&model, &line, nullptr, &code), 1);

  // A work array refused after one was given: code 36, every array given back.
  const int curve = builder.NurbsCurve(3, {0, 0.5, 1}, {4, 1, 4}, ContinuityPoles(5));
  const int arrays = KOROlvWorkArrayCount();
  KOROlvModel::Instance().InjectFailure("altes", 2, 5);
  EXPECT_EQ(gsccoc(&model, &curve, &continuity, &code), 1);
  EXPECT_EQ(code, 36);
  EXPECT_EQ(KOROlvWorkArrayCount(), arrays);
  KOROlvModel::Instance().InjectFailure("girnbc", 1, 61);
  EXPECT_EQ(gsccoc(&model, &curve, &continuity, &code), 1);
  EXPECT_EQ(code, 61);
  EXPECT_EQ(KOROlvWorkArrayCount(), arrays);
}
