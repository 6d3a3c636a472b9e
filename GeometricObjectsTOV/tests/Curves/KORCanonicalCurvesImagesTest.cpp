#include "Support/KORCurveTestSupport.h"
#include "Support/KORPCurveTestGeometry.h"

#include "KORCircle.h"
#include "KORCloneManager.h"
#include "KOREllipse.h"
#include "KORHelix.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

// Images of the canonical curves: copies, transformed copies and moves, projections onto a plane,
// and confusion with another curve; each checked point by point against the curve itself.

namespace
{
// A plane that is not axis-aligned, so that every coordinate takes part.
const KORMathPlane kImagesPlane(KORMathPoint(1.0, -2.0, 3.0), KORMathVector(1.0, 1.0, 0.0),
                                KORMathVector(-1.0, 1.0, 1.0));
// The plane y = 0, on which curves stand perpendicular to the plane x = 0.
const KORMathPlane kPlaneXZ(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 0.0, 1.0));

struct Kind
{
  const char* name;
  std::function<KORCurve*(KORGeoFactory*)> create;
};

const Kind kKinds[] = {
  {"line", [](KORGeoFactory* f) { return f->CreateLine(KORMathPoint(1, 2, 3), KORMathPoint(4, 6, 3)); }},
  {"circle", [](KORGeoFactory* f) { return f->CreateCircle(1.5, kImagesPlane, 0.5, 2.5); }},
  {"ellipse", [](KORGeoFactory* f) { return f->CreateEllipse(3.0, 1.25, kImagesPlane, -0.5, 2.0); }},
  {"helix",
   [](KORGeoFactory* f) {
     return f->CreateHelix(KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 2)), KORMathPoint(4, 0, 0), 0.0, 7.0,
                           2.0, -1, 0.5);
   }},
};

class KORCanonicalCurvesImagesTest : public KORPCurveTest
{
protected:
  static std::string DumpOf(const KORCurve* iCurve)
  {
    KORTOVOutput out;
    out.CollectString();
    KORTOVObject::GetImpl(iCurve)->Dump(out);
    return out.GetString();
  }
  // The global value at a ratio of a curve's current limits.
  static double At(const KORCurve* iCurve, double iRatio)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    return KORCrvParam(iRatio, limits).GetParam();
  }
};
} // namespace

TEST_F(KORCanonicalCurvesImagesTest, CopiesAndSimilitudeImagesFollowEveryPoint)
{
  const KORMathTransformation similitude =
    KORMathTransformation(KORMathPoint(1.0, -2.0, 0.5), 1.5) *
    KORMathTransformation(0.8, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 1.0, 1.0)));
  for (const Kind& kind : kKinds)
  {
    KORCurve* curve = kind.create(Factory());
    KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(curve, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORCurve*>(cloner.ReadImage(curve));
    ASSERT_NE(copy, nullptr) << kind.name;
    EXPECT_NE(copy, curve) << kind.name;
    EXPECT_EQ(DumpOf(copy), DumpOf(curve)) << kind.name;
    for (int i = 0; i <= 8; ++i)
    {
      const KORCurveSample expected = KOREvalAt(curve, At(curve, i / 8.0));
      const KORCurveSample actual = KOREvalAt(copy, At(curve, i / 8.0));
      EXPECT_EQ(actual.point, expected.point) << kind.name;
      EXPECT_EQ(actual.d3, expected.d3) << kind.name;
    }
    // The copy's parameters are its own: trimming it leaves the original as it was.
    EXPECT_NE(copy->GetParamReference(), curve->GetParamReference()) << kind.name;
    const double low = At(curve, 0.0);
    const double quarter = At(curve, 0.25);
    copy->SetLimits(KORCrvLimits(quarter, At(curve, 1.0), copy->GetParamReference()));
    EXPECT_EQ(At(copy, 0.0), quarter) << kind.name;
    EXPECT_EQ(At(curve, 0.0), low) << kind.name;

    // A similitude keeps the kind; the image at the mapped parameter is the image of the point, and
    // its derivative follows through the map.
    KORTransfoManager mover(similitude, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    mover.Add(curve, nullptr);
    mover.Run();
    auto* image = dynamic_cast<KORCurve*>(mover.ReadImage(curve));
    ASSERT_NE(image, nullptr) << kind.name;
    EXPECT_NE(image, curve) << kind.name;
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), KORTOVObject::GetImpl(curve)->GetType()) << kind.name;
    KORMathTransformation1D* recorded = nullptr;
    const KORMathTransformation1D map =
      mover.RetrieveTransfoW(curve, recorded) && recorded ? *recorded : KORMathTransformation1D();
    for (int i = 0; i <= 8; ++i)
    {
      const double w = At(curve, i / 8.0);
      const KORCurveSample original = KOREvalAt(curve, w);
      const KORCurveSample moved = KOREvalAt(image, map.Apply(w));
      KORExpectNearPoint(moved.point, similitude.Apply(original.point), 1e-12);
      KORExpectNearVector(map.GetMatrix1D() * moved.d1, similitude.Apply(original.d1), 1e-12);
    }
  }
}

TEST_F(KORCanonicalCurvesImagesTest, AnAffineMapMovesALineButNoEllipseOrHelix)
{
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 2.0, 3.0);
  KORCurve* line = kKinds[0].create(Factory());
  KORCurveSample before[5];
  for (int i = 0; i < 5; ++i)
    before[i] = KOREvalAt(line, At(line, i / 4.0));
  KORTransfoManager lineMover(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  lineMover.Add(line, nullptr);
  KORTOVObject::GetImpl(line)->Move3D(lineMover);
  // The parameter unit follows the image of the direction: the same parameters give the images.
  for (int i = 0; i < 5; ++i)
  {
    const KORCurveSample after = KOREvalAt(line, At(line, i / 4.0));
    KORExpectNearPoint(after.point, stretch.Apply(before[i].point), 1e-13);
    KORExpectNearVector(after.d1, stretch.Apply(before[i].d1), 1e-13);
  }

  struct Refusal
  {
    const Kind& kind;
    const char* move;
    const char* cloneAndMove;
  };
  const Refusal refusals[] = {{kKinds[2], "KOREllipseTOV::Move3D", nullptr},
                              {kKinds[3], "KORHelixTOV::Move3D", "KORHelixTOV::CloneAndMove3D"}};
  for (const Refusal& refusal : refusals)
  {
    KORCurve* curve = refusal.kind.create(Factory());
    const KORMathPoint point = KOREvalAt(curve, At(curve, 0.3)).point;
    KORTransfoManager mover(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    mover.Add(curve, nullptr);
    KORTOVObject* impl = KORTOVObject::GetImpl(curve);
    const KORRaised moved = KORRaisedBy([&] { impl->Move3D(mover); });
    EXPECT_EQ(moved.id, 0x20008u) << refusal.kind.name;
    EXPECT_EQ(moved.text, refusal.move);
    if (refusal.cloneAndMove)
    {
      EXPECT_EQ(KORRaisedBy([&] { impl->CloneAndMove3D(mover); }).text, refusal.cloneAndMove);
    }
    EXPECT_EQ(KOREvalAt(curve, At(curve, 0.3)).point, point) << refusal.kind.name;
  }
}

TEST_F(KORCanonicalCurvesImagesTest, DegenerateProjectionsCreateNothing)
{
  // The plane x = 0: a line along x projects onto one point, a conic of the plane y = 0 onto a segment;
  // a helix has no closed form to project.
  KORPCurveTestPlane* target = Plane(KORMathPoint(0, 0, 0), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1));
  struct Case
  {
    const char* name;
    std::function<KORCurve*()> create;
    KORCurve::KORProjectionDiagnostic diagnostic;
  };
  const Case cases[] = {
    {"line across the plane", [&] { return Factory()->CreateLine(KORMathPoint(1, 2, 3), KORMathPoint(4, 2, 3)); },
     KORCurve::KORProjectionCoincidentEnds},
    {"circle standing on the plane", [&] { return Factory()->CreateCircle(1.0, kPlaneXZ, 0.0, 1.0); },
     KORCurve::KORProjectionDiagnostic(3)},
    {"ellipse standing on the plane", [&] { return Factory()->CreateEllipse(2.0, 1.0, kPlaneXZ, 0.0, 1.0); },
     KORCurve::KORProjectionDiagnostic(3)},
    {"helix", [&] { return kKinds[3].create(Factory()); }, KORCurve::KORProjectionNotHandled},
  };
  for (const Case& c : cases)
  {
    KORCurve* curve = c.create();
    const long before = ObjectCount();
    KORPCurve* projection = nullptr;
    EXPECT_EQ(curve->CreateProjection(target->Itf(), projection, nullptr, nullptr), c.diagnostic) << c.name;
    EXPECT_EQ(projection, nullptr) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
}

TEST_F(KORCanonicalCurvesImagesTest, ArcsOfOneCircleAreConfusedAcrossTheSeam)
{
  // Two arcs of the same circle whose maximum limits are different turns: the map must carry every
  // point of one onto the image point on the other, the samples straddling the seam included.
  KORCircle* arc = Factory()->CreateCircle(2.0, kImagesPlane, 0.5, 2.0);
  KORCircle* other = Factory()->CreateCircle(2.0, kImagesPlane, 4.0, 6.0);
  const KORMathVector normal = kImagesPlane.GetNormal();
  const KORMathVector v = kImagesPlane.GetSecondDirection();
  const KORMathPoint o = kImagesPlane.GetOrigin();
  // The mirror through the plane of U and the normal reverses the circle onto itself.
  const double d = (o - KORMathO) * v;
  const KORMathTransformation mirror(1 - 2 * v.GetX() * v.GetX(), -2 * v.GetX() * v.GetY(), -2 * v.GetX() * v.GetZ(),
                                     -2 * v.GetX() * v.GetY(), 1 - 2 * v.GetY() * v.GetY(), -2 * v.GetY() * v.GetZ(),
                                     -2 * v.GetX() * v.GetZ(), -2 * v.GetY() * v.GetZ(), 1 - 2 * v.GetZ() * v.GetZ(),
                                     2 * d * v.GetX(), 2 * d * v.GetY(), 2 * d * v.GetZ());
  KORCrvLimits maxLimits;
  arc->GetMaxLimits(maxLimits);
  struct Case
  {
    const char* name;
    KORMathTransformation transformation;
    double factor;
  };
  for (const Case& c : {Case{"identity", KORMathTransformation(), 1.0}, Case{"mirror", mirror, -1.0}})
  {
    KORMathTransformation1D map;
    ASSERT_EQ(arc->IsConfused(c.transformation, other, &map), 1) << c.name;
    EXPECT_NEAR(map.GetMatrix1D(), c.factor, 1e-12) << c.name;
    for (int i = 0; i <= 10; ++i)
    {
      const double w = KORCrvParam(i / 10.0, maxLimits).GetParam();
      KORExpectNearPoint(KOREvalAt(other, map.Apply(w)).point, c.transformation.Apply(KOREvalAt(arc, w).point), 1e-12);
    }
  }
  EXPECT_EQ(arc->IsConfused(KORMathTransformation(), Factory()->CreateCircle(2.5, kImagesPlane, 0.5, 2.0), nullptr), 0);

  // Through a manager: the map goes to the manager; a geometry that is no curve is never confused.
  const KORMathTransformation shift(3.0 * normal);
  KORMathPlane shifted = kImagesPlane;
  shifted.SetOrigin(o + 3.0 * normal);
  KORCircle* image = Factory()->CreateCircle(2.0, shifted, 4.0, 6.0);
  KORTransfoManager manager(shift, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
  manager.Add(arc, image);
  const KORTOVObject* impl = KORTOVObject::GetImpl(arc);
  EXPECT_EQ(impl->IsDeepConfused(manager, PlaneXY()->Itf()), 0);
  ASSERT_EQ(impl->IsDeepConfused(manager, image), 1);
  KORMathTransformation1D* recorded = nullptr;
  ASSERT_TRUE(manager.RetrieveTransfoW(arc, recorded));
  ASSERT_NE(recorded, nullptr);
  for (double w : {0.0, 2.5, 7.0})
    KORExpectNearPoint(KOREvalAt(image, recorded->Apply(w)).point, shift.Apply(KOREvalAt(arc, w).point), 1e-12);
}
