#include "KORExtrudeDefFrFSweep.h"

#include "KORBiRailSweep.h"
#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORExtrude.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORListPtrKORExtrude.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "SweepOperators/KORBiRailTestRails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace
{
// A cubic profile in the plane x = 3 from the master rail (3, 0, 0) to the second rail (3, 1.4, 0.5).
const KORBiRailTestPoints SweepExtrusionBiSecond{{-1, 0.84, 0.5}, {9, 2.24, 0.5}};
const KORBiRailTestPoints SweepExtrusionBiDrawn{{3, 0, 0}, {3, 0.2, 0.5}, {3, 0.8, 0.9}, {3, 1.3, 0.8}, {3, 1.4, 0.5}};

struct SweepExtrusionBiRemover
{
  void operator()(KORBiRailSweep* iSweep) const
  {
    KORBiRailSweep* sweep = iSweep;
    Remove(sweep);
  }
};
using SweepExtrusionBiOperator = std::unique_ptr<KORBiRailSweep, SweepExtrusionBiRemover>;

struct SweepExtrusionBiScene : KORBiRailTestRails
{
  SweepExtrusionBiScene()
  {
    // The coupled rails pair their curves by rank: one curve each, as the center has.
    master = scene.Line({-1., 9.}, 0.);
    second = Polyline(SweepExtrusionBiSecond);
    rails[0] = master.get();
    rails[1] = second.get();
    std::vector<KORMathPoint> poles;
    for (const std::vector<double>& pole : SweepExtrusionBiDrawn)
      poles.push_back(At(pole));
    profileCurve = scene.container.Nurbs(3, poles);
    profile.reset(CreateCompositeCurve(1, &profileCurve));
  }
  KORCurve* profileCurve = nullptr;
  std::unique_ptr<KORFrFCompositeCurve> profile;

  // The second rail's point in the plane x = X, as (y, z) in the scene's frame.
  static std::complex<double> SecondAt(double iX)
  {
    const KORBiRailTestPoints& r = SweepExtrusionBiSecond;
    for (std::size_t k = 0; k + 1 < r.size(); ++k)
      if (iX <= r[k + 1][0] || k + 2 == r.size())
      {
        const double s = (iX - r[k][0]) / (r[k + 1][0] - r[k][0]);
        return {r[k][1] + s * (r[k + 1][1] - r[k][1]), r[k][2] + s * (r[k + 1][2] - r[k][2])};
      }
    return {};
  }
  // A point of a section in the plane x = X taken back, by the similarity of that plane which carries the
  // section's chord between the rails onto the drawn profile's chord, to the drawn profile: its distance there.
  double OffDrawnProfile(const KORMathPoint& iPoint) const
  {
    const KORMathVector local = Local(iPoint);
    const std::complex<double> drawnChord(1.4, 0.5);
    const std::complex<double> back =
      std::complex<double>(local.GetY(), local.GetZ()) * drawnChord / SecondAt(local.GetX());
    KORFrFDistanceMinPtCcv distance(Factory(), profile.get(), At({3., back.real(), back.imag()}));
    distance.Run();
    return distance.GetDistance();
  }
};
} // namespace

// Through the topological extrusion: the product along a center over the master rail spans between the
// rails, every section the drawn profile carried by the similarity that follows its chord; at a path
// vertex the profile at the nearer end of the center.
TEST(KORExtrudeDefFrFSweep, BiRailCenterSpansTheRailsAndVerticesGetTheEndSections)
{
  SweepExtrusionBiScene s;
  SweepExtrusionBiOperator sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), BASIC));
  ASSERT_NE(sweep, nullptr);
  KORExtrudeDefFrFSweep definition(s.Factory(), sweep.get());
  EXPECT_EQ(definition.GetKind(), KORExtrudeDefFrFSweep::BiRailSweepKind);
  KORCurve* center = s.scene.container.Segment(s.At({-1., 0., 0.}), s.At({9., 0., 0.}));
  KORListPtrKORExtrude none;
  KORExtrude swept(s.profileCurve, center, none, &definition);
  auto* surface = static_cast<KORSurface*>(swept.GetResult());
  ASSERT_NE(surface, nullptr);

  KORSurLimits limits;
  surface->GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  double xMin = 1e9, xMax = -1e9, worst = 0.;
  for (int i = 0; i <= 12; ++i)
    for (int j = 0; j <= 12; ++j)
    {
      KORSurParam param;
      surface->CreateParam(u0 + (u1 - u0) * i / 12., v0 + (v1 - v0) * j / 12., param);
      KORMathPoint point;
      surface->EvalPoint(param, point);
      const double x = s.Local(point).GetX();
      xMin = std::min(xMin, x);
      xMax = std::max(xMax, x);
      worst = std::max(worst, s.OffDrawnProfile(point));
    }
  EXPECT_NEAR(xMin, -1., 1e-6);
  EXPECT_NEAR(xMax, 9., 1e-6);
  EXPECT_LT(worst, 1e-6);

  for (const double x : {-1.3, 0.5, 8.2, 9.4})
  {
    KORExtrude moved(s.profileCurve, s.Factory()->CreateCartesianPoint(s.At({x, 0.1, 0.})), none, &definition);
    auto* curve = static_cast<KORCurve*>(moved.GetResult());
    ASSERT_NE(curve, nullptr) << x;
    const double end = x < 4. ? -1. : 9.;
    KORCrvLimits curveLimits;
    curve->GetLimits(curveLimits);
    for (int i = 0; i <= 8; ++i)
    {
      const KORMathPoint point = curve->EvalPoint(KORCrvParam(i / 8., curveLimits));
      EXPECT_NEAR(s.Local(point).GetX(), end, 1e-9) << x << " " << i;
      EXPECT_LT(s.OffDrawnProfile(point), 1e-9) << x << " " << i;
    }
  }
}
