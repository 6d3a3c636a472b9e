#include "KORCloseProjectionCrvSurMk2.h"
#include "KORCreateProjection.h"
#include "KORListOfProjectionCrvSurMk2.h"
#include "KORProjectionCrvSur.h"

#include "Projections/KORCurveProjectionTestSupport.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORLine.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORPCurve.h"
#include "KORListPtrKORSurface.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr double kArcRadius = 1.05;

// The walk's curve/surface projection on a patch of the unit cylinder about z: the close projection
// marched from the foot of the curve's start (u its angle, v its height), nothing when that foot is
// off the patch.
class CylinderPatchProjection : public KORProjectionCrvSur
{
public:
  CylinderPatchProjection(KORGeoFactory* iFactory, KORSurface* iSurface, KORCurve* iCurve)
    : KORProjectionCrvSur(iFactory), _surface(iSurface), _curve(iCurve)
  {
  }
  int Run() override
  {
    _close = std::make_unique<KORCloseProjectionCrvSurMk2>(GetFactory(), _surface, nullptr, _curve, nullptr, nullptr,
                                                           ADVANCED);
    KORCrvParam start;
    _curve->GetStartLimit(start);
    const KORMathPoint c = KORPointAt(*_curve, start);
    double umin, vmin, umax, vmax;
    KORSurLimits limits;
    _surface->GetLimits(limits);
    limits.GetExtremities(umin, vmin, umax, vmax);
    const double tolerance = 1e-6;
    const double u = std::atan2(c.GetY(), c.GetX());
    const double v = c.GetZ();
    if (u < umin - tolerance || u > umax + tolerance || v < vmin - tolerance || v > vmax + tolerance)
      return 0;
    KORSurParam foot;
    _surface->CreateParam(std::clamp(u, umin, umax), std::clamp(v, vmin, vmax), foot);
    _close->SetInitialPoint(foot, start);
    _close->Run();
    return 0;
  }
  long GetNumberOfCurves() const override { return _close ? _close->GetNumberOfCurves() : 0; }
  void BeginningCurve() override { _close->BeginningCurve(); }
  unsigned char NextCurve() override { return _close->NextCurve(); }
  KORCurve* GetCurve() override { return _close->GetCurve(); }
  KORPCurve* GetPCurve() override { return _close->GetPCurve(); }
  void GetLimitsOnCurve(KORCrvLimits& oLimits) override { _close->GetLimitsOnCurve(oLimits); }
  void GetLimitsOnSurface(KORSurParam& oFirst, KORSurParam& oLast) override
  {
    _close->GetLimitsOnSurface(oFirst, oLast);
  }
  void SetSurface(KORSurface* iSurface) override { _surface = iSurface; }
  void SetCurve(KORCurve* iCurve) override { _curve = iCurve; }
  // The walk gives the curve's own limits.
  void SetLimits(KORCrvLimits*) override {}
  void SetLimits(KORSurLimits*) override {}

  // Not asked by the walk.
  double GetDistance(const KORPCurve*, const KORCrvLimits*) override { return 0.; }
  double GetDistance() override { return 0.; }
  long GetNumberOfPoints() const override { return 0; }
  void BeginningPoint() override {}
  unsigned char NextPoint() override { return 0; }
  KORPointOnSurface* GetPointOnSurface() override { return nullptr; }
  KORCartesianPoint* GetCartesianPoint() override { return nullptr; }
  void GetLimitsOnCurve(KORCrvParam&, KORCrvParam&) override {}
  void GetLimitsOnProjection(KORCrvParam&, KORCrvParam&) override {}
  void GetLimitsOnProjection(KORCrvLimits&) override {}
  void GetMappingParam(KORCrvParam&, KORCrvParam&) override {}
  KORMapX* GetMapX() override { return nullptr; }
  unsigned char IsComplete() override { return 0; }
  unsigned char IsPartial() override { return 0; }
  unsigned char IsCompletelyOnSurface() override { return 0; }
  unsigned char IsPartiallyOnSurface() override { return 0; }
  void SetClosestProjection() override {}
  void UnSetClosestProjection() override {}
  void SetInitialPoint(const KORSurParam&, const KORCrvParam&) override {}
  void ResetInitialPoint() override {}
  void SetBoxes(KORMathBox, KORMathBox) override {}

private:
  KORSurface* _surface;
  KORCurve* _curve;
  std::unique_ptr<KORCloseProjectionCrvSurMk2> _close;
};

class CylinderPatchWalk : public KORListOfProjectionCrvSurMk2
{
public:
  using KORListOfProjectionCrvSurMk2::KORListOfProjectionCrvSurMk2;

protected:
  std::unique_ptr<KORProjectionCrvSur> NewCurveProjection(KORSurface* iSurface, KORSurLimits*, KORCurve* iCurve,
                                                          KORCrvLimits*) const override
  {
    return std::make_unique<CylinderPatchProjection>(GetFactory(), iSurface, iCurve);
  }
};

// The 2 x 2 grid of patches of the unit cylinder about z: rows by angle ([0, pi/2], [pi/2, pi]), columns
// by height ([-2, 0], [0, 2]).
KORListPtrKORSurface CylinderGrid(const KOROperatorTestContainer& iContainer)
{
  KORListPtrKORSurface grid;
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.);
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 2; ++column)
      grid.Append(iContainer.Factory()->CreateCylinder(axis, 1., 2. * column - 2., 2. * column, row * M_PI / 2.,
                                                       (row + 1) * M_PI / 2.));
  return grid;
}

// The foot on the cylinder of the arc's point at angle s.
KORMathPoint FootAt(double iS)
{
  const double x = kArcRadius * std::cos(iS);
  const double y = kArcRadius * std::sin(iS) * std::cos(KORTestCircleTilt);
  const double r = std::hypot(x, y);
  return KORMathPoint(x / r, y / r, -0.5 + kArcRadius * std::sin(iS) * std::sin(KORTestCircleTilt));
}
} // namespace

TEST(KORListOfProjectionCrvSurTest, CurvesOverAGridChainAcrossThePatchBorders)
{
  struct Case
  {
    std::vector<double> cuts;
    std::vector<std::vector<int>> patches;
  };
  // An arc of radius kArcRadius about (0, 0, -0.5) winds round the cylinder close to it, crossing height 0 at
  // angles 0.83 and 2.31 and angle pi/2 at height 0.18: over the four patches whole, or in two pieces, the
  // second going on where the first ended.
  const Case cases[] = {{{0.3, 2.5}, {{1, 2, 4, 3}}}, {{0.3, 1.2, 2.5}, {{1, 2}, {2, 4, 3}}}};
  // On the test projection, then on the library's own through the creation function.
  for (int run = 0; run < 4; ++run)
  {
    const bool own = run >= 2;
    const Case& c = cases[run % 2];
    const KOROperatorTestContainer container;
    KORListPtrKORSurface grid = CylinderGrid(container);
    KORListPtrKORCurve curves;
    std::vector<KORCrvLimits> before;
    for (std::size_t i = 0; i + 1 < c.cuts.size(); ++i)
    {
      curves.Append(KORTestTiltedCircle(container.Factory(), kArcRadius, -0.5, c.cuts[i], c.cuts[i + 1]));
      before.emplace_back();
      curves[static_cast<int>(i) + 1]->GetLimits(before.back());
    }
    std::unique_ptr<KORListOfProjectionCrvSur> walk;
    if (own)
      walk.reset(CreateProjection(container.Factory(), &curves, &grid, 2, 2, nullptr));
    else
    {
      walk = std::make_unique<CylinderPatchWalk>(container.Factory(), &curves, &grid, 2, 2, nullptr, ADVANCED);
      walk->Run();
    }
    KORListPtrKORPCurve** lists = nullptr;
    long expected = 0;
    for (const std::vector<int>& patches : c.patches)
      expected += static_cast<long>(patches.size());
    ASSERT_EQ(walk->GetPCurveList(lists), expected) << own;
    ASSERT_NE(lists, nullptr);

    KORMathPoint previousEnd = FootAt(c.cuts.front());
    for (std::size_t i = 0; i < c.patches.size(); ++i)
    {
      ASSERT_NE(lists[i], nullptr);
      ASSERT_EQ(lists[i]->Size(), static_cast<int>(c.patches[i].size())) << "curve " << i;
      for (int k = 1; k <= lists[i]->Size(); ++k)
      {
        const KORPCurve* pcurve = (*lists[i])[k];
        EXPECT_EQ(pcurve->GetSurface(), grid[c.patches[i][static_cast<std::size_t>(k) - 1]]) << i << " " << k;
        // Chained: each piece starts where the one before ended.
        EXPECT_LT((KORTestPointOfPCurve(pcurve, 0.) - previousEnd).Norm(), 1e-7) << i << " " << k;
        for (int j = 0; j <= 8; ++j)
        {
          const KORMathPoint q = KORTestPointOfPCurve(pcurve, j / 8.);
          const double s = std::atan2(q.GetY() / std::cos(KORTestCircleTilt), q.GetX());
          EXPECT_NEAR((q - FootAt(s)).Norm(), 0., 2e-5) << i << " " << k << " " << j;
        }
        previousEnd = KORTestPointOfPCurve(pcurve, 1.);
      }
      delete lists[i];
    }
    delete[] lists;
    EXPECT_LT((previousEnd - FootAt(c.cuts.back())).Norm(), 1e-7);
    for (std::size_t i = 0; i < before.size(); ++i)
    {
      KORCrvLimits after;
      curves[static_cast<int>(i) + 1]->GetLimits(after);
      EXPECT_EQ(after.GetLowParam(), before[i].GetLowParam());
      EXPECT_EQ(after.GetHighParam(), before[i].GetHighParam());
    }
  }
}

TEST(KORListOfProjectionCrvSurTest, AChainThatCannotStartGivesNothing)
{
  const KOROperatorTestContainer container;
  KORListPtrKORSurface grid = CylinderGrid(container);
  KORListPtrKORCurve curves;
  // Its start lies 1.5 away from the cylinder.
  curves.Append(container.Factory()->CreateLine(KORMathPoint(2.5, 0., -1.), KORMathPoint(0., 2.5, 1.)));
  CylinderPatchWalk walk(container.Factory(), &curves, &grid, 2, 2, nullptr, ADVANCED);
  walk.Run();
  KORListPtrKORPCurve* unset[1] = {nullptr};
  KORListPtrKORPCurve** lists = unset;
  EXPECT_EQ(walk.GetPCurveList(lists), 0);
  EXPECT_EQ(lists, nullptr);
}
