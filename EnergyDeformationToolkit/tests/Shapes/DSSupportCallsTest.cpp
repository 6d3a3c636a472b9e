#include "DMErrorFrame.h"
#include "DMJournal.h"
#include "DSSegmentCwCurve.h"
#include "DSSupportCallbacks.h"
#include "DSClampedBasis.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"
#include "DS_bspline_surface_pfunc.h"
#include "DS_circ_curve_pfunc.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"
#include "StraightLineCallbacks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A clamped basis over distinct knots with the given interior multiplicities.
DS_bspline_basis_func* supportBasis(int degree, const std::vector<double>& knots, const std::vector<int>& mult)
{
  return DS_test_clamped_basis(degree, knots, mult);
}

// A net over [0, 1]^2 in a tilted frame off the origin, bent so that no fit is exact by accident.
std::vector<double> supportNet(int nu, int nv)
{
  std::vector<double> net;
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j)
    {
      const double u = i / (nu - 1.0);
      const double v = j / (nv - 1.0);
      const double h = 0.3 * std::sin(2.1 * u + 1.3 * v) + 0.2 * u * v;
      net.push_back(4.0 + 0.8 * u - 0.6 * v + 0.3 * h);
      net.push_back(-2.0 + 0.6 * u + 0.8 * v - 0.2 * h);
      net.push_back(7.0 + h);
    }
  return net;
}

// Bicubic surface: u knots 0, 0.25 (double: C1), 0.5, 1; v knots 0, 0.425 (double), 0.8, 1.
std::unique_ptr<DS_pfunc> supportSurface()
{
  auto* u = supportBasis(3, {0.0, 0.25, 0.5, 1.0}, {2, 1});
  auto* v = supportBasis(3, {0.0, 0.425, 0.8, 1.0}, {2, 1});
  const std::vector<double> net = supportNet(u->dof_count(), v->dof_count());
  return std::make_unique<DS_bspline_surface_pfunc>(u, v, net.data(), nullptr, 3, 0, 10, 0, 0, 0, 0);
}

// The domain line from (0.1, 0.05) at t = 2 to (0.9, 0.8) at t = 5, degree 1 with a knot at t = 3.
std::unique_ptr<DS_pfunc> supportLine()
{
  const double pts[] = {0.1, 0.05, 0.1 + 0.8 / 3.0, 0.05 + 0.75 / 3.0, 0.9, 0.8};
  return std::make_unique<DS_bspline_curve_pfunc>(supportBasis(1, {2.0, 3.0, 5.0}, {1}), pts, nullptr, 2, 0, 10, 0);
}

struct SupportCut
{
  double t;
  int cont;
};

// The line's cuts: its knots (10), u = 0.25 (C1), the corner u = 0.5 (C2) / v = 0.425 (C1) at its own
// midpoint, and its end on v = 0.8 (C2).
const std::vector<SupportCut> kSupportLineCuts = {{2.0, 10}, {2.5625, 1}, {3.0, 10}, {3.5, 1}, {5.0, 2}};

void supportExpectCuts(const double* params, const int* conts, int count, const std::vector<SupportCut>& expected)
{
  ASSERT_NE(params, nullptr);
  ASSERT_EQ(count + 1, static_cast<int>(expected.size()));
  for (int i = 0; i <= count; ++i)
  {
    EXPECT_NEAR(params[i], expected[static_cast<size_t>(i)].t, 1e-12) << i;
    EXPECT_EQ(conts[i], expected[static_cast<size_t>(i)].cont) << i;
  }
}
} // namespace

TEST(DSSupportCalls, SegmentDcurveCutsAtTheKnotLinesThroughTheSeam)
{
  DSSupportCallbacksScope scope(StraightLineCallbacks::table());
  auto surface = supportSurface();
  auto line = supportLine();
  int* cont = nullptr;
  int count = -1;
  double* params = surface->segment_dcurve(line.get(), &cont, &count);
  supportExpectCuts(params, cont, count, kSupportLineCuts);
  DM_free(params);
  DM_free(cont);

  // A curve host hands its knots as u lines only: u = 0.5 (C2) at the line's midpoint.
  auto host = std::make_unique<DS_bspline_curve_pfunc>(supportBasis(3, {0.0, 0.5, 1.0}, {1}),
                                                       supportNet(5, 1).data(), nullptr, 3, 0, 10, 0);
  params = host->segment_dcurve(line.get(), &cont, &count);
  supportExpectCuts(params, cont, count, {{2.0, 10}, {3.0, 10}, {3.5, 2}, {5.0, 10}});
  DM_free(params);
  DM_free(cont);
}

TEST(DSSupportCalls, WithoutTheServiceNothingIsCutAndNothingIsHit)
{
  const DSSupportCallbacks none;
  DSSupportCallbacksScope scope(&none);
  auto surface = supportSurface();
  auto line = supportLine();
  int* cont = reinterpret_cast<int*>(0x10);
  int count = -1;
  EXPECT_EQ(surface->segment_dcurve(line.get(), &cont, &count), nullptr);
  EXPECT_EQ(cont, nullptr);
  EXPECT_EQ(count, 0);
  const double p0[] = {0.0, 0.0, 0.0};
  const double p1[] = {0.0, 0.0, 1.0};
  double image[3], uv[2], lineU = 0.0;
  EXPECT_EQ(surface->xsect_image_line(p0, p1, 1.0, image, &lineU, uv), 0);
  EXPECT_EQ(line->xsect_image_line(p0, p1, 1.0, image, &lineU, uv), 0);
}

TEST(DSSupportCalls, CwCurveCutsItsSourceInKernelUnits)
{
  DSSupportCallbacksScope scope(StraightLineCallbacks::table());
  // Kernel domain coordinates are the surface's parameters times 2: the knot lines come scaled.
  StraightLineSource source = {{0.1, 0.05}, {0.9, 0.8}, 2.0, 5.0, 2.0};
  double ku[] = {0.0, 0.5, 1.0, 2.0};
  int cu[] = {-1, 1, 2, -1};
  double kv[] = {0.0, 0.85, 1.6, 2.0};
  int cv[] = {-1, 1, 2, -1};
  int* cont = nullptr;
  int count = 0;
  double* params = DS_segment_cw_curve(&source, nullptr, 4, ku, cu, 4, kv, cv, &cont, &count);
  supportExpectCuts(params, cont, count, {{2.0, 10}, {2.5625, 1}, {3.5, 1}, {5.0, 2}});
  DM_free(params);
  DM_free(cont);
}

namespace
{
double gSupportHitAngle = 0.0;

int supportHit1d(DS_pfunc*, double* p0, double*, double, double* image_pt, double& iline_u, double* pfunc_uv)
{
  image_pt[0] = p0[0];
  iline_u = 0.25;
  pfunc_uv[0] = gSupportHitAngle;
  return 1;
}

int supportHit2d(DS_pfunc*, double*, double*, double*, double& iline_u, double* pfunc_uv)
{
  iline_u = 0.75;
  pfunc_uv[0] = 0.5;
  pfunc_uv[1] = 0.25;
  return 1;
}
} // namespace

TEST(DSSupportCalls, PickLinesAnswerThroughTheSeamAndTheArcKeepsItsOwnHits)
{
  DSSupportCallbacks hits;
  hits.xsect_pfunc_1d_with_iline = &supportHit1d;
  hits.xsect_pfunc_2d_with_iline = &supportHit2d;
  DSSupportCallbacksScope scope(&hits);
  const double axes[] = {1.0, 2.0, 0.0, 2.0, 0.0, 0.0, 0.0, 1.0, 0.0};
  DS_circ_curve_pfunc arc(3, 4, 0, 10, axes, 0.5, 2.0);
  const double p0[] = {3.0, 2.0, -1.0};
  const double p1[] = {3.0, 2.0, 1.0};
  double image[3] = {0.0, 0.0, 0.0}, uv[2] = {0.0, 0.0}, lineU = 0.0;
  struct
  {
    double angle;
    int hit;
  } const cases[] = {{0.5, 1}, {1.2, 1}, {2.0, 1}, {0.4, 0}, {2.1, 0}, {6.0, 0}};
  for (const auto& c : cases)
  {
    gSupportHitAngle = c.angle;
    EXPECT_EQ(arc.xsect_image_line(p0, p1, 0.1, image, &lineU, uv), c.hit) << c.angle;
  }
  EXPECT_DOUBLE_EQ(lineU, 0.25);
  auto line = supportLine();
  EXPECT_EQ(line->xsect_image_line(p0, p1, 0.1, image, &lineU, uv), 1);
  auto surface = supportSurface();
  EXPECT_EQ(surface->xsect_image_line(p0, p1, 0.1, image, &lineU, uv), 1);
  EXPECT_DOUBLE_EQ(lineU, 0.75);
  EXPECT_DOUBLE_EQ(uv[1], 0.25);
}

TEST(DSSupportCalls, SupportCallsAreJournaledWhenAsked)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    DSSupportCallbacksScope scope(StraightLineCallbacks::table());
    auto surface = supportSurface();
    auto line = supportLine();
    const std::string path = KORUniqueTempFile("journal-support.txt");
    int rtn_err = 0;
    // Cascade 2 asks for the support calls.
    DM_journal_on(rtn_err, const_cast<char*>(path.c_str()), 2);
    ASSERT_EQ(rtn_err, 0);
    ASSERT_NE(dm_journal_cascade & 2, 0);
    int* cont = nullptr;
    int count = 0;
    double* params = surface->segment_dcurve(line.get(), &cont, &count);
    DM_free(params);
    DM_free(cont);
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string journal = text.str();
    EXPECT_NE(journal.find("\n >>>Calling support DS_segment_pfunc_1d_by_isolines with 8 input arg values : \n"
                           "    int knot_count_u = 4\n    int knot_count_v = 4\n"),
              std::string::npos);
    EXPECT_NE(journal.find(" <<<Exiting support DS_segment_pfunc_1d_by_isolines with 2 output arg values : \n"
                           "    int array xsect_cont sized[5] = [ 10, 1, 10, 1, 2 ]\n    int seg_count = 4\n"
                           "    Returning      double array  sized[5] = [ 2, 2.5625, 3, 3.5, 5 ]\n"),
              std::string::npos)
        << journal;
  });
}
