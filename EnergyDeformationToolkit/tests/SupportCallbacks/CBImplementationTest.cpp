#include "CBImplementation.h"
#include "DMErrorFrame.h"
#include "DSClampedBasis.h"
#include "DSSegmentCwCurve.h"
#include "DSSupportCallbacks.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVTypeCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The modeler's callbacks, reached through the seam as the kernel reaches them: crossings found by the
// parameter-plane curve intersection agree with the closed forms within the container's resolution.
namespace
{
struct CBCut
{
  double t;
  int cont;
};

// Bicubic over [0, 1]^2: u knots 0, 0.25 (double: C1), 0.5, 1; v knots 0, 0.425 (double), 0.8, 1.
std::unique_ptr<DS_pfunc> cbSurface()
{
  auto* u = DS_test_clamped_basis(3, {0.0, 0.25, 0.5, 1.0}, {2, 1});
  auto* v = DS_test_clamped_basis(3, {0.0, 0.425, 0.8, 1.0}, {2, 1});
  std::vector<double> net;
  for (int i = 0; i < u->dof_count(); ++i)
    for (int j = 0; j < v->dof_count(); ++j)
      net.insert(net.end(), {1.0 + i, 2.0 + j, 0.1 * i * j});
  return std::make_unique<DS_bspline_surface_pfunc>(u, v, net.data(), nullptr, 3, 0, 10, 0, 0, 0, 0);
}

// The straight domain line from a (t = 2) to b (t = 5), degree 1 with a knot at t = 3.
std::unique_ptr<DS_pfunc> cbLine(double ax, double ay, double bx, double by)
{
  const double pts[] = {ax, ay, ax + (bx - ax) / 3.0, ay + (by - ay) / 3.0, bx, by};
  return std::make_unique<DS_bspline_curve_pfunc>(DS_test_clamped_basis(1, {2.0, 3.0, 5.0}), pts, nullptr, 2, 0, 10,
                                                  0);
}

void cbExpectCuts(const double* params, const int* conts, int count, const std::vector<CBCut>& expected, double tol)
{
  ASSERT_NE(params, nullptr);
  ASSERT_EQ(count + 1, static_cast<int>(expected.size()));
  for (int i = 0; i <= count; ++i)
  {
    EXPECT_NEAR(params[i], expected[static_cast<size_t>(i)].t, tol) << i;
    EXPECT_EQ(conts[i], expected[static_cast<size_t>(i)].cont) << i;
  }
}
} // namespace

TEST(CBImplementation, DomainCurvesAreCutWhereTheKnotLinesCrossThem)
{
  DSSupportCallbacksScope modeler(nullptr);
  auto surface = cbSurface();
  struct
  {
    double ax, ay, bx, by;
    std::vector<CBCut> cuts;
  } const cases[] = {
    // u = 0.25 (C1), the line's knot, the corner u = 0.5 (C2) / v = 0.425 (C1): the smaller code, the end
    // on v = 0.8 (C2).
    {0.1, 0.05, 0.9, 0.8, {{2.0, 10}, {2.5625, 1}, {3.0, 10}, {3.5, 1}, {5.0, 2}}},
    // Inside one element: the line's own knots.
    {0.55, 0.45, 0.95, 0.75, {{2.0, 10}, {3.0, 10}, {5.0, 10}}},
    // u = 0.25 crossed 2e-4 after the line's knot: within the resolution, that knot's code is lowered.
    {0.25 - 0.2 / 3.0 - 2e-4 * 0.2, 0.1, 0.25 + 0.4 / 3.0 - 2e-4 * 0.2, 0.2, {{2.0, 10}, {3.0, 1}, {5.0, 10}}},
  };
  for (const auto& c : cases)
  {
    auto line = cbLine(c.ax, c.ay, c.bx, c.by);
    int* cont = nullptr;
    int count = 0;
    double* params = surface->segment_dcurve(line.get(), &cont, &count);
    cbExpectCuts(params, cont, count, c.cuts, 1e-3);
    DM_free(params);
    DM_free(cont);
  }
}

TEST(CBImplementation, SourceCurvesAreCutInKernelUnitsAndTrueEdgesEvaluate)
{
  DSSupportCallbacksScope modeler(nullptr);
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORPlane* plane = factory->CreatePlane(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0),
                                         KORMathPoint(0.0, 1.0, 0.0));
  KORSurParam a, b;
  plane->CreateParam(0.1, 0.05, a);
  plane->CreateParam(0.9, 0.8, b);
  KORPLine* pline = factory->CreatePLine(a, b, plane);
  KORCrvParam start, end;
  pline->GetStartLimit(start);
  pline->GetEndLimit(end);
  const double t0 = start.GetParam(), t1 = end.GetParam();
  auto at = [t0, t1](double s) { return t0 + s * (t1 - t0); };
  // Kernel units are the plane's parameters times 2: the knot lines come scaled.
  CBTrueEdgeData source{pline, 2.0};
  double ku[] = {0.0, 0.5, 1.0, 2.0};
  int cu[] = {-1, 1, 2, -1};
  double kv[] = {0.0, 0.85, 1.6, 2.0};
  int cv[] = {-1, 1, 2, -1};
  auto pcurveCount = [factory] {
    long n = 0;
    for (KORGeometry* g = factory->Next(nullptr, KORPCurveType); g; g = factory->Next(g, KORPCurveType))
      ++n;
    return n;
  };
  const long pcurvesBefore = pcurveCount();
  EXPECT_EQ(pcurvesBefore, 1); // the edge itself
  int* cont = nullptr;
  int count = 0;
  double* params = DS_segment_cw_curve(&source, nullptr, 4, ku, cu, 4, kv, cv, &cont, &count);
  // The iso lines made in the curve's container do not outlive the call.
  EXPECT_EQ(pcurveCount(), pcurvesBefore);
  const double tol = 1e-3 * (t1 - t0);
  cbExpectCuts(params, cont, count, {{at(0.0), 10}, {at(0.1875), 1}, {at(0.5), 1}, {at(1.0), 2}}, tol);
  DM_free(params);
  DM_free(cont);

  // The true edge at its middle: the plane's point, derivatives per kernel unit.
  double uv[2], duv[2], xyz[3], su[3], sv[3], tolSq = -1.0;
  DS_true_edge_eval(&source, at(0.5), uv, duv, xyz, su, sv, tolSq);
  EXPECT_NEAR(uv[0], 0.5, 1e-12);
  EXPECT_NEAR(uv[1], 0.425, 1e-12);
  EXPECT_NEAR(duv[0] / duv[1], 0.8 / 0.75, 1e-12);
  EXPECT_NEAR(duv[0], 2.0 * 0.8 / (t1 - t0), 1e-12);
  // The plane maps (u, v) to (u, v, 0): unit partials, halved per kernel unit.
  EXPECT_NEAR(xyz[0], 0.5, 1e-12);
  EXPECT_NEAR(xyz[1], 0.425, 1e-12);
  EXPECT_NEAR(xyz[2], 0.0, 1e-12);
  EXPECT_NEAR(su[0], 0.5, 1e-12);
  EXPECT_NEAR(sv[1], 0.5, 1e-12);
  EXPECT_NEAR(su[1] * su[1] + su[2] * su[2] + sv[0] * sv[0] + sv[2] * sv[2], 0.0, 1e-24);
  EXPECT_DOUBLE_EQ(tolSq, 1e-6);
  KORCloseTOVContainer(factory);
}

TEST(CBImplementation, ModelerErrorsAndPickLinesGiveNothing)
{
  DSSupportCallbacksScope modeler(nullptr);
  // More distinct knots than a modeler knot vector holds: the conversion raises, the call answers none.
  std::vector<double> knots;
  std::vector<double> pts;
  for (int i = 0; i <= 10001; ++i)
  {
    knots.push_back(i);
    pts.insert(pts.end(), {0.1 + 0.8 * i / 10001.0, 0.3});
  }
  DS_bspline_curve_pfunc many(DS_test_clamped_basis(1, knots), pts.data(), nullptr, 2, 0, 10, 0);
  double ku[] = {0.5};
  int cu[] = {2};
  int* cont = reinterpret_cast<int*>(0x8);
  int count = -1;
  EXPECT_EQ(DS_segment_pfunc_1d_by_isolines(&many, nullptr, 1, ku, cu, 0, nullptr, nullptr, cont, count), nullptr);
  EXPECT_EQ(cont, nullptr);
  EXPECT_EQ(count, 0);
  // No source curve, a zero scale, a knot value not finite: refused before the modeler is asked.
  CBTrueEdgeData empty;
  EXPECT_EQ(DS_segment_curve_by_pfunc_isolines(&empty, nullptr, 1, ku, cu, 0, nullptr, nullptr, cont, count), nullptr);
  auto line = cbLine(0.1, 0.05, 0.9, 0.8);
  double nan[] = {std::nan("")};
  EXPECT_EQ(DS_segment_pfunc_1d_by_isolines(line.get(), nullptr, 1, nan, cu, 0, nullptr, nullptr, cont, count),
            nullptr);
  // The modeler gives no pick-line intersection.
  auto surface = cbSurface();
  double p0[3] = {1.0, 2.0, -1.0}, p1[3] = {1.0, 2.0, 1.0}, image[3], lineU = 0.0, uv[2];
  EXPECT_EQ(DS_xsect_pfunc_1d_with_iline(line.get(), p0, p1, 10.0, image, lineU, uv), 0);
  EXPECT_EQ(DS_xsect_pfunc_2d_with_iline(surface.get(), p0, p1, image, lineU, uv), 0);
  EXPECT_EQ(surface->xsect_image_line(p0, p1, 10.0, image, &lineU, uv), 0);
}
