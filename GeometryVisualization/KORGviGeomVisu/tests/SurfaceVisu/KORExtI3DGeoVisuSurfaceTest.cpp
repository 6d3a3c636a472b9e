#include "KORLine.h"
#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviPropertyValues.h"

#include "KOR3DBoundingSphere.h"
#include "KOR3DFaceGP.h"
#include "KOR3DPlanarFaceGP.h"
#include "KORCylinder.h"
#include "KORError.h"
#include "KORExtI3DGeoVisuSurface.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORModifyAttribut.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSurfaceTessellator.h"
#include "KORSurfacicRep.h"
#include "KORTessMesh.h"
#include "KORTorus.h"
#include "SurfaceVisu/KORGviMeshConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{
KORMathVector SurfaceVisuVector(const KORMathPoint& iPoint)
{
  return KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}
KORMathVector SurfaceVisuVector(const float* iFloats) { return KORMathVector(iFloats[0], iFloats[1], iFloats[2]); }
KORMathVector SurfaceVisuUnit(const KORMathVector& iVector) { return iVector / iVector.Norm(); }

KORMathAxis SurfaceVisuAxis(const KORGviFrame& iFrame)
{
  return KORMathAxis(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.), iFrame.V(0., 0., 1.));
}

// Coordinates of a point in the frame.
KORMathVector SurfaceVisuLocal(const KORMathVector& iPoint, const KORGviFrame& iFrame)
{
  const KORMathVector d = iPoint - SurfaceVisuVector(iFrame.P(0., 0., 0.));
  return KORMathVector(d * iFrame.V(1., 0., 0.), d * iFrame.V(0., 1., 0.), d * iFrame.V(0., 0., 1.));
}

struct SurfaceVisuCase
{
  const char* name;
  std::function<KORSurface*(KORGeoFactory*, const KORGviFrame&)> make;
  // Distance of a point (in the frame) to the closed form and the closed form's unit normal there, up
  // to sign; null for the bicubic, whose own evaluation is the truth.
  std::function<double(const KORMathVector&)> offSurface;
  std::function<KORMathVector(const KORMathVector&)> normal;
  // The plane has its own representation: the surface member is made on it by hand.
  bool registered;
  bool planar;
};

std::vector<SurfaceVisuCase> SurfaceVisuCases()
{
  constexpr double pi = std::numbers::pi;
  return {
    {"plane",
     [](KORGeoFactory* f, const KORGviFrame& m) {
       const KORMathAxis a = SurfaceVisuAxis(m);
       KORPlane* plane = f->CreatePlane(KORMathPlane(a.GetOrigin(), a.GetFirstDirection(), a.GetSecondDirection()));
       plane->SetLimits(
         KORSurLimits(KORMathPoint2D(-2., -1.), KORMathPoint2D(3., 2.), plane->GetParamReference(), KORVerifyOrder));
       return plane;
     },
     [](const KORMathVector& l) { return std::fabs(l.GetZ()); },
     [](const KORMathVector&) { return KORMathVector(0., 0., 1.); },
     false, true},
    {"cylinder",
     [](KORGeoFactory* f, const KORGviFrame& m) {
       return f->CreateCylinder(SurfaceVisuAxis(m), 2., -1., 3., 0., 2. * pi);
     },
     [](const KORMathVector& l) { return std::fabs(std::hypot(l.GetX(), l.GetY()) - 2.); },
     [](const KORMathVector& l) { return SurfaceVisuUnit(KORMathVector(l.GetX(), l.GetY(), 0.)); }, true, false},
    {"sphere", [](KORGeoFactory* f, const KORGviFrame& m) { return f->CreateSphere(SurfaceVisuAxis(m), 2.); },
     [](const KORMathVector& l) { return std::fabs(l.Norm() - 2.); },
     [](const KORMathVector& l) { return SurfaceVisuUnit(l); },
     true, false},
    {"torus",
     [](KORGeoFactory* f, const KORGviFrame& m) {
       return f->CreateTorus(SurfaceVisuAxis(m), 5., 0., 2. * pi, 1.5, 0., 2. * pi);
     },
     [](const KORMathVector& l) { return std::fabs(std::hypot(std::hypot(l.GetX(), l.GetY()) - 5., l.GetZ()) - 1.5); },
     [](const KORMathVector& l) {
       const double rho = std::hypot(l.GetX(), l.GetY());
       return SurfaceVisuUnit(KORMathVector(l.GetX() - 5. * l.GetX() / rho, l.GetY() - 5. * l.GetY() / rho, l.GetZ()));
     },
     true, false},
    {"bicubic",
     [](KORGeoFactory* f, const KORGviFrame& m) -> KORSurface* {
       const KORKnotVector knots(3, 0, 4, 0., 1.);
       KORMathGridOfPoints grid(7, 7);
       for (long i = 0; i < 7; ++i)
         for (long j = 0; j < 7; ++j)
           grid.SetPoint(m.P(double(i), double(j), std::sin(0.9 * double(i)) * std::cos(0.6 * double(j))), i, j);
       return f->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
     },
     nullptr, nullptr, true, false},
  };
}

// The member's representation of a surface: through the dictionary, or made by hand; with the sag the
// member computes for it.
std::unique_ptr<KORRep> SurfaceVisuBuild(KORSurface* iSurface, bool iRegistered, float& oSag)
{
  KORExtensionAdapter* member = KORExtI3DGeoVisuSurface::CreateOn(iSurface);
  auto* surfaceMember = static_cast<KORExtI3DGeoVisuSurface*>(member);
  KOR3DBoundingSphere sphere;
  oSag = 0.f;
  surfaceMember->ComputeBoundingAndSag(iSurface, sphere, &oSag, nullptr);
  std::unique_ptr<KORRep> rep(iRegistered ? KORGviBuild(iSurface).rep.release() : surfaceMember->BuildRep());
  member->Release();
  return rep;
}
} // namespace

// One mesh per surface, in a surfacic representation bounded by the surface's sphere: every vertex on
// the surface (its closed form, and its evaluator at the vertex's (u, v)), each triangle's centre
// within the sag of its centre's (u, v) image, the surface's own normals (one for a plane), and
// indices that are the point numbers times 3; in the world and in a tilted, moved frame.
TEST(KORExtI3DGeoVisuSurfaceTest, MeshesLieOnTheSurfaceWithinTheSagWithItsNormals)
{
  for (const KORGviFrame& frame : KORGviFrames())
    for (const SurfaceVisuCase& test : SurfaceVisuCases())
    {
      SCOPED_TRACE(std::string(test.name) + " in the " + frame.name);
      KORGviContainer container;
      KORSurface* surface = test.make(container.factory, frame);
      ASSERT_TRUE(surface);
      float sag = 0.f;
      const std::unique_ptr<KORRep> rep = SurfaceVisuBuild(surface, test.registered, sag);
      auto* surfacic = dynamic_cast<KORSurfacicRep*>(rep.get());
      ASSERT_TRUE(surfacic);
      ASSERT_EQ(surfacic->GetFaceCount(), 1);
      EXPECT_EQ(surfacic->GetIsoGroupCount(), 0);
      EXPECT_EQ(surfacic->GetLodCount(), 0);
      EXPECT_EQ(*surfacic->GetFaceAttribut(0), KORGraphicAttributeSet(0xFD014020u, 0xFFu));
      ASSERT_EQ(surfacic->GetFace(0)->GetType(), test.planar ? KORGraphicPrimitive::Type::PlanarFace3D
                                                             : KORGraphicPrimitive::Type::Face3D);
      const auto* face = static_cast<const KOR3DFaceGP*>(surfacic->GetFace(0));
      EXPECT_EQ(face->GetFlag1(), 3);
      EXPECT_EQ(face->GetFlag2(), 5);
      EXPECT_TRUE(face->GetFans().empty());
      EXPECT_TRUE(face->GetTextureCoordinates().empty());

      // The sphere around the box, and the sag: 0.2 % of its radius, never finer than the resolution.
      KORMathBox box;
      surface->GetBoundingBox(box);
      const double radius = 0.5 * (box.GetHigh() - box.GetLow()).Norm();
      EXPECT_FLOAT_EQ(sag, float(std::max(0.2 * radius * 0.01, 0.001)));
      const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(rep->GetBoundingElement());
      ASSERT_TRUE(sphere);
      EXPECT_FALSE(sphere->IsInfinite());
      EXPECT_NEAR(sphere->GetRadius(), radius, 1e-5 * radius);
      const KORMathVector centre(sphere->GetCentre()[0], sphere->GetCentre()[1], sphere->GetCentre()[2]);

      // The (u, v) of every vertex, from the same tessellation of the surface.
      KORSurfaceTessellator tessellator(sag, 0.25 * std::numbers::pi);
      KORSurLimits limits;
      surface->GetLimits(limits);
      tessellator.AddSurface(surface, limits);
      ASSERT_EQ(tessellator.Run(), 1);
      const KORTessMesh* mesh = tessellator.GetMesh(surface);
      ASSERT_TRUE(mesh);
      const std::vector<float>& vertices = face->GetVertices();
      const long points = face->GetPointCount();
      ASSERT_EQ(points, mesh->GetNumberOfPoints());
      const KORSurParamReference* reference = surface->GetParamReference();
      const auto uvOf = [&](long k) { return KORSurParam(mesh->uv[2 * k], mesh->uv[2 * k + 1], reference); };
      const auto toleranceAt = [](const KORMathVector& p) { return 1e-6 * std::max(1., p.Norm()); };
      for (long k = 0; k < points; ++k)
      {
        const KORMathVector p = SurfaceVisuVector(&vertices[3 * k]);
        ASSERT_LE((SurfaceVisuVector(surface->EvalPoint(uvOf(k))) - p).Norm(), toleranceAt(p)) << "point " << k;
        EXPECT_LE((p - centre).Norm(), sphere->GetRadius() * (1. + 1e-6)) << "point " << k;
        if (test.offSurface)
        {
          EXPECT_LE(test.offSurface(SurfaceVisuLocal(p, frame)), toleranceAt(p)) << "point " << k;
        }
      }

      // Triangles (this tessellator makes no strips): point numbers times 3, each within the sag.
      EXPECT_TRUE(face->GetStrips().empty());
      const std::vector<int>& triangles = face->GetTriangles();
      ASSERT_EQ(triangles.size(), mesh->triangles.size());
      ASSERT_FALSE(triangles.empty());
      double worst = 0.;
      for (size_t t = 0; t < triangles.size(); t += 3)
      {
        KORMathVector sum;
        double u = 0., v = 0.;
        for (size_t c = t; c < t + 3; ++c)
        {
          ASSERT_EQ(triangles[c], 3 * mesh->triangles[c]);
          sum = sum + SurfaceVisuVector(&vertices[static_cast<size_t>(triangles[c])]);
          u += mesh->uv[2 * static_cast<size_t>(mesh->triangles[c])];
          v += mesh->uv[2 * static_cast<size_t>(mesh->triangles[c]) + 1];
        }
        const KORMathVector middle = (1. / 3.) * sum;
        const KORMathVector image = SurfaceVisuVector(surface->EvalPoint(KORSurParam(u / 3., v / 3., reference)));
        worst = std::max(worst, (image - middle).Norm() - toleranceAt(middle));
      }
      EXPECT_LE(worst, double(sag) * (1. + 1e-9));

      // Normals: one for a plane, else one per point, the closed form's and the surface's own.
      const std::vector<float>& normals = face->GetNormals();
      if (test.planar)
      {
        ASSERT_EQ(normals.size(), 3u);
        EXPECT_NEAR(std::fabs(SurfaceVisuVector(normals.data()) * frame.V(0., 0., 1.)), 1., 1e-6);
        continue;
      }
      ASSERT_EQ(normals.size(), vertices.size());
      for (long k = 0; k < points; ++k)
      {
        const KORMathVector normal = SurfaceVisuVector(&normals[3 * k]);
        EXPECT_NEAR(normal.Norm(), 1., 1e-6);
        if (test.normal)
        {
          const KORMathVector local = SurfaceVisuLocal(SurfaceVisuVector(&vertices[3 * k]), frame);
          const KORMathVector localNormal(normal * frame.V(1., 0., 0.), normal * frame.V(0., 1., 0.),
                                          normal * frame.V(0., 0., 1.));
          EXPECT_NEAR(std::fabs(localNormal * test.normal(local)), 1., 1e-5) << "point " << k;
        }
        KORMathDirection own;
        try
        {
          surface->EvalNormal(uvOf(k), own);
        }
        catch (const KORError&)
        {
          continue; // a pole
        }
        EXPECT_GT(own * normal, 1. - 1e-5) << "point " << k;
      }
    }
}

// The conversion of a tessellation into a primitive, on meshes made by hand: triangles only, strips
// only (kept as strips), a point set with neither; no point, and arrays that disagree, give nothing.
TEST(KORExtI3DGeoVisuSurfaceTest, TessellationsOfTrianglesOrStripsConvertWithOffsetsAndDisagreeingOnesDoNot)
{
  const std::vector<double> square = {0., 0., 0., 1., 0., 0., 1., 1., 0., 0., 1., 0., 2., 0.5, 0.};
  const std::vector<double> up = {0., 0., 1., 0., 0., 1., 0., 0., 1., 0., 0., 1., 0., 0., 1.};
  const std::vector<double> tilted = {0., 0., 1., 0., 0.6, 0.8, 0.6, 0., 0.8, 0., -0.6, 0.8, -0.6, 0., 0.8};
  const struct
  {
    const char* name;
    std::vector<double> points, normals;
    std::vector<int> triangles, strips, stripCounts;
    int planar;
    bool iterators; // false: the strip and triangle iterators are missing
    bool made;
    std::vector<int> expectedTriangles, expectedStrips;
  } cases[] = {
    {"triangles only, planar", square, up, {0, 1, 2, 0, 2, 3}, {}, {}, 1, true, true, {0, 3, 6, 0, 6, 9}, {}},
    {"strips only", square, tilted, {}, {0, 1, 3, 2, 1, 4, 2}, {4, 3}, 0, true, true, {}, {0, 3, 9, 6, 3, 12, 6}},
    {"triangles and strips", square, tilted, {1, 4, 2}, {0, 1, 3, 2}, {4}, 0, true, true, {3, 12, 6}, {0, 3, 9, 6}},
    {"points without iterators", square, up, {0, 1, 2}, {}, {}, 1, false, true, {}, {}},
    {"no point", {}, {}, {}, {}, {}, 0, true, false, {}, {}},
    {"strip counts beyond their numbers", square, tilted, {}, {0, 1, 3, 2}, {4, 3}, 0, true, false, {}, {}},
    {"a point number out of the mesh", square, tilted, {0, 1, 5}, {}, {}, 0, true, false, {}, {}},
    {"a negative point number", square, tilted, {}, {0, -1, 2}, {3}, 0, true, false, {}, {}},
    {"a strip of two points", square, tilted, {}, {0, 1}, {2}, 0, true, false, {}, {}},
    {"a coordinate beyond floats", {0., 0., 0., 1e39, 0., 0., 0., 1., 0.}, {0., 0., 1., 0., 0., 1., 0., 0., 1.},
     {0, 1, 2}, {}, {}, 1, true, false, {}, {}},
    {"a normal not a number", {0., 0., 0., 1., 0., 0., 0., 1., 0.}, {0., 0., 1., NAN, 0., 1., 0., 0., 1.},
     {0, 1, 2}, {}, {}, 0, true, false, {}, {}},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORTessMesh mesh;
    mesh.points = test.points, mesh.normals = test.normals, mesh.triangles = test.triangles;
    mesh.strips = test.strips, mesh.stripCounts = test.stripCounts, mesh.planar = test.planar;
    KORTessPointIter points(mesh);
    KORTessStripeIter strips(mesh);
    KORTessTrianIter triangles(mesh);
    KOR3DFaceGP* face = KORGviSurfaceVisu::MeshPrimitive(test.planar, &points, test.iterators ? &strips : nullptr,
                                                         test.iterators ? &triangles : nullptr);
    ASSERT_EQ(face != nullptr, test.made);
    if (!face)
      continue;
    EXPECT_TRUE(face->IsValid());
    EXPECT_EQ(face->GetType(),
              test.planar ? KORGraphicPrimitive::Type::PlanarFace3D : KORGraphicPrimitive::Type::Face3D);
    EXPECT_EQ(face->GetVertices(), std::vector<float>(test.points.begin(), test.points.end()));
    const std::vector<double> normals =
      test.planar ? std::vector<double>(test.normals.begin(), test.normals.begin() + 3) : test.normals;
    EXPECT_EQ(face->GetNormals(), std::vector<float>(normals.begin(), normals.end()));
    EXPECT_EQ(face->GetTriangles(), test.expectedTriangles);
    EXPECT_EQ(face->GetStrips(), test.expectedStrips);
    EXPECT_EQ(face->GetStripCounts(), test.iterators ? test.stripCounts : std::vector<int>{});
    EXPECT_TRUE(face->GetFans().empty());
    EXPECT_EQ(face->GetFlag1(), 3);
    EXPECT_EQ(face->GetFlag2(), 5);
    KORGraphicPrimitive::Destroy(face);
  }
}

// A change of mesh properties writes the opacity as the alpha of every set the representation holds
// (its faces' and its levels' of detail), sets the transparent bit below 255 and the pick bit, whatever
// the kind; an opacity outside 0 to 255 is taken at the nearest end. Other changes go to the host.
TEST(KORExtI3DGeoVisuSurfaceTest, MeshChangesWriteTheOpacityAsAlphaInEverySet)
{
  KORGviContainer container;
  KORSurface* sphere = container.factory->CreateSphere(SurfaceVisuAxis(KORGviFrames()[1]), 2.);
  KORGviVisuPtr visu = KORGviVisu3D(sphere);
  ASSERT_TRUE(visu);
  auto* rep = dynamic_cast<KORSurfacicRep*>(visu->GiveRep());
  ASSERT_TRUE(rep);
  const float triangle[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0}, normal[3] = {0, 0, 1};
  const int corners[3] = {0, 3, 6};
  rep->AddLOD(
    new KOR3DPlanarFaceGP(triangle, 9, normal, corners, 1, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 3, 5),
    new KORGraphicAttributeSet(0xFD014020u, 0xFFu), 0.5f);
  const auto* extension = static_cast<KORExtIVisu*>(visu->GetImpl(1));
  ASSERT_TRUE(extension);
  auto* values = new KORGviMeshValues;
  const struct
  {
    int opacity;
    KORPickMode pick;
    int kind;
    uint32_t word0, word1;
  } changes[] = {
    {128, KORPick, 0, 0xFF0140A0u, 0x0A141E80u},
    {255, KORNoPick, 1, 0xFF014021u, 0x0A141EFFu},
    {0, KORPick, 1, 0xFF0140A0u, 0x0A141E00u},
    {300, KORPick, 0, 0xFF014020u, 0x0A141EFFu},
    {-5, KORNoPick, 0, 0xFF0140A1u, 0x0A141E00u},
  };
  for (const auto& change : changes)
  {
    SCOPED_TRACE(change.opacity);
    values->opacity = change.opacity, values->pick = change.pick;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(sphere, IID_KORIMeshGraphicProperties, values, change.kind)), 1);
    for (KORGraphicAttributeSet* set : {rep->GetFaceAttribut(0), rep->GetLodAttribut(0)})
      EXPECT_EQ(*set, KORGraphicAttributeSet(change.word0, change.word1));
  }
  const KORGraphicAttributeSet before = *rep->GetFaceAttribut(0);
  auto* lineic = new KORGviLineicValues;
  EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(sphere, IID_KORILineicGraphicProperties, lineic, 0)), 0);
  EXPECT_EQ(extension->GetDefaultModifyCount(), 1);
  EXPECT_EQ(*rep->GetFaceAttribut(0), before);
  lineic->Release();
  values->Release();
}

// What cannot be shown gives no representation: no object, an object that is no surface, a surface
// whose pole was made not a number (shown while it was finite).
TEST(KORExtI3DGeoVisuSurfaceTest, NoRepresentationForWhatIsNoFiniteSurface)
{
  KORGviContainer container;
  KORGeometry* line = container.factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.));
  const KORKnotVector knots(3, 0, 1, 0., 1.);
  KORMathGridOfPoints grid(4, 4);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      grid.SetPoint(KORMathPoint(double(i), double(j), double(i * j % 3)), i, j);
  KORNurbsSurface* bicubic =
    container.factory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  ASSERT_TRUE(KORGviBuild(bicubic).rep);
  bicubic->SetOneControlPoint(2, 1, KORMathPoint(2., 1., std::numeric_limits<double>::quiet_NaN()));
  for (KORBaseUnknown* object : {static_cast<KORBaseUnknown*>(nullptr), static_cast<KORBaseUnknown*>(line),
                                 static_cast<KORBaseUnknown*>(bicubic)})
  {
    KORExtensionAdapter* member = KORExtI3DGeoVisuSurface::CreateOn(object);
    EXPECT_FALSE(std::unique_ptr<KORRep>(static_cast<KORExtI3DGeoVisuSurface*>(member)->BuildRep()));
    member->Release();
  }
}
