#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KOR3DFixedPlanGP.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepMakers.h"
#include "KORExtI3DGeoVisuBody.h"
#include "KORI3DGeoVisu.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORSurfacicRep.h"
#include "KORVisSettingsScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
// The body's 3D visualisation, through the dictionary.
struct BodyVisuTestView
{
  KORBRepBody* body;
  KORI3DGeoVisu* visu = nullptr;

  explicit BodyVisuTestView(KORBRepBody* iBody) : body(iBody)
  {
    void* answer = nullptr;
    if (body->QueryInterface(KORI3DGeoVisu::ClassId(), &answer) == S_OK)
      visu = static_cast<KORI3DGeoVisu*>(answer);
  }
  BodyVisuTestView(const BodyVisuTestView&) = delete;
  ~BodyVisuTestView()
  {
    if (visu)
      visu->Release();
    body->Release();
  }
  KORExtI3DGeoVisuBody* Extension() const { return static_cast<KORExtI3DGeoVisuBody*>(visu->GetImpl(1)); }
};

KORVisSettings BodyVisuTestSettings(int iDisplayBits, int iVADR4 = 0)
{
  KORVisSettings settings = KORGetVisSettings();
  settings.displayBits = iDisplayBits;
  settings.vadr4 = iVADR4;
  return settings;
}

// The area of the triangles of every face the representation shows.
double BodyVisuShownArea(const KORSurfacicRep& iRep)
{
  double area = 0.;
  for (int f = 0; f < iRep.GetFaceCount(); ++f)
  {
    const auto* mesh = dynamic_cast<const KOR3DFaceGP*>(iRep.GetFace(f));
    if (!mesh)
      continue;
    std::vector<int> corners;
    mesh->AppendAllTriangles(corners);
    const std::vector<float>& v = mesh->GetVertices();
    const auto at = [&v](int iOffset) { return KORMathPoint(v[iOffset], v[iOffset + 1], v[iOffset + 2]); };
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
      area += 0.5 * ((at(corners[i + 1]) - at(corners[i])) ^ (at(corners[i + 2]) - at(corners[i]))).Norm();
  }
  return area;
}
} // namespace

// A body of one vertex is a marker only when free points are shown; an infinite plane is a 15-unit
// symbol with bounding radius 0 and second value 11; other bodies are surfacic.
TEST(KORExtI3DGeoVisuBodyTest, BodyKinds)
{
  KORBRepFactory factory;
  {
    KORVisSettingsScope scope(BodyVisuTestSettings(0x30));
    BodyVisuTestView vertex(KORBRepMakers::MakeVertex(factory, KORMathPoint(1., 2., 3.)));
    ASSERT_NE(vertex.visu, nullptr);
    EXPECT_EQ(vertex.visu->GiveRep(), nullptr);
    EXPECT_EQ(vertex.Extension()->GetBodyKind(), KORExtI3DGeoVisuBody::MonoVertex);
  }
  {
    KORVisSettingsScope scope(BodyVisuTestSettings(0xB0));
    BodyVisuTestView vertex(KORBRepMakers::MakeVertex(factory, KORMathPoint(1., 2., 3.)));
    std::unique_ptr<KORRep> rep(vertex.visu->BuildRep());
    auto* custom = dynamic_cast<KOR3DCustomRep*>(rep.get());
    ASSERT_NE(custom, nullptr);
    ASSERT_EQ(custom->GetGPCount(), 1);
    EXPECT_EQ(static_cast<const KOR3DMarkerGP*>(custom->GetGP(0))->GetSymbol(), 1);
    EXPECT_EQ(*custom->GetAttribut(0), KORGraphicAttributeSet(0xFD015000u, 0xFFu));
    const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(custom->GetBoundingElement());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->GetRadius(), 0.f);
    EXPECT_EQ(sphere->GetThirdSize(), 1.f);
    EXPECT_EQ(vertex.Extension()->GetIdentificators().GetCount(KORIdentFreePoint), 1);
  }
  KORVisSettingsScope scope(BodyVisuTestSettings(0x30));
  {
    BodyVisuTestView plane(KORBRepMakers::MakePlane(factory, KORMathPoint(1., 1., 1.), KORMathVector(0., 1., 0.),
                                                    KORMathVector(0., 0., 1.)));
    auto* custom = dynamic_cast<KOR3DCustomRep*>(plane.visu->GiveRep());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(plane.Extension()->GetBodyKind(), KORExtI3DGeoVisuBody::PlaneBody);
    ASSERT_EQ(custom->GetGPCount(), 1);
    EXPECT_EQ(static_cast<const KOR3DFixedPlanGP*>(custom->GetGP(0))->GetSize(), 15.f);
    EXPECT_EQ(*custom->GetAttribut(0), KORGraphicAttributeSet());
    const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(custom->GetBoundingElement());
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->GetRadius(), 0.f);
    EXPECT_EQ(sphere->GetThirdSize(), 11.f);
    EXPECT_EQ(plane.Extension()->GetIdentificators().GetCount(KORIdentPlaneFace), 1);
  }
  {
    // Four vertices and four edges around a finite face.
    BodyVisuTestView skin(KORBRepMakers::MakeSkin(factory, KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                                  KORMathVector(0., 1., 0.)));
    auto* rep = dynamic_cast<KORSurfacicRep*>(skin.visu->GiveRep());
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(skin.Extension()->GetBodyKind(), KORExtI3DGeoVisuBody::Surfacic);
    EXPECT_EQ(rep->GetFaceCount(), 1);
    EXPECT_EQ(rep->GetGeomEltCount(0), 4);
  }
}

// A box's representation: its sphere holds the box, its sag is the proportional one; with the
// level-of-detail bit it gets coarser levels, a body without faces none; the visualisation mode
// decides whether faces are shown, under either release switch.
TEST(KORExtI3DGeoVisuBodyTest, SurfacicRepresentation)
{
  KORBRepFactory factory;
  for (int vadr4 : {0, 1})
  {
    SCOPED_TRACE(vadr4);
    KORVisSettingsScope scope(BodyVisuTestSettings(0x31, vadr4));
    BodyVisuTestView box(KORBRepMakers::MakeBox(factory, KORMathPoint(5., -7., 11.), 2., 3., 6.));
    std::unique_ptr<KORRep> built(box.visu->BuildRep());
    auto* rep = dynamic_cast<KORSurfacicRep*>(built.get());
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->GetFaceCount(), 6);
    EXPECT_EQ(rep->GetGeomEltCount(1), 12);
    EXPECT_EQ(rep->GetGraphicAttributeSet(), KORGraphicAttributeSet(0xFD014030u, 0xFFu));
    const auto* sphere = dynamic_cast<const KOR3DBoundingSphere*>(rep->GetBoundingElement());
    ASSERT_NE(sphere, nullptr);
    EXPECT_NEAR(sphere->GetRadius(), 3.5, 1e-6);
    EXPECT_NEAR(sphere->GetCentre()[2], 14., 1e-6);
    EXPECT_NEAR(rep->GetGeomSag(), 0.2 * 3.5 * 0.01, 1e-7);
    EXPECT_GT(rep->GetLodCount(), 0);
    for (int i = 1; i < rep->GetLodCount(); ++i)
      EXPECT_GE(rep->GetLodSag(i), rep->GetLodSag(i - 1));

    void* answer = nullptr;
    ASSERT_EQ(box.body->QueryInterface(KORISurfacicGraphicProperties::ClassId(), &answer), S_OK);
    auto* properties = static_cast<KORISurfacicGraphicProperties*>(answer);
    properties->SetVisualizationMode(0);
    properties->Release();
    std::unique_ptr<KORRep> bare(box.visu->BuildRep());
    auto* edgesOnly = dynamic_cast<KORSurfacicRep*>(bare.get());
    ASSERT_NE(edgesOnly, nullptr);
    EXPECT_EQ(edgesOnly->GetFaceCount(), 0);
    EXPECT_EQ(edgesOnly->GetGeomEltCount(1), 12);
    EXPECT_EQ(edgesOnly->GetLodCount(), 0);

    BodyVisuTestView wire(KORBRepMakers::MakeWire(factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.)}));
    auto* wireRep = dynamic_cast<KORSurfacicRep*>(wire.visu->GiveRep());
    ASSERT_NE(wireRep, nullptr);
    EXPECT_EQ(wireRep->GetGeomEltCount(8), 1);
    EXPECT_EQ(wireRep->GetLodCount(), 0);
  }
}

// A fixed sag of 0, NaN, or one finer than any model draws the body at the default model's resolution; one
// beyond single precision draws it at the coarsest sag a float holds: a box shows its whole area either way.
TEST(KORExtI3DGeoVisuBodyTest, FixedSagOutOfRangeStillDrawsTheBody)
{
  KORBRepFactory factory;
  for (const double fixed : {0., std::numeric_limits<double>::quiet_NaN(), 1e-300, 1e300, -1.})
  {
    SCOPED_TRACE(fixed);
    KORVisSettings settings = BodyVisuTestSettings(0x31);
    settings.accuracyMode = 1;
    settings.fixedAccuracy = fixed;
    KORVisSettingsScope scope(settings);
    BodyVisuTestView box(KORBRepMakers::MakeBox(factory, KORMathPoint(-4., 9., 2.5), 2., 3., 4.));
    std::unique_ptr<KORRep> built(box.visu->BuildRep());
    auto* rep = dynamic_cast<KORSurfacicRep*>(built.get());
    ASSERT_NE(rep, nullptr);
    EXPECT_TRUE(std::isfinite(rep->GetGeomSag()));
    EXPECT_GT(rep->GetGeomSag(), 0.f);
    ASSERT_EQ(rep->GetFaceCount(), 6);
    EXPECT_NEAR(BodyVisuShownArea(*rep), 52., 1e-4);
  }
}
