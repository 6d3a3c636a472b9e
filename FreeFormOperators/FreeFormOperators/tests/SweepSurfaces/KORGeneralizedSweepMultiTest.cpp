#include "KORCreateDistance.h"
#include "KORDistanceMinPtCrv.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathInterval.h"
#include "KORSurface.h"
#include "SweepShapes/KORFrFSweepScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Two straight rails of three arcs of the tilted frame (the master at y = 0, the second at y = 1), a
// profile of two segments between them, and the multi-domain curve/unspecified shape made of them.
struct SweepSurfacesGenMultiScene
{
  KORFrFSweepScene scene;
  std::unique_ptr<KORFrFCompositeCurve> master = scene.Line({0.0, 2.0, 5.0, 9.0}, 0.0);
  std::unique_ptr<KORFrFCompositeCurve> second = scene.Line({0.0, 2.0, 5.0, 9.0}, 1.0);
  std::unique_ptr<KORFrFCompositeCurve> profile;
  KORFrFMovingFrame* frame = nullptr;
  KORFrFCoupling* coupling = nullptr;
  KORFrFSetOfGuides* guides = nullptr;
  KORFrFSetOfBaseCurves* bases = nullptr;
  KORFrFSweepShape* shape = nullptr;

  SweepSurfacesGenMultiScene()
  {
    KORCurve* legs[2] = {scene.container.Segment(scene.frame.At(0, 0, 0), scene.frame.At(0, 0.5, 0.3)),
                         scene.container.Segment(scene.frame.At(0, 0.5, 0.3), scene.frame.At(0, 1, 0))};
    profile.reset(CreateCompositeCurve(2, legs));
    frame = CreateOrthoMovingFrame(master.get());
    KORListPtrKORFrFCompositeCurve list;
    list.Append(master.get());
    list.Append(second.get());
    coupling = CreateIntersectCoupling(scene.Factory(), &list, frame, 1);
    KORFrFCompositeCurve* middles[2] = {master.get(), second.get()};
    guides = CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 2, middles, 0, nullptr);
    KORFrFCompositeCurve* curves[1] = {profile.get()};
    bases = CreateSetOfBaseCurves(scene.Factory(), 1, curves, -1);
    shape = CreateCrvUnspecMultiShape(scene.Factory(), guides, bases, frame, coupling, nullptr, 0);
  }
  ~SweepSurfacesGenMultiScene()
  {
    // The chain goes before the frame whose mapping its frame copies share.
    Remove(shape);
    Remove(bases);
    Remove(guides);
    Remove(coupling);
    Remove(frame);
  }
  SweepSurfacesGenMultiScene(const SweepSurfacesGenMultiScene&) = delete;
  SweepSurfacesGenMultiScene& operator=(const SweepSurfacesGenMultiScene&) = delete;
};
} // namespace

// One extruded sweep per master-guide curve, in guide order, with one marched piece per profile
// curve; every piece gets a sweep surface whose corners are the images of the pieces' corners and
// whose corners are the exact sections' ends; the checker grid is one row per guide curve.
TEST(KORGeneralizedSweepSurface, MultiShapeGivesOnePiecePerGuideAndProfileCurve)
{
  SweepSurfacesGenMultiScene s;
  ASSERT_NE(s.shape, nullptr);
  KORGeneralizedSweepSurfaceMk2 sweep(s.scene.Factory(), s.shape);
  sweep.SetMultiShape(s.shape);
  sweep.CanonicShapeConstruction(s.master.get(), s.profile.get(), s.master.get());
  EXPECT_EQ(sweep.GetGuideOrientation(), 1);
  EXPECT_EQ(sweep.GetNumberOfExtrudedSweeps(), 3);
  sweep.Run();
  EXPECT_EQ(sweep.NextSweep(), 0);

  sweep.BeginningExtrudedSweep();
  long guideCurve = 0;
  while (sweep.NextExtrudedSweep())
  {
    ASSERT_EQ(sweep.GetNumberOfExtrudedSurfaces(), 2);
    for (long j = 0; j < 2; ++j)
    {
      KORExtrudedSweepSurface* piece = sweep.GetExtrudedSurfaces()[j];
      EXPECT_EQ(piece->GetGuideIndex(), guideCurve);
      EXPECT_EQ(piece->GetProfileIndex(), j);
      KORSurface* surface = piece->GetSweepSurface();
      ASSERT_NE(surface, nullptr) << guideCurve << " " << j;
      // The four corners of the piece map onto the corners of the surface's limits.
      const KORCrvLimits g = s.master->GetOneCrvLimits(guideCurve);
      const KORCrvLimits p = s.profile->GetOneCrvLimits(j);
      const KORCrvParam profiles[4] = {p.GetStartParam(), p.GetEndParam(), p.GetStartParam(), p.GetEndParam()};
      const KORCrvParam along[4] = {g.GetStartParam(), g.GetStartParam(), g.GetEndParam(), g.GetEndParam()};
      KORSurParam corners[4];
      piece->GetEquivalentPoints(4, profiles, along, corners);
      KORSurLimits limits;
      surface->GetLimits(limits);
      double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
      limits.GetExtremities(u0, v0, u1, v1);
      for (int k = 0; k < 4; ++k)
      {
        const double u = corners[k].GetParamU(), v = corners[k].GetParamV();
        EXPECT_TRUE((u == u0 || u == u1) && (v == v0 || v == v1)) << k << ": " << u << " " << v;
        // The corner point is the end of the exact section of the shape of that guide curve at that
        // end of its domain.
        KORMathPoint point;
        surface->EvalPoint(corners[k], point);
        long count = 0;
        std::unique_ptr<KORFrFSweepShape*[]> shapes(s.shape->GetAllShapes(count));
        ASSERT_EQ(count, 3);
        const KORMathInterval* domain = shapes[guideCurve]->GetOneDomain(0);
        shapes[guideCurve]->SetWorkingDomain(0);
        const double w = k < 2 ? domain->GetLow() : domain->GetHigh();
        std::unique_ptr<KORCurve*[]> sections(shapes[guideCurve]->GetAllProfiles(w, s.scene.Factory()));
        ASSERT_NE(sections, nullptr);
        const KORCrvLimits sectionLimits = KORFrFLimitsOf(sections[j]);
        const KORMathPoint expected =
          sections[j]->EvalPoint(k % 2 == 0 ? sectionLimits.GetStartParam() : sectionLimits.GetEndParam());
        EXPECT_LT(point.DistanceTo(expected), s.scene.container.Resolution()) << guideCurve << " " << j << " " << k;
      }
      // A point inside: the middle of the profile curve over the middle of the guide curve lies on the
      // exact section of the middle of the domain.
      const KORCrvParam middleP(0.5, p);
      const KORCrvParam middleG(0.5, g);
      KORSurParam inside;
      piece->GetEquivalentPoints(1, &middleP, &middleG, &inside);
      KORMathPoint point;
      surface->EvalPoint(inside, point);
      long count = 0;
      std::unique_ptr<KORFrFSweepShape*[]> shapes(s.shape->GetAllShapes(count));
      const KORMathInterval* domain = shapes[guideCurve]->GetOneDomain(0);
      shapes[guideCurve]->SetWorkingDomain(0);
      std::unique_ptr<KORCurve*[]> sections(
        shapes[guideCurve]->GetAllProfiles(0.5 * (domain->GetLow() + domain->GetHigh()), s.scene.Factory()));
      ASSERT_NE(sections, nullptr);
      KORDistanceMinPtCrv* distance = CreateDistanceMin(s.scene.Factory(), point, sections[j]);
      EXPECT_LT(distance->GetDistance(), s.scene.container.Resolution()) << guideCurve << " " << j;
      Remove(distance);
    }
    ++guideCurve;
  }
  EXPECT_EQ(guideCurve, 3);
  sweep.CanonicShapeDestruction();
  EXPECT_EQ(sweep.NextExtrudedSweep(), 0);
  EXPECT_EQ(sweep.GetCanonicType(), nullptr);
}

// On a master guide taken backwards the marched pieces take the guide's curve orientation: their guide
// orientation is the negative of the forward one.
TEST(KORGeneralizedSweepSurface, ReversedGuideNegatesThePiecesGuideOrientation)
{
  SweepSurfacesGenMultiScene s;
  std::unique_ptr<KORFrFCompositeCurve> reversed(KORFrFInvertACCV(s.master.get()));
  for (long i = 0; i < 3; ++i)
  {
    int orientation[2] = {0, 0};
    KORFrFCompositeCurve* guides[2] = {s.master.get(), reversed.get()};
    for (int k = 0; k < 2; ++k)
    {
      KORExtrudedSweepSurface** pieces =
        CreateExtrudedSweepSurface(s.scene.Factory(), s.profile.get(), guides[k], i, s.shape, 0);
      int regular = 0, linear = 0, po = 0;
      unsigned char swap = 0;
      KORMathTransformation2D* map = nullptr;
      pieces[0]->GetParametrization(regular, linear, po, orientation[k], swap, map);
      EXPECT_EQ(map, nullptr);
      EXPECT_EQ(swap, 1);
      delete pieces[0];
      delete pieces[1];
      delete[] pieces;
    }
    EXPECT_EQ(orientation[0], 1);
    EXPECT_EQ(orientation[1], -1);
  }
}
