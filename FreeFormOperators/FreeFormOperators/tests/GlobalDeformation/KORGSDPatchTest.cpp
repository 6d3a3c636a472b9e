#include "KORGSDPatch.h"
#include "GlobalDeformation/KORGSDReferenceRig.h"

#include "Support/KORFrFTestContainer.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A bicubic Bezier patch over [iLow, iHigh]^2 whose poles come from a function of the pole indices.
KORNurbsSurface* KORGSDPatchBicubic(KORGeoFactory* iFactory, double iLow, double iHigh,
                                    const std::function<KORMathPoint(long, long)>& iPole)
{
  const double values[] = {iLow, iHigh};
  const long multiplicities[] = {4, 4};
  const KORKnotVector knots(3, 0, 2, values, multiplicities);
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(iPole(i, j), i, j);
  return iFactory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
}

KORMathPoint KORGSDPatchDome(long iI, long iJ)
{
  return KORMathPoint(2. * iI, 2. * iJ, 0.3 * (iI - 1.5) * (iJ - 1.5) + 0.2 * iI * iI - 0.1 * iJ);
}

// Point at normalised parameters and height over a patch: S + h n.
KORMathPoint KORGSDPatchAt(const KORNurbsSurface* iSurface, double iU, double iV, double iH)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double s0 = 0., t0 = 0., s1 = 0., t1 = 0.;
  limits.GetExtremities(s0, t0, s1, t1);
  const KORSurParam param(s0 + iU * (s1 - s0), t0 + iV * (t1 - t0), iSurface->GetParamReference());
  KORMathPoint p;
  KORMathVector su, sv;
  iSurface->EvalPoint(param, p);
  iSurface->EvalFirstDeriv(param, su, sv);
  const KORMathVector n = su ^ sv;
  return p + (iH / n.Norm()) * n;
}
} // namespace

// Onto itself a patch gives P' = P and J = I; onto a rigidly moved copy, that rigid motion.
TEST(KORGSDPatchTest, RigidCopiesGiveTheRigidMotion)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMath3x3Matrix turn = KORGSDRotation(KORMathVector(0.4, -1., 0.3), 0.8);
  const KORMathVector shift(-3., 5., 2.);
  KORNurbsSurface* source = KORGSDPatchBicubic(factory, 0., 1., KORGSDPatchDome);
  KORNurbsSurface* moved = KORGSDPatchBicubic(factory, 0., 1., [&](long i, long j) {
    return KORGSDApply(turn, shift, KORGSDPatchDome(i, j));
  });
  struct Case
  {
    const char* name;
    KORNurbsSurface* target;
    KORMath3x3Matrix linear;
    KORMathVector shift;
  } cases[] = {{"onto itself", source, KORMath3x3Matrix(1.), KORMathVector(0., 0., 0.)},
               {"onto a moved copy", moved, turn, shift}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORGSDPatch analysis(factory, source), synthesis(factory, test.target);
    KORGSDReferenceRig rig(analysis, synthesis);
    for (double u = 0.05; u < 1.; u += 0.15)
      for (double v = 0.1; v < 1.; v += 0.2)
        for (double h : {-0.4, 0., 0.25})
        {
          const KORMathPoint p = KORGSDPatchAt(source, u, v, h);
          KORMathPoint image;
          KORMath3x3Matrix j;
          ASSERT_TRUE(rig.Move(p, image, j)) << u << " " << v << " " << h;
          EXPECT_LT(image.DistanceTo(KORGSDApply(test.linear, test.shift, p)), 1e-8);
          EXPECT_LT(KORGSDMaxDiff(j, test.linear), 1e-6);
        }
  }
}

// Onto another patch (other shape, other parameter range) a point keeps its normalised parameters
// and its height along the normal; the corners go to the corners.
TEST(KORGSDPatchTest, PointsKeepNormalisedParametersAndHeight)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* source = KORGSDPatchBicubic(factory, 0., 1., KORGSDPatchDome);
  KORNurbsSurface* target = KORGSDPatchBicubic(factory, 2., 5., [](long i, long j) {
    return KORMathPoint(10. + 3. * i + 0.5 * j, -4. + 1.5 * j, 7. - 0.4 * (i - 1.5) * (i - 1.5) + 0.2 * i * j);
  });
  KORGSDPatch analysis(factory, source), synthesis(factory, target);
  KORGSDReferenceRig rig(analysis, synthesis);
  for (double u : {0., 0.2, 0.55, 0.9, 1.})
    for (double v : {0., 0.35, 0.7, 1.})
    {
      const bool corner = (u == 0. || u == 1.) && (v == 0. || v == 1.);
      for (double h : corner ? std::vector<double>{0.} : std::vector<double>{-0.2, 0., 0.3})
      {
        KORMathPoint image;
        KORMath3x3Matrix j;
        ASSERT_TRUE(rig.Move(KORGSDPatchAt(source, u, v, h), image, j)) << u << " " << v << " " << h;
        EXPECT_LT(image.DistanceTo(KORGSDPatchAt(target, u, v, h)), 1e-8) << u << " " << v << " " << h;
      }
    }
}

TEST(KORGSDPatchTest, BadPatchesAreRefusedOrFailCleanly)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* source = KORGSDPatchBicubic(factory, 0., 1., KORGSDPatchDome);
  EXPECT_EQ(KORGSDRaisedId([&] { KORGSDPatch patch(factory, nullptr); }), 0x20003u);
  EXPECT_EQ(KORGSDRaisedId([&] { KORGSDPatch patch(nullptr, source); }), 0x20003u);
  KORGSDPatch analysis(factory, source), synthesis(factory, source);
  EXPECT_EQ(KORGSDRaisedId([&] { synthesis.SetOtherSurface(nullptr); }), 0x20003u);
  // A parameter range below 1e-10 gives no normalised parameters.
  KORNurbsSurface* narrow = KORGSDPatchBicubic(factory, 1., 1. + 1e-11, KORGSDPatchDome);
  ASSERT_NE(narrow, nullptr);
  EXPECT_EQ(KORGSDRaisedId([&] { KORGSDPatch patch(factory, narrow); }), 0x20016u);
  EXPECT_EQ(KORGSDRaisedId([&] { synthesis.SetOtherSurface(narrow); }), 0x20016u);
  // A patch collapsed to a point has no frame: the analysis fails, nothing is made up.
  KORNurbsSurface* collapsed =
    KORGSDPatchBicubic(factory, 0., 1., [](long, long) { return KORMathPoint(1., 2., 3.); });
  KORGSDPatch point(factory, collapsed), target(factory, source);
  KORGSDReferenceRig collapsedRig(point, target);
  KORMathPoint image;
  KORMath3x3Matrix j;
  EXPECT_EQ(collapsedRig.Move(KORMathPoint(1., 2., 4.), image, j), 0);
  // The refused surface left the synthesis on its patch.
  KORGSDReferenceRig rig(analysis, synthesis);
  const KORMathPoint p = KORGSDPatchAt(source, 0.3, 0.6, 0.1);
  ASSERT_TRUE(rig.Move(p, image, j));
  EXPECT_LT(image.DistanceTo(p), 1e-8);
}
