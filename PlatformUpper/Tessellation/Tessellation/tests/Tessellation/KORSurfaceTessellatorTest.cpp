#include "Support/KORTessTestSupport.h"

#include "KORCylinder.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurfaceTessellator.h"
#include "KORTOVEntryPoints.h"
#include "KORTorus.h"

#include <functional>

namespace
{
struct SurfaceTestContainer
{
  SurfaceTestContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~SurfaceTestContainer() { KORCloseTOVContainer(factory); }
  SurfaceTestContainer(const SurfaceTestContainer&) = delete;
  SurfaceTestContainer& operator=(const SurfaceTestContainer&) = delete;
  KORGeoFactory* factory;
};

// Coordinates of a point in the moved frame.
KORMathVector SurfaceLocal(const KORMathPoint& iPoint, const KORTessTestFrame& iFrame)
{
  const KORMathVector d = iPoint - iFrame.P(0., 0., 0.);
  return KORMathVector(d * iFrame.V(1., 0., 0.), d * iFrame.V(0., 1., 0.), d * iFrame.V(0., 0., 1.));
}

struct SurfaceCase
{
  const char* name;
  std::function<KORSurface*(KORGeoFactory*, const KORTessTestFrame&)> make;
  // Distance of a point to the closed form, and the closed form's unit normal there (up to sign);
  // null for the bicubic, whose own evaluation is the truth.
  std::function<double(const KORMathVector&)> offSurface;
  std::function<KORMathVector(const KORMathVector&)> normal;
  int planar;
};

KORMathAxis SurfaceAxis(const KORTessTestFrame& iFrame)
{
  return KORMathAxis(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.), iFrame.V(0., 0., 1.));
}

KORMathVector SurfaceUnit(const KORMathVector& iVector) { return iVector / iVector.Norm(); }

std::vector<SurfaceCase> SurfaceCases()
{
  constexpr double pi = std::numbers::pi;
  return {
    {"plane",
     [](KORGeoFactory* f, const KORTessTestFrame& m) {
       const KORMathAxis a = SurfaceAxis(m);
       return f->CreatePlane(KORMathPlane(a.GetOrigin(), a.GetFirstDirection(), a.GetSecondDirection()));
     },
     [](const KORMathVector& l) { return std::fabs(l.GetZ()); }, [](const KORMathVector&) { return KORMathVector(0., 0., 1.); },
     1},
    {"cylinder",
     [](KORGeoFactory* f, const KORTessTestFrame& m) { return f->CreateCylinder(SurfaceAxis(m), 2., -1., 3., 0., 2. * pi); },
     [](const KORMathVector& l) { return std::fabs(std::hypot(l.GetX(), l.GetY()) - 2.); },
     [](const KORMathVector& l) { return SurfaceUnit(KORMathVector(l.GetX(), l.GetY(), 0.)); }, 0},
    {"sphere", [](KORGeoFactory* f, const KORTessTestFrame& m) { return f->CreateSphere(SurfaceAxis(m), 2.); },
     [](const KORMathVector& l) { return std::fabs(l.Norm() - 2.); }, [](const KORMathVector& l) { return SurfaceUnit(l); }, 0},
    {"torus",
     [](KORGeoFactory* f, const KORTessTestFrame& m) { return f->CreateTorus(SurfaceAxis(m), 5., 0., 2. * pi, 1.5, 0., 2. * pi); },
     [](const KORMathVector& l) { return std::fabs(std::hypot(std::hypot(l.GetX(), l.GetY()) - 5., l.GetZ()) - 1.5); },
     [](const KORMathVector& l) {
       const double rho = std::hypot(l.GetX(), l.GetY());
       return SurfaceUnit(KORMathVector(l.GetX() - 5. * l.GetX() / rho, l.GetY() - 5. * l.GetY() / rho, l.GetZ()));
     },
     0},
    {"bicubic",
     [](KORGeoFactory* f, const KORTessTestFrame& m) {
       const KORKnotVector knots(3, 0, 4, 0., 1.);
       KORMathGridOfPoints grid(7, 7);
       for (long i = 0; i < 7; ++i)
         for (long j = 0; j < 7; ++j)
           grid.SetPoint(m.P(i, j, std::sin(0.9 * i) * std::cos(0.6 * j)), i, j);
       return f->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
     },
     nullptr, nullptr, 0},
  };
}

// The limits a case is meshed over: a plane's own are unbounded, so a box is given.
KORSurLimits SurfaceTestLimits(const KORSurface& iSurface, const char* iName)
{
  if (std::string(iName) != "plane")
  {
    KORSurLimits limits;
    iSurface.GetLimits(limits);
    return limits;
  }
  return KORSurLimits(KORMathPoint2D(-2., -1.), KORMathPoint2D(3., 2.), iSurface.GetParamReference(), KORVerifyOrder);
}
} // namespace

// Every vertex lies on the surface, every triangle's centre within the sag of the surface at its
// centre's (u, v), normals are the surface's (exact, and the closed form's up to sign), triangles turn
// counterclockwise about them, only a plane's mesh is planar; in the world and a tilted, moved frame.
TEST(KORSurfaceTessellatorTest, MeshesLieOnTheSurfaceWithinTheSagWithItsNormals)
{
  const double sag = 0.01, angle = 0.25 * std::numbers::pi;
  for (const KORTessTestFrame& frame : KORTessTestFrames())
    for (const SurfaceCase& test : SurfaceCases())
    {
      SCOPED_TRACE(std::string(test.name) + " in the " + frame.name);
      SurfaceTestContainer container;
      KORSurface* surface = test.make(container.factory, frame);
      ASSERT_TRUE(surface);
      const KORSurLimits limits = SurfaceTestLimits(*surface, test.name);
      KORSurfaceTessellator tessellator(sag, angle);
      tessellator.AddSurface(surface, limits);
      ASSERT_EQ(tessellator.Run(), 1);
      const KORTessMesh* mesh = tessellator.GetMesh(surface);
      ASSERT_TRUE(mesh);
      EXPECT_EQ(mesh->planar, test.planar);
      const KORSurParamReference* reference = surface->GetParamReference();
      const long points = mesh->GetNumberOfPoints();
      ASSERT_GT(points, 3);
      const auto at = [&](long k) { return KORMathPoint(mesh->points[3 * k], mesh->points[3 * k + 1], mesh->points[3 * k + 2]); };
      const auto uvOf = [&](long k) { return KORSurParam(mesh->uv[2 * k], mesh->uv[2 * k + 1], reference); };
      for (long k = 0; k < points; ++k)
      {
        const KORMathPoint p = at(k);
        const double tolerance = 1e-9 * std::max(1., KORMathVector(p.GetX(), p.GetY(), p.GetZ()).Norm());
        ASSERT_LE((KORTessSurfacePoint(*surface, uvOf(k)) - p).Norm(), tolerance) << "point " << k;
        const KORMathVector normal = KORTessTestVector(mesh->normals.data() + 3 * k);
        EXPECT_NEAR(normal.Norm(), 1., 1e-9);
        if (!test.offSurface)
          continue;
        const KORMathVector local = SurfaceLocal(p, frame);
        EXPECT_LE(test.offSurface(local), tolerance) << "point " << k;
        const KORMathVector truth = test.normal(local);
        const KORMathVector localNormal(normal * frame.V(1., 0., 0.), normal * frame.V(0., 1., 0.), normal * frame.V(0., 0., 1.));
        EXPECT_NEAR(std::fabs(localNormal * truth), 1., 1e-7) << "point " << k;
      }
      double worst = 0.;
      long flipped = 0;
      for (size_t t = 0; t < mesh->triangles.size(); t += 3)
      {
        const long a = mesh->triangles[t], b = mesh->triangles[t + 1], c = mesh->triangles[t + 2];
        const KORMathVector pa = at(a) - KORMathPoint(0., 0., 0.), pb = at(b) - KORMathPoint(0., 0., 0.),
                            pc = at(c) - KORMathPoint(0., 0., 0.);
        const KORSurParam centreUV((mesh->uv[2 * a] + mesh->uv[2 * b] + mesh->uv[2 * c]) / 3.,
                                   (mesh->uv[2 * a + 1] + mesh->uv[2 * b + 1] + mesh->uv[2 * c + 1]) / 3., reference);
        const KORMathVector centre = (1. / 3.) * (pa + pb + pc);
        worst = std::max(worst, (KORTessSurfacePoint(*surface, centreUV) - KORMathPoint(0., 0., 0.) - centre).Norm());
        const KORMathVector area = (pb - pa) ^ (pc - pa);
        const KORMathVector normal = KORTessTestVector(mesh->normals.data() + 3 * a) +
                                     KORTessTestVector(mesh->normals.data() + 3 * b) +
                                     KORTessTestVector(mesh->normals.data() + 3 * c);
        if (area.Norm() > 1e-12 && area * normal < 0.)
          ++flipped;
      }
      EXPECT_LE(worst, sag * (1. + 1e-9));
      EXPECT_EQ(flipped, 0);
      // The mesh normals are the surface's own, sign included (checked at the mesh's interior points).
      for (long k = 0; k < points; k += 7)
      {
        const double u = mesh->uv[2 * k], v = mesh->uv[2 * k + 1];
        KORMathDirection own;
        try
        {
          surface->EvalNormal(KORSurParam(u, v, reference), own);
        }
        catch (const KORError&)
        {
          continue; // a pole
        }
        EXPECT_GT(own * KORTessTestVector(mesh->normals.data() + 3 * k), 1. - 1e-6) << "point " << k;
      }
    }
}

// A sag or angle not positive and finite, a sag finer than double precision can honour and a surface
// that does not evaluate finite give no mesh.
TEST(KORSurfaceTessellatorTest, UnsoundSettingsGiveNoMesh)
{
  SurfaceTestContainer container;
  KORSurface* sphere = container.factory->CreateSphere(SurfaceAxis(KORTessTestFrames()[1]), 2.);
  const struct
  {
    double sag, angle;
  } settings[] = {{0., 0.7}, {-0.1, 0.7}, {NAN, 0.7}, {INFINITY, 0.7}, {0.01, 0.}, {0.01, INFINITY}, {1e-12, 0.7}};
  for (const auto& s : settings)
  {
    SCOPED_TRACE(testing::Message() << "sag " << s.sag << " angle " << s.angle);
    KORSurfaceTessellator tessellator(s.sag, s.angle);
    KORSurLimits limits;
    sphere->GetLimits(limits);
    tessellator.AddSurface(sphere, limits);
    EXPECT_EQ(tessellator.Run(), 0);
    EXPECT_EQ(tessellator.GetMesh(sphere), nullptr);
    int planar = -1;
    KORTessPointIter* points = nullptr;
    KORTessStripeIter* strips = nullptr;
    KORTessTrianIter* triangles = nullptr;
    tessellator.GetSurface(sphere, planar, points, strips, triangles);
    EXPECT_EQ(points, nullptr);
    EXPECT_EQ(triangles, nullptr);
    EXPECT_EQ(planar, 0);
  }
  // A NaN pole: the factory refuses it or the tessellation gives no mesh; a null surface is not taken.
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(KORMathPoint(i, j, i == 2 && j == 1 ? NAN : 0.), i, j);
  KORSurface* bad = nullptr;
  try
  {
    const KORKnotVector knots(3, 0, 1, 0., 1.);
    bad = container.factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  }
  catch (const KORError&)
  {
  }
  KORSurfaceTessellator tessellator(0.01, 0.7);
  if (bad)
  {
    KORSurLimits limits;
    bad->GetLimits(limits);
    tessellator.AddSurface(bad, limits);
  }
  tessellator.AddSurface(nullptr, KORSurLimits());
  EXPECT_EQ(tessellator.Run(), 0);
}

namespace
{
// Distance from a point near the bicubic to it: Gauss-Newton from the parameter the point comes from,
// kept within the limits.
double SurfaceProjectedDistance(const KORSurface& iSurface, const KORSurLimits& iLimits, const KORMathPoint& iPoint,
                                double iU, double iV)
{
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  iLimits.GetExtremities(u0, v0, u1, v1);
  const KORSurParamReference* reference = iSurface.GetParamReference();
  double u = iU, v = iV;
  for (int iteration = 0; iteration < 12; ++iteration)
  {
    const KORSurParam at(u, v, reference);
    KORMathVector su, sv;
    iSurface.EvalFirstDeriv(at, su, sv);
    const KORMathVector r = KORTessSurfacePoint(iSurface, at) - iPoint;
    const double a = su * su, b = su * sv, c = sv * sv, d = a * c - b * b;
    if (!(d > 0.))
      break;
    const double gu = su * r, gv = sv * r;
    u = std::clamp(u - (c * gu - b * gv) / d, u0, u1);
    v = std::clamp(v - (a * gv - b * gu) / d, v0, v1);
  }
  return (KORTessSurfacePoint(iSurface, KORSurParam(u, v, reference)) - iPoint).Norm();
}
} // namespace

// The geometric distance from the mesh to the surface stays within the sag everywhere inside every
// triangle, not only at the points the refinement looked at: a dense lattice in each triangle, against
// the closed forms and, for the wavy bicubic, a projection; at three sags, in a tilted, moved frame.
TEST(KORSurfaceTessellatorTest, EveryPointOfTheMeshLiesWithinTheSag)
{
  const KORTessTestFrame frame = KORTessTestFrames().back();
  for (const double sag : {0.03, 0.01, 0.002})
    for (const SurfaceCase& test : SurfaceCases())
    {
      if (std::string(test.name) == "plane")
        continue;
      SCOPED_TRACE(std::string(test.name) + " at sag " + std::to_string(sag));
      SurfaceTestContainer container;
      KORSurface* surface = test.make(container.factory, frame);
      ASSERT_TRUE(surface);
      const KORSurLimits limits = SurfaceTestLimits(*surface, test.name);
      KORSurfaceTessellator tessellator(sag, 0.25 * std::numbers::pi);
      tessellator.AddSurface(surface, limits);
      ASSERT_EQ(tessellator.Run(), 1);
      const KORTessMesh* mesh = tessellator.GetMesh(surface);
      ASSERT_TRUE(mesh);
      // Finer where the truth is a closed form; the projection costs more.
      const int level = test.offSurface ? 6 : 4;
      double worst = 0.;
      for (size_t t = 0; t < mesh->triangles.size(); t += 3)
      {
        const long corner[3] = {mesh->triangles[t], mesh->triangles[t + 1], mesh->triangles[t + 2]};
        for (int i = 0; i <= level; ++i)
          for (int j = 0; i + j <= level; ++j)
          {
            const double w[3] = {double(i) / level, double(j) / level, double(level - i - j) / level};
            double xyz[3] = {0., 0., 0.}, uv[2] = {0., 0.};
            for (int k = 0; k < 3; ++k)
            {
              for (int m = 0; m < 3; ++m)
                xyz[m] += w[k] * mesh->points[3 * corner[k] + m];
              for (int m = 0; m < 2; ++m)
                uv[m] += w[k] * mesh->uv[2 * corner[k] + m];
            }
            const KORMathPoint p(xyz[0], xyz[1], xyz[2]);
            const double off = test.offSurface ? test.offSurface(SurfaceLocal(p, frame))
                                               : SurfaceProjectedDistance(*surface, limits, p, uv[0], uv[1]);
            worst = std::max(worst, off);
          }
      }
      EXPECT_LE(worst, sag * (1. + 1e-9));
      // And not needlessly fine: the worst point uses a fair part of the sag.
      EXPECT_GT(worst, 0.2 * sag);
    }
}
