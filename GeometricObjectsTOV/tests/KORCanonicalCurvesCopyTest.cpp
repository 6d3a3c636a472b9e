#include "KORCurveTestSupport.h"
#include "KORPCurveTestGeometry.h"

#include "KORCircle.h"
#include "KORCircleTOV.h"
#include "KORCloneManager.h"
#include "KORError.h"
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

namespace
{
class KORProbeTest : public KORPCurveTest
{
};
} // namespace

TEST_F(KORProbeTest, Probe)
{
  KORCircle* c = Factory()->CreateCircle(1.0, KORMathPlane(), -1e-17, 1.0);
  try { KORCircle* neg = Factory()->CreateCircle(-1.0, KORMathPlane(), 2.0, 1.0); printf("neg radius %g\n", neg->GetRadius());
    KORCrvParam pp; printf("getparam %d\n", neg->GetParam(KORMathPoint(0,1,0), pp)); } catch (KORError& e) { printf("neg raised %x %s\n", e.GetId(), e.GetStringParameter(1)); }
  printf("start angle %.17g end %.17g\n", c->GetStartAngle(), c->GetEndAngle());

  KORLine* line = Factory()->CreateLine(KORMathPoint(1, 2, 3), KORMathPoint(4, 6, 3));
  KORMathPoint before[5];
  for (int i = 0; i < 5; ++i)
    before[i] = KOREvalAt(line, -2.5 + 1.25 * i).point;
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.5, 1.0, 2.0, 3.0);
  KORTransfoManager manager(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(line, nullptr);
  manager.Run();
  printf("image same %d\n", (int)(manager.ReadImage(line) == line));
  KORCurve* img = dynamic_cast<KORCurve*>(manager.ReadImage(line));
  for (int i = 0; i < 5 && img; ++i) { KORMathPoint p = KOREvalAt(img, -2.5 + 1.25 * i).point; printf("img %g %g %g\n", p.GetX(), p.GetY(), p.GetZ()); }
  KORTransfoManager inPlace(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  inPlace.Add(line, nullptr);
  KORTOVObject::GetImpl(line)->Move3D(inPlace);
  KORTransfoManager manager2(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  KORMathTransformation1D* map = nullptr;
  printf("mapped %d\n", (int)manager.RetrieveTransfoW(line, map));
  for (int i = 0; i < 5; ++i)
  {
    KORMathPoint p = KOREvalAt(line, -2.5 + 1.25 * i).point;
    KORMathPoint q = stretch.Apply(before[i]);
    printf("%g %g %g vs %g %g %g\n", p.GetX(), p.GetY(), p.GetZ(), q.GetX(), q.GetY(), q.GetZ());
  }

  // Confusion of two circles over different arcs.
  KORCircle* a = Factory()->CreateCircle(2.0, KORMathPlane(), 0.5, 2.0);
  KORCircle* b = Factory()->CreateCircle(2.0, KORMathPlane(), 4.0, 6.0);
  KORMathTransformation1D m;
  printf("confused %d\n", a->IsConfused(KORMathTransformation(), b, &m));
  KORCrvLimits ml;
  a->GetMaxLimits(ml);
  for (int i = 0; i <= 10; ++i)
  {
    const double w = ml.GetLowParam() + (ml.GetHighParam() - ml.GetLowParam()) * i / 10.0;
    printf("%g -> %g : dist %g\n", w, m.Apply(w), KOREvalAt(a, w).point.DistanceTo(KOREvalAt(b, m.Apply(w)).point));
  }
  const KORMathTransformation mirror(1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  printf("confused mirror %d\n", a->IsConfused(mirror, b, &m));
  for (int i = 0; i <= 10; ++i)
  {
    const double w = ml.GetLowParam() + (ml.GetHighParam() - ml.GetLowParam()) * i / 10.0;
    printf("%g -> %g : dist %g\n", w, m.Apply(w),
           mirror.Apply(KOREvalAt(a, w).point).DistanceTo(KOREvalAt(b, m.Apply(w)).point));
  }

  // Projections.
  KORPCurveTestPlane* plane = Plane(KORMathPoint(0, 0, 0), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1));
  KORPCurve* p = nullptr;
  KORLine* alongX = Factory()->CreateLine(KORMathPoint(1, 2, 3), KORMathPoint(4, 2, 3));
  printf("line proj %d\n", alongX->CreateProjection(plane->Itf(), p, nullptr, nullptr));
  KORCircle* xy = Factory()->CreateCircle(1.0, KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 0, 1)), 0.0, 1.0);
  try {
  printf("circle proj %d\n", xy->CreateProjection(plane->Itf(), p, nullptr, nullptr));
  } catch (KORError& e) { printf("raised %x\n", e.GetId()); }
  KORHelix* helix = Factory()->CreateHelix(KORMathLine(KORMathO, KORMathVector(0, 0, 1)), KORMathPoint(1, 0, 0), 0.0, 1.0, 1.0, 1, 0.0);
  printf("helix proj %d\n", helix->CreateProjection(plane->Itf(), p, nullptr, nullptr));
}
