#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviPropertyValues.h"

#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORExtI3DGeoVisuFace.h"
#include "KORMathAxis.h"
#include "KORModifyAttribut.h"
#include "KORModifyLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace
{
KORMathVector FaceVisuVector(const float* iFloats) { return KORMathVector(iFloats[0], iFloats[1], iFloats[2]); }

// Coordinates of a point or a vector in the frame.
std::array<double, 3> FaceVisuLocal(const KORMathVector& iVector, const KORGviFrame& iFrame)
{
  return {iVector * iFrame.V(1., 0., 0.), iVector * iFrame.V(0., 1., 0.), iVector * iFrame.V(0., 0., 1.)};
}
std::array<double, 3> FaceVisuLocalPoint(const float* iFloats, const KORGviFrame& iFrame)
{
  const KORMathPoint origin = iFrame.P(0., 0., 0.);
  return FaceVisuLocal(FaceVisuVector(iFloats) - KORMathVector(origin.GetX(), origin.GetY(), origin.GetZ()), iFrame);
}

// The face's 3D visualisation, through the dictionary on its late type.
KORGviVisuPtr FaceVisu(KORBRepFace* iFace)
{
  void* answer = nullptr;
  if (iFace->QueryInterface(KORI3DGeoVisu::ClassId(), &answer) != S_OK)
    return nullptr;
  return KORGviVisuPtr(static_cast<KORI3DGeoVisu*>(answer));
}

// The sag the face member computes for a face.
double FaceVisuSag(KORBRepFace* iFace)
{
  KORExtensionAdapter* member = KORExtI3DGeoVisuFace::CreateOn(iFace);
  KOR3DBoundingSphere sphere;
  float sag = 0.f;
  static_cast<KORExtI3DGeoVisuFace*>(member)->ComputeBoundingAndSag(iFace, sphere, &sag, nullptr);
  member->Release();
  return sag;
}

// The area of every triangle of the mesh, strips included.
double FaceVisuArea(const KOR3DFaceGP& iFace)
{
  std::vector<int> corners;
  iFace.AppendAllTriangles(corners);
  const std::vector<float>& vertices = iFace.GetVertices();
  double area = 0.;
  for (size_t t = 0; t + 2 < corners.size(); t += 3)
  {
    const KORMathVector a = FaceVisuVector(&vertices[static_cast<size_t>(corners[t])]);
    const KORMathVector b = FaceVisuVector(&vertices[static_cast<size_t>(corners[t + 1])]);
    const KORMathVector c = FaceVisuVector(&vertices[static_cast<size_t>(corners[t + 2])]);
    area += 0.5 * ((b - a) ^ (c - a)).Norm();
  }
  return area;
}

// The face's one mesh primitive, in a custom representation with the mesh attribute set and no
// bounding element of its own.
const KOR3DFaceGP* FaceVisuMesh(const KORRep* iRep)
{
  const auto* custom = dynamic_cast<const KOR3DCustomRep*>(iRep);
  if (!custom)
    return nullptr;
  EXPECT_EQ(custom->GetGPCount(), 1);
  EXPECT_EQ(custom->GetBoundingElement(), nullptr);
  EXPECT_EQ(*const_cast<KOR3DCustomRep*>(custom)->GetAttribut(0), KORGraphicAttributeSet(0xFD014020u, 0xFFu));
  const KORGraphicPrimitive* primitive = custom->GetGP(0);
  if (!primitive || (primitive->GetType() != KORGraphicPrimitive::Type::Face3D &&
                     primitive->GetType() != KORGraphicPrimitive::Type::PlanarFace3D))
    return nullptr;
  return static_cast<const KOR3DFaceGP*>(primitive);
}
} // namespace

// The faces of a box, each a planar mesh of one normal across its rectangle (the areas sum to
// 2(ab + bc + ca)); of a cylinder, the lateral face a mesh of one radial normal per point on the
// cylinder, of area 2 pi r h less what the sag allows, and the discs planar; in a tilted, moved frame.
TEST(KORExtI3DGeoVisuFaceTest, FacesOfBoxesAndCylindersAreMeshesOnTheirSurfaces)
{
  constexpr double pi = std::numbers::pi;
  const double a = 2., b = 3., c = 5., r = 1.5, h = 4.;
  for (const KORGviFrame& frame : KORGviFrames())
  {
    SCOPED_TRACE(frame.name);
    const KORMathAxis axis(frame.P(0., 0., 0.), frame.V(1., 0., 0.), frame.V(0., 1., 0.), frame.V(0., 0., 1.));
    KORBRepFactory factory;
    KORBRepBody* box = KORBRepMakers::MakeBox(factory, axis, a, b, c);
    double total = 0.;
    for (KORBRepFace* face : box->GetFaces())
    {
      const KORGviVisuPtr visu = FaceVisu(face);
      ASSERT_TRUE(visu);
      std::unique_ptr<KORRep> rep(visu->BuildRep());
      const KOR3DFaceGP* mesh = FaceVisuMesh(rep.get());
      ASSERT_TRUE(mesh);
      ASSERT_EQ(mesh->GetType(), KORGraphicPrimitive::Type::PlanarFace3D);
      ASSERT_EQ(mesh->GetNormals().size(), 3u);
      const std::array<double, 3> normal = FaceVisuLocal(FaceVisuVector(mesh->GetNormals().data()), frame);
      // The normal is one of the frame's directions; the points share that coordinate and span the
      // box's rectangle across it.
      int across = 0;
      for (int k = 1; k < 3; ++k)
        if (std::fabs(normal[k]) > std::fabs(normal[across]))
          across = k;
      EXPECT_NEAR(std::fabs(normal[across]), 1., 1e-6);
      const double size[3] = {a, b, c};
      double low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
      for (int k = 0; k < mesh->GetPointCount(); ++k)
      {
        const std::array<double, 3> p = FaceVisuLocalPoint(&mesh->GetVertices()[3 * static_cast<size_t>(k)], frame);
        for (int d = 0; d < 3; ++d)
          low[d] = std::min(low[d], p[d]), high[d] = std::max(high[d], p[d]);
      }
      double area = 1.;
      for (int d = 0; d < 3; ++d)
      {
        EXPECT_GE(low[d], -1e-5);
        EXPECT_LE(high[d], size[d] + 1e-5);
        if (d == across)
          EXPECT_LE(high[d] - low[d], 1e-5);
        else
        {
          area *= size[d];
          EXPECT_NEAR(high[d] - low[d], size[d], 1e-5);
        }
      }
      EXPECT_NEAR(FaceVisuArea(*mesh), area, 1e-5 * area);
      total += FaceVisuArea(*mesh);
    }
    EXPECT_NEAR(total, 2. * (a * b + b * c + c * a), 1e-4);
    box->Release();

    KORBRepBody* cylinder = KORBRepMakers::MakeCylinder(factory, axis, r, h);
    int laterals = 0;
    for (KORBRepFace* face : cylinder->GetFaces())
    {
      const KORGviVisuPtr visu = FaceVisu(face);
      ASSERT_TRUE(visu);
      std::unique_ptr<KORRep> rep(visu->BuildRep());
      const KOR3DFaceGP* mesh = FaceVisuMesh(rep.get());
      ASSERT_TRUE(mesh);
      const double sag = FaceVisuSag(face);
      const std::vector<float>& vertices = mesh->GetVertices();
      if (mesh->GetType() == KORGraphicPrimitive::Type::PlanarFace3D)
      {
        ASSERT_EQ(mesh->GetNormals().size(), 3u);
        EXPECT_NEAR(std::fabs(FaceVisuLocal(FaceVisuVector(mesh->GetNormals().data()), frame)[2]), 1., 1e-6);
        const double z = FaceVisuLocalPoint(vertices.data(), frame)[2];
        EXPECT_TRUE(std::fabs(z) < 1e-5 || std::fabs(z - h) < 1e-5) << z;
        for (int k = 0; k < mesh->GetPointCount(); ++k)
        {
          const std::array<double, 3> p = FaceVisuLocalPoint(&vertices[3 * static_cast<size_t>(k)], frame);
          EXPECT_NEAR(p[2], z, 1e-5);
          EXPECT_LE(std::hypot(p[0], p[1]), r + 1e-5);
        }
        const double disc = pi * r * r;
        EXPECT_LE(FaceVisuArea(*mesh), disc * (1. + 1e-6));
        EXPECT_GE(FaceVisuArea(*mesh), disc * (1. - 2. * sag / r));
        continue;
      }
      ++laterals;
      ASSERT_EQ(mesh->GetType(), KORGraphicPrimitive::Type::Face3D);
      ASSERT_EQ(mesh->GetNormals().size(), vertices.size());
      for (int k = 0; k < mesh->GetPointCount(); ++k)
      {
        const std::array<double, 3> p = FaceVisuLocalPoint(&vertices[3 * static_cast<size_t>(k)], frame);
        EXPECT_NEAR(std::hypot(p[0], p[1]), r, 1e-5);
        EXPECT_GE(p[2], -1e-5);
        EXPECT_LE(p[2], h + 1e-5);
        const std::array<double, 3> n =
          FaceVisuLocal(FaceVisuVector(&mesh->GetNormals()[3 * static_cast<size_t>(k)]), frame);
        EXPECT_NEAR(std::fabs(n[0] * p[0] + n[1] * p[1]) / r, 1., 1e-5) << "point " << k;
      }
      const double lateral = 2. * pi * r * h;
      EXPECT_LE(FaceVisuArea(*mesh), lateral * (1. + 1e-6));
      EXPECT_GE(FaceVisuArea(*mesh), lateral * (1. - sag / r));
    }
    EXPECT_EQ(laterals, 1);
    cylinder->Release();
  }
}

// A change of mesh properties of kind 0 recolours the face opaque in the colour call and sets the
// transparent bit (alpha 179) below opacity 255; every kind sets the pick bit, and kind 1 nothing
// else. Another property change is handled and changes nothing; what is no property change goes to
// the host.
TEST(KORExtI3DGeoVisuFaceTest, MeshChangesOfKindZeroRecolourAndEveryKindSetsThePickBit)
{
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(1., 2., 3.), 1., 1., 1.);
  KORGviVisuPtr visu = FaceVisu(box->GetFaces().front());
  ASSERT_TRUE(visu);
  auto* rep = dynamic_cast<KOR3DCustomRep*>(visu->GiveRep());
  ASSERT_TRUE(rep);
  const auto* extension = static_cast<KORExtIVisu*>(visu->GetImpl(1));
  ASSERT_TRUE(extension);
  auto* values = new KORGviMeshValues;
  const struct
  {
    int red, opacity;
    KORPickMode pick;
    int kind;
    uint32_t word0, word1;
  } changes[] = {
    {10, 128, KORPick, 0, 0xFF0140A0u, 0x0A141EB3u},
    {200, 255, KORNoPick, 1, 0xFF0140A1u, 0x0A141EB3u},
    {200, 255, KORPick, 0, 0xFF014020u, 0xC8141EFFu},
    {10, 40, KORPick, 1, 0xFF014020u, 0xC8141EFFu},
    {10, 400, KORNoPick, 0, 0xFF014021u, 0x0A141EFFu},
  };
  for (const auto& change : changes)
  {
    SCOPED_TRACE(std::to_string(change.opacity) + " of kind " + std::to_string(change.kind));
    values->red = change.red, values->opacity = change.opacity, values->pick = change.pick;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(nullptr, IID_KORIMeshGraphicProperties, values, change.kind)), 1);
    EXPECT_EQ(*rep->GetAttribut(0), KORGraphicAttributeSet(change.word0, change.word1));
  }
  const KORGraphicAttributeSet before = *rep->GetAttribut(0);
  auto* lineic = new KORGviLineicValues;
  EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(nullptr, IID_KORILineicGraphicProperties, lineic, 0)), 1);
  EXPECT_EQ(*rep->GetAttribut(0), before);
  EXPECT_EQ(extension->GetDefaultModifyCount(), 0);
  EXPECT_EQ(visu->ModifyRep(KORModifyLayer(nullptr, IID_KORIMeshGraphicProperties, 3)), 0);
  EXPECT_EQ(extension->GetDefaultModifyCount(), 1);
  EXPECT_EQ(*rep->GetAttribut(0), before);
  lineic->Release();
  values->Release();
  visu.reset();
  box->Release();
}

// No face, or a face its body no longer holds: no representation.
TEST(KORExtI3DGeoVisuFaceTest, NoRepresentationWithoutALiveFace)
{
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.);
  KORBRepFace* face = box->GetFaces().front();
  face->AddRef();
  box->Release();
  EXPECT_FALSE(FaceVisu(face));
  for (KORBaseUnknown* object : {static_cast<KORBaseUnknown*>(nullptr), static_cast<KORBaseUnknown*>(face)})
  {
    KORExtensionAdapter* member = KORExtI3DGeoVisuFace::CreateOn(object);
    EXPECT_FALSE(std::unique_ptr<KORRep>(static_cast<KORExtI3DGeoVisuFace*>(member)->BuildRep()));
    member->Release();
  }
  face->Release();
}
