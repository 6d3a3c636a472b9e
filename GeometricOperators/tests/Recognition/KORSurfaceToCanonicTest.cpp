#include "KORCreateRecognition.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation2D.h"
#include "KORNurbsSurface.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

namespace
{
using KORPoleOf = std::function<KORMathPoint(long, long)>;

class KORSurfaceToCanonicTest : public testing::Test
{
protected:
  // A NURBS surface of nu x nv poles (i, j from 0) of the given degree, Bezier-clamped on uniform knots
  // (knots iFirstU, iFirstU + iStepU ... in u).
  KORNurbsSurface* Nurbs(long iDegree, long iArcs, const KORPoleOf& iPole, double iFirstU = 0., double iStepU = 1.)
  {
    const long poles = iDegree + iArcs;
    KORMathGridOfPoints grid(poles, poles);
    for (long i = 0; i < poles; ++i)
      for (long j = 0; j < poles; ++j)
        grid.SetPoint(iPole(i, j), i, j);
    std::vector<double> knotsU;
    std::vector<double> knotsV;
    std::vector<long> multiplicities;
    for (long k = 0; k <= iArcs; ++k)
    {
      knotsU.push_back(iFirstU + k * iStepU);
      knotsV.push_back(static_cast<double>(k));
      multiplicities.push_back(k == 0 || k == iArcs ? iDegree + 1 : 1);
    }
    const KORKnotVector u(iDegree, 0, iArcs + 1, knotsU.data(), multiplicities.data());
    const KORKnotVector v(iDegree, 0, iArcs + 1, knotsV.data(), multiplicities.data());
    return container.Factory()->CreateNurbsSurface(u, v, 0, grid, nullptr, KORParameterizationAsGiven);
  }

  long CountPlanes() const
  {
    long count = 0;
    for (KORGeometry* plane = container.Factory()->Next(nullptr, 0x06090004u); plane;
         plane = container.Factory()->Next(plane, 0x06090004u))
      ++count;
    return count;
  }

  KOROperatorTestContainer container;
};

// Poles on a tilted plane, at uneven places.
KORMathPoint TiltedPole(long i, long j)
{
  const KORMathPoint origin(1., 2., 3.);
  const KORMathVector e1(0.6, 0., 0.8);
  const KORMathVector e2(0., 1., 0.);
  return origin + (i + 0.1 * (j % 2)) * e1 + (j - 0.2 * (i % 3)) * e2;
}
} // namespace

// A bicubic surface with coplanar poles gives its plane: the plane holds the poles and the surface, its
// limits cover the poles with a widening of (span + 1) KOREpsg; a pole off the plane by half the
// tolerance still gives it, by twice the tolerance no plane.
TEST_F(KORSurfaceToCanonicTest, PlanarNurbsSurfaceGivesItsPlane)
{
  for (const auto& [offset, recognised] : {std::pair{0., true}, std::pair{0.0005, true}, std::pair{0.002, false}})
  {
    KORNurbsSurface* surface = Nurbs(3, 2, [&, offset = offset](long i, long j) {
      const KORMathVector normal = KORMathVector(0.6, 0., 0.8) ^ KORMathVector(0., 1., 0.);
      return TiltedPole(i, j) + (i == 2 && j == 3 ? offset : 0.) * normal;
    });
    KORSurfaceToCanonic* recognition = CreateSurfaceToCanonic(container.Factory(), surface, 0.);
    KORSurLimits limits;
    auto* plane = dynamic_cast<KORPlane*>(recognition->GetSurface(limits));
    Remove(recognition);
    ASSERT_EQ(plane != nullptr, recognised) << offset;
    if (!plane)
      continue;
    KORMathPlane math;
    plane->GetAxis(math);
    double uMin = 0.;
    double vMin = 0.;
    double uMax = 0.;
    double vMax = 0.;
    limits.GetExtremities(uMin, vMin, uMax, vMax);
    double poleMin[2] = {1e9, 1e9};
    double poleMax[2] = {-1e9, -1e9};
    for (long i = 1; i <= 5; ++i)
      for (long j = 1; j <= 5; ++j)
      {
        KORMathPoint pole;
        surface->GetOneControlPoint(i, j, pole);
        EXPECT_LE(std::fabs(math.Distance(pole)), offset + 1e-12);
        KORSurParam param;
        plane->GetParam(pole, param);
        const double uv[2] = {param.GetParamU(), param.GetParamV()};
        for (int k = 0; k < 2; ++k)
        {
          poleMin[k] = std::min(poleMin[k], uv[k]);
          poleMax[k] = std::max(poleMax[k], uv[k]);
        }
      }
    EXPECT_NEAR(poleMin[0] - uMin, (poleMax[0] - poleMin[0] + 1.) * KOREpsg, 1e-13);
    EXPECT_NEAR(uMax - poleMax[0], (poleMax[0] - poleMin[0] + 1.) * KOREpsg, 1e-13);
    EXPECT_NEAR(poleMin[1] - vMin, (poleMax[1] - poleMin[1] + 1.) * KOREpsg, 1e-13);
    EXPECT_NEAR(vMax - poleMax[1], (poleMax[1] - poleMin[1] + 1.) * KOREpsg, 1e-13);
    KORSurLimits nurbsLimits;
    surface->GetLimits(nurbsLimits);
    for (double r : {0., 0.35, 0.8, 1.})
    {
      KORMathPoint onSurface;
      surface->EvalPoint(KORSurParam(r, 1. - r, nurbsLimits), onSurface);
      EXPECT_LE(std::fabs(math.Distance(onSurface)), offset + 1e-12);
    }
  }
}

// The bilinear request: a degree-1 patch on a rectangle maps its parameters onto the plane's (knots
// [2, 5] in u go to [0, uMax]) so that both give the same points; on a parallelogram only the plain
// request gives a plane; any other surface gives none.
TEST_F(KORSurfaceToCanonicTest, BilinearPatches)
{
  const KORMathVector e1(0., 0.6, 0.8);
  const KORMathVector e2(1., 0., 0.);
  KORNurbsSurface* rectangle = Nurbs(1, 1, [&](long i, long j) { return KORMathPoint(3., 1., 0.) + 4. * i * e1 + 2. * j * e2; }, 2., 3.);
  KORSurfaceToCanonic* recognition = CreateSurfaceToCanonic(container.Factory(), rectangle, 0., ADVANCED);
  recognition->SetBilinearMapping();
  recognition->Run();
  KORMathTransformation2D map;
  ASSERT_EQ(recognition->GetBilinearMappingToCanonic(map), 1);
  KORSurLimits limits;
  KORSurface* plane = recognition->GetSurface(limits);
  ASSERT_NE(plane, nullptr);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_NEAR(uMax, 4., 1e-12);
  EXPECT_NEAR(vMax, 2., 1e-12);
  for (const auto& [u, v] : {std::pair{2., 0.}, std::pair{5., 1.}, std::pair{3.2, 0.7}})
  {
    const KORMathPoint2D mapped = map * KORMathPoint2D(u, v);
    KORSurParam onPlane;
    plane->CreateParam(mapped.GetX(), mapped.GetY(), onPlane);
    KORSurParam onNurbs;
    rectangle->CreateParam(u, v, onNurbs);
    KORMathPoint expected;
    KORMathPoint actual;
    rectangle->EvalPoint(onNurbs, expected);
    plane->EvalPoint(onPlane, actual);
    EXPECT_LT(actual.DistanceTo(expected), 1e-12) << u << " " << v;
  }
  EXPECT_NEAR((map * KORMathPoint2D(2., 0.)).GetX(), 0., 1e-12);
  EXPECT_NEAR((map * KORMathPoint2D(5., 0.)).GetX(), uMax, 1e-12);
  Remove(recognition);

  KORNurbsSurface* parallelogram =
    Nurbs(1, 1, [&](long i, long j) { return KORMathPoint(0., 0., 0.) + (3. * i + j) * e2 + 2. * j * e1; });
  for (bool bilinear : {true, false})
  {
    KORSurfaceToCanonic* other = CreateSurfaceToCanonic(container.Factory(), parallelogram, 0., ADVANCED);
    if (bilinear)
      other->SetBilinearMapping();
    other->Run();
    EXPECT_EQ(other->GetBilinearMappingToCanonic(map), bilinear ? 0 : 1);
    if (!bilinear)
    {
      EXPECT_EQ(map, KORMathTransformation2D(1., 0., 0., 1., 0., 0.)) << "without the request, the identity";
    }
    Remove(other);
  }
  KORNurbsSurface* bicubic = Nurbs(3, 1, TiltedPole);
  KORSurfaceToCanonic* refused = CreateSurfaceToCanonic(container.Factory(), bicubic, 0., ADVANCED);
  refused->SetBilinearMapping();
  refused->Run();
  EXPECT_EQ(refused->GetSurface(limits), nullptr) << "degree 3 with the bilinear request";
  Remove(refused);
  for (KORSurface* notNurbs : std::initializer_list<KORSurface*>{
         container.PlaneZ0(), container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathO, 0.), 1.)})
  {
    KORSurfaceToCanonic* none = CreateSurfaceToCanonic(container.Factory(), notNurbs, 0.);
    EXPECT_EQ(none->GetSurface(limits), nullptr);
    Remove(none);
  }
}

// A plane the caller did not take goes with the operator; a plane taken stays and survives save and
// load. The deprecated creation says so at each call; missing inputs raise the usual error.
TEST_F(KORSurfaceToCanonicTest, OwnershipOfThePlaneAndCreationForms)
{
  KORNurbsSurface* surface = Nurbs(2, 2, TiltedPole);
  const long before = CountPlanes();
  Remove(CreateSurfaceToCanonic(container.Factory(), surface, 0.));
  EXPECT_EQ(CountPlanes(), before);

  std::ostringstream text;
  std::ostream* saved = KORTOVOutput::_std_out.SetStream(&text);
  KORSurfaceToCanonic* deprecated = CreateCurveToCanonic(container.Factory(), surface, 0.);
  Remove(CreateCurveToCanonic(container.Factory(), surface, 0.));
  KORTOVOutput::_std_out.SetStream(saved);
  const std::string line = " ERROR !!! : USE CreateSurfaceToCanonic ... this Create will be destroyed !!!\n";
  EXPECT_EQ(text.str(), line + line);
  KORSurLimits limits;
  KORSurface* plane = deprecated->GetSurface(limits);
  Remove(deprecated);
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(CountPlanes(), before + 1);

  const KORReloadedContainer reloaded(container.Factory());
  auto* read = reloaded.Find<KORPlane>(plane);
  ASSERT_NE(read, nullptr);
  KORMathPlane original;
  KORMathPlane back;
  dynamic_cast<KORPlane*>(plane)->GetAxis(original);
  read->GetAxis(back);
  EXPECT_EQ(back.GetOrigin(), original.GetOrigin());
  KORSurLimits readLimits;
  read->GetLimits(readLimits);
  EXPECT_TRUE(readLimits == limits);

  EXPECT_EQ(KORRaisedBy([&] { CreateSurfaceToCanonic(container.Factory(), nullptr, 0.); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORSurfaceToCanonic", "KORSurface"}}));
  EXPECT_EQ(KORRaisedBy([&] { CreateSurfaceToCanonic(nullptr, surface, 0.); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORSurfaceToCanonic", "KORGeoFactory"}}));
}
