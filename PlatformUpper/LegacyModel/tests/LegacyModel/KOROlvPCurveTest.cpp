#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A canonical cylinder on a tilted axis off the origin: v along the axis, u the angle.
int TiltedCylinder(KOROlvModelBuilder& ioBuilder)
{
  KOROlvElement cylinder;
  cylinder.type = 5;
  cylinder.subtype = 1;
  cylinder.blocks[51] = {7, 2.0, -1.0, 3.0, 2.6, 0.2, 4.2, 1.25, 1.25, 0.0, 0.0, 1.0};
  cylinder.blocks[52] = {-10.0, 10.0};
  return ioBuilder.Add(std::move(cylinder));
}

double Polynomial(const std::vector<double>& iCoefficients, double iT)
{
  double value = 0.0;
  for (size_t m = iCoefficients.size(); m-- > 0;)
    value = value * iT + iCoefficients[m];
  return value;
}

// A curve on a surface of arcs given by their (u, v) coefficients.
int PCurve(KOROlvModelBuilder& ioBuilder, int iSupport, int iCurve,
           const std::vector<std::pair<std::vector<double>, std::vector<double>>>& iArcs)
{
  std::vector<double> description{static_cast<double>(iSupport), static_cast<double>(iCurve),
                                  static_cast<double>(iArcs.size()), static_cast<double>(iArcs[0].first.size())};
  for (const auto& [u, v] : iArcs)
  {
    description.insert(description.end(), u.begin(), u.end());
    description.insert(description.end(), v.begin(), v.end());
  }
  return ioBuilder.Add(12, 1, std::move(description));
}
} // namespace

TEST(KOROlvPCurve, ParameterPlanePolynomialsAndPointsOnTheSupport)
{
  KOROlvModelBuilder builder;
  const int cylinder = TiltedCylinder(builder);
  const int spine = builder.Line({0, 0, 0}, {1, 0, 0}, 0, 1);
  const std::vector<std::pair<std::vector<double>, std::vector<double>>> arcs{
    {{0.1, 1.5, -0.3, 0.2}, {0.5, 0.25, 0.8, -0.1}}, {{1.5, 0.9, 0.4, -0.6}, {1.45, 1.1, -0.5, 0.3}}};
  const int edge = PCurve(builder, cylinder, spine, arcs);
  for (int arc = 1; arc <= 2; ++arc)
    for (int i = 0; i <= 40; ++i)
    {
      const double t = i / 40.0;
      const auto& [u, v] = arcs[static_cast<size_t>(arc - 1)];
      double plane[2], code = 0;
      int status = -1;
      ypreva(edge, arc, 1, t, 32 | 1, plane, status);
      ASSERT_EQ(status, 0);
      EXPECT_NEAR(plane[0], Polynomial(u, t), 1e-14);
      EXPECT_NEAR(plane[1], Polynomial(v, t), 1e-14);
      // In space: the support's point at (u, v).
      double point[3], onSupport[3];
      ypreva(edge, arc, 1, t, 1, point, status);
      ASSERT_EQ(status, 0);
      const int patches[2] = {1, 1};
      ypreva(cylinder, patches, 1, plane, 1, onSupport, status);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(point[k], onSupport[k], 1e-13);
      // Chain-rule derivatives against differences of the points.
      if (i > 0 && i < 40)
      {
        double jet[12], before[12], after[12];
        const double h = 1e-5;
        ypreva(edge, arc, 1, t, 15, jet, status);
        ypreva(edge, arc, 1, t - h, 15, before, status);
        ypreva(edge, arc, 1, t + h, 15, after, status);
        for (int k = 0; k < 3; ++k)
          for (int q = 0; q < 3; ++q)
            EXPECT_NEAR(jet[3 * (q + 1) + k], (after[3 * q + k] - before[3 * q + k]) / (2 * h),
                        1e-6 * (1 + std::fabs(jet[3 * (q + 1) + k])))
              << "order " << q + 1 << " at t = " << t;
      }
      (void)code;
    }
  // Coefficients, support and curve read back; arcs counted from 0 by yparet.
  double u[4], v[4];
  int order = 0, status = -1;
  yparet(edge, 1, 4, order, u, v, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(order, 4);
  EXPECT_EQ(u[3], -0.6);
  EXPECT_EQ(v[0], 1.45);
  yparet(edge, 1, 3, order, u, v, status);
  EXPECT_EQ(status, KOROlvCode::BufferTooSmall);
  yparet(edge, 2, 4, order, u, v, status);
  EXPECT_EQ(status, KOROlvCode::BadIndex);
  int support = 0, curve = 0, further = 0;
  ymsbas(edge, support, status);
  EXPECT_EQ(support, cylinder);
  gscted(builder.Model(), edge, curve, further, status);
  EXPECT_EQ(curve, spine);
}

TEST(KOROlvPCurve, EdgesOfACurveWalkedInOrderAndDanglingSupportsRefused)
{
  KOROlvModelBuilder builder;
  const int cylinder = TiltedCylinder(builder);
  const int plane = builder.Plane({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
  // A grid of two Bezier patches in u: (u, v) = (1.5, 0.5) lies on patch 2.
  std::vector<double> grid{2, 1, 1, 1};
  for (int patch = 0; patch < 2; ++patch)
    grid.insert(grid.end(), {double(patch), 0, 0, double(patch), 1, 0, patch + 1.0, 0, 0, patch + 1.0, 1, 0});
  const int bezier = builder.Add(5, 2, grid);
  const int first = builder.Line({0, 0, 0}, {1, 0, 0}, 0, 1);
  const int second = builder.Line({0, 0, 0}, {0, 1, 0}, 0, 1);
  const std::vector<std::pair<std::vector<double>, std::vector<double>>> line{{{1.0, 1.0}, {0.5, 0.0}}};
  const int onPlane = PCurve(builder, plane, first, line);
  const int onSecond = PCurve(builder, cylinder, second, line);
  const int onBezier = PCurve(builder, bezier, first, line);
  int cursor = 0, edge = 0, present = 0, end = 0, code = -1;
  std::vector<int> walked;
  for (int guard = 0; guard < 10; ++guard)
  {
    gisedg(first, cursor, edge, present, end, code);
    ASSERT_EQ(code, 0);
    if (!present)
      break;
    walked.push_back(edge);
  }
  EXPECT_EQ(walked, (std::vector<int>{onPlane, onBezier}));
  EXPECT_EQ(end, 1);
  int patches[2] = {0, 0};
  yprsup(onBezier, 1, 0.5, patches, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(patches[0], 2);
  EXPECT_EQ(patches[1], 1);
  double point[3];
  ypreva(onBezier, 1, 1, 0.5, 1, point, code);
  EXPECT_NEAR(point[0], 1.5, 1e-15);
  EXPECT_NEAR(point[1], 0.5, 1e-15);
  // The support erased: the edge's points are refused, its parameter-plane values still read.
  gieras(builder.Model(), cylinder, code);
  ypreva(onSecond, 1, 1, 0.5, 1, point, code);
  EXPECT_EQ(code, KOROlvCode::DanglingReference);
  int support = -1;
  ymsbas(onSecond, support, code);
  EXPECT_EQ(code, KOROlvCode::DanglingReference);
  EXPECT_EQ(support, -1);
  double plane2[2];
  ypreva(onSecond, 1, 1, 0.5, 33, plane2, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(plane2[0], 1.5);
}
