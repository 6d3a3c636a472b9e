#include "KORLine.h"
#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviPropertyValues.h"

#include "KOR3DBoundingSphere.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepMakers.h"
#include "KORBRepVertex.h"
#include "KORCartesianPoint.h"
#include "KORCloudOfPoints.h"
#include "KORExtI3DGeoVisuCloudOfPoints.h"
#include "KORExtI3DGeoVisuPoint.h"
#include "KORExtI3DGeoVisuVertex.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORMathAxis.h"
#include "KORMathSetOfPointsND.h"
#include "KORModifyAttribut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
// An object that answers the point graphic properties given (none when null) and every other
// interface as the object it stands for.
class PointVisuStyled : public KORBaseUnknown
{
public:
  PointVisuStyled(KORBaseUnknown* iObject, KORGviPointValues* iValues) : _object(iObject), _values(iValues) {}
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    if (!(iIID == IID_KORIPointGraphicProperties))
      return _object->QueryInterface(iIID, oPPV);
    *oPPV = _values;
    if (!_values)
      return E_NOINTERFACE;
    _values->AddRef();
    return S_OK;
  }

private:
  KORBaseUnknown* _object;
  KORGviPointValues* _values;
};

// The representation an extension class builds on an object, through the extension itself.
template <class Ext>
KORGviBuilt PointVisuBuildOn(KORBaseUnknown* iObject)
{
  KORExtensionAdapter* extension = Ext::CreateOn(iObject);
  KORGviBuilt built{std::unique_ptr<KORRep>(static_cast<Ext*>(extension)->BuildRep())};
  extension->Release();
  return built;
}

const KOR3DMarkerGP* PointVisuMarker(const KORGviBuilt& iBuilt)
{
  const KORGraphicPrimitive* primitive = iBuilt.primitive();
  if (!primitive || iBuilt.custom()->GetGPCount() != 1 || primitive->GetType() != KORGraphicPrimitive::Type::Marker3D)
    return nullptr;
  return static_cast<const KOR3DMarkerGP*>(primitive);
}

const KOR3DBoundingSphere* PointVisuSphere(const KORGviBuilt& iBuilt)
{
  return dynamic_cast<const KOR3DBoundingSphere*>(iBuilt.rep->GetBoundingElement());
}

// Within single precision of the point.
void PointVisuExpectAt(const float* iFloats, const KORMathPoint& iPoint)
{
  const double scale = 1e-6 * std::max(1., KORMathVector(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()).Norm());
  EXPECT_NEAR(iFloats[0], iPoint.GetX(), scale);
  EXPECT_NEAR(iFloats[1], iPoint.GetY(), scale);
  EXPECT_NEAR(iFloats[2], iPoint.GetZ(), scale);
}

// A cloud of one scan through the points given (the cloud takes the scan).
KORCloudOfPoints* PointVisuCloud(KORGeoFactory* iFactory, const std::vector<KORMathPoint>& iPoints)
{
  auto* scan = new KORMathSetOfPointsND(3, static_cast<long>(iPoints.size()));
  for (const KORMathPoint& point : iPoints)
  {
    const double xyz[3] = {point.GetX(), point.GetY(), point.GetZ()};
    scan->AddPoint(xyz);
  }
  KORListPtrKORMathSetOfPointsND scans;
  scans.Append(scan);
  return iFactory->CreateCloudOfPoints(scans, 0.1);
}
} // namespace

// Points, vertices and clouds are markers at their points in any frame: a point and a vertex one marker
// with a zero-radius sphere (third size 1) there, a cloud one marker over its active points only,
// inside its sphere; the vertex's set is of the vertex kind.
TEST(KORExtI3DGeoVisuPointTest, MarkersSitAtThePointsInEveryFrame)
{
  for (const KORGviFrame& frame : KORGviFrames())
  {
    SCOPED_TRACE(frame.name);
    KORGviContainer container;
    const KORMathPoint at = frame.P(1.5, -2., 0.25);
    const KORGviBuilt point = KORGviBuild(container.factory->CreateCartesianPoint(at));
    const KOR3DMarkerGP* marker = PointVisuMarker(point);
    ASSERT_TRUE(marker);
    ASSERT_EQ(marker->GetPointCount(), 1);
    PointVisuExpectAt(marker->GetPoints().data(), at);
    EXPECT_EQ(*point.custom()->GetGraphicPrimitiveAttribut(0), KORGraphicAttributeSet(0xFD014000u, 0xFFu));
    ASSERT_TRUE(PointVisuSphere(point));
    PointVisuExpectAt(PointVisuSphere(point)->GetCentre().data(), at);
    EXPECT_EQ(PointVisuSphere(point)->GetRadius(), 0.f);
    EXPECT_EQ(PointVisuSphere(point)->GetThirdSize(), 1.f);

    // The 8 corners of a box in the frame, each the marker of its vertex.
    KORBRepFactory brep;
    const KORMathAxis axis(frame.P(0., 0., 0.), frame.V(1., 0., 0.), frame.V(0., 1., 0.), frame.V(0., 0., 1.));
    KORBRepBody* box = KORBRepMakers::MakeBox(brep, axis, 2., 3., 4.);
    std::vector<KORMathPoint> corners;
    for (int k = 0; k < 8; ++k)
      corners.push_back(frame.P(2. * (k & 1), 3. * (k >> 1 & 1), 4. * (k >> 2 & 1)));
    std::vector<int> hits(8, 0);
    ASSERT_EQ(box->GetVertices().size(), 8u);
    for (KORBRepVertex* vertex : box->GetVertices())
    {
      KORGviVisuPtr visu = KORGviVisu3DOf(vertex);
      ASSERT_TRUE(visu);
      const KORGviBuilt built{std::unique_ptr<KORRep>(visu->BuildRep())};
      const KOR3DMarkerGP* vertexMarker = PointVisuMarker(built);
      ASSERT_TRUE(vertexMarker);
      EXPECT_EQ(built.custom()->GetGraphicPrimitiveAttribut(0)->GetWord(0), 0xFD014010u);
      EXPECT_EQ(PointVisuSphere(built)->GetRadius(), 0.f);
      EXPECT_EQ(PointVisuSphere(built)->GetThirdSize(), 1.f);
      const float* xyz = vertexMarker->GetPoints().data();
      for (int k = 0; k < 8; ++k)
      {
        const KORMathVector corner(corners[k].GetX(), corners[k].GetY(), corners[k].GetZ());
        if ((KORMathVector(xyz[0], xyz[1], xyz[2]) - corner).Norm() < 1e-5)
          ++hits[k];
      }
    }
    EXPECT_EQ(hits, std::vector<int>(8, 1));
    box->Release();

    // A cloud of 6 points of which the 2nd and 5th are put aside.
    std::vector<KORMathPoint> points;
    for (int k = 0; k < 6; ++k)
      points.push_back(frame.P(std::cos(k), 0.5 * k, std::sin(2. * k)));
    KORCloudOfPoints* cloud = PointVisuCloud(container.factory, points);
    cloud->SetPointActivity(1L, 0);
    cloud->SetPointActivity(4L, 0);
    const KORGviBuilt cloudRep = KORGviBuild(cloud);
    const KOR3DMarkerGP* cloudMarker = PointVisuMarker(cloudRep);
    ASSERT_TRUE(cloudMarker);
    ASSERT_EQ(cloudMarker->GetPointCount(), 4);
    EXPECT_EQ(cloudMarker->GetSymbol(), 9);
    const KOR3DBoundingSphere* sphere = PointVisuSphere(cloudRep);
    ASSERT_TRUE(sphere);
    const int active[4] = {0, 2, 3, 5};
    for (int k = 0; k < 4; ++k)
    {
      const float* xyz = cloudMarker->GetPoints().data() + 3 * k;
      PointVisuExpectAt(xyz, points[active[k]]);
      const float* c = sphere->GetCentre().data();
      EXPECT_LE(KORMathVector(xyz[0] - c[0], xyz[1] - c[1], xyz[2] - c[2]).Norm(), sphere->GetRadius() * (1. + 1e-6));
    }
  }
}

// The symbol is the point type of the object's point graphic properties, at once; without them a
// point is drawn with 1 and a vertex with 8; a cloud always with 9.
TEST(KORExtI3DGeoVisuPointTest, SymbolsComeFromThePointPropertiesButACloudsIsAlwaysNine)
{
  KORGviContainer container;
  KORBRepFactory brep;
  KORBRepBody* vertexBody = KORBRepMakers::MakeVertex(brep, KORMathPoint(1., 2., 3.));
  KORBaseUnknown* point = container.factory->CreateCartesianPoint(KORMathPoint(1., 2., 3.));
  KORBaseUnknown* cloud = PointVisuCloud(container.factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 1., 1.)});
  KORBaseUnknown* vertex = vertexBody->GetVertices().front();
  const struct
  {
    const char* name;
    std::function<KORGviBuilt(KORBaseUnknown*)> build;
    KORBaseUnknown* object;
    int propertiesSymbol; // 0: no properties
    int expected;
  } cases[] = {
    {"point", PointVisuBuildOn<KORExtI3DGeoVisuPoint>, point, 0, 1},
    {"point styled", PointVisuBuildOn<KORExtI3DGeoVisuPoint>, point, 5, 5},
    {"vertex", PointVisuBuildOn<KORExtI3DGeoVisuVertex>, vertex, 0, 8},
    {"vertex styled", PointVisuBuildOn<KORExtI3DGeoVisuVertex>, vertex, 5, 5},
    {"cloud", PointVisuBuildOn<KORExtI3DGeoVisuCloudOfPoints>, cloud, 0, 9},
    {"cloud styled", PointVisuBuildOn<KORExtI3DGeoVisuCloudOfPoints>, cloud, 5, 9},
  };
  for (const auto& entry : cases)
  {
    SCOPED_TRACE(entry.name);
    auto* values = entry.propertiesSymbol ? new KORGviPointValues : nullptr;
    if (values)
      values->symbol = entry.propertiesSymbol;
    auto* styled = new PointVisuStyled(entry.object, values);
    const KORGviBuilt built = entry.build(styled);
    const KOR3DMarkerGP* marker = PointVisuMarker(built);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->GetSymbol(), entry.expected);
    styled->Release();
    if (values)
      values->Release();
  }
  vertexBody->Release();
}

// A symbol change on a cloud puts a marker of the new symbol over the same points, in the colour the
// change gave.
TEST(KORExtI3DGeoVisuPointTest, ASymbolChangeOnACloudKeepsItsPointsAndColour)
{
  KORGviContainer container;
  KORCloudOfPoints* cloud =
    PointVisuCloud(container.factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.), KORMathPoint(-4., 5., 6.)});
  KORGviVisuPtr visu = KORGviVisu3D(cloud);
  ASSERT_TRUE(visu && visu->GiveRep());
  auto* rep = static_cast<KOR3DCustomRep*>(visu->GetRep());
  const std::vector<float> points = static_cast<const KOR3DMarkerGP*>(rep->GetGP(0))->GetPoints();
  auto* values = new KORGviPointValues;
  values->red = 200, values->symbol = 9;
  EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(cloud, IID_KORIPointGraphicProperties, values, 0)), 1);
  for (const int symbol : {3, 6})
  {
    values->symbol = symbol;
    EXPECT_EQ(visu->ModifyRep(KORModifyAttribut(cloud, IID_KORIPointGraphicProperties, values, 0)), 1);
    ASSERT_EQ(rep->GetGPCount(), 1);
    const auto* marker = static_cast<const KOR3DMarkerGP*>(rep->GetGP(0));
    EXPECT_EQ(marker->GetSymbol(), symbol);
    EXPECT_EQ(marker->GetPoints(), points);
    EXPECT_EQ(rep->GetAttribut(0)->GetWord(1), 0xC8141EFFu);
  }
  values->Release();
}

// Nothing to show gives no representation: no object, an object of another kind, a point that is
// not a number, a vertex removed from its body, a cloud whose points are all inactive.
TEST(KORExtI3DGeoVisuPointTest, BadInputGivesNoRepresentation)
{
  KORGviContainer container;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORCartesianPoint* notANumber = container.factory->CreateCartesianPoint(KORMathPoint(1., 2., 3.));
  notANumber->SetY(nan);
  KORCloudOfPoints* asleep = PointVisuCloud(container.factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 1., 1.)});
  const long both[2] = {0, 1};
  asleep->SetPointActivity(both, 2, 0);
  KORBaseUnknown* line = container.factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  KORBRepFactory brep;
  KORBRepBody* single = KORBRepMakers::MakeVertex(brep, KORMathPoint(1., 2., 3.));
  KORBRepVertex* removed = single->GetVertices().front();
  removed->AddRef();
  single->Remove(removed);

  EXPECT_FALSE(PointVisuBuildOn<KORExtI3DGeoVisuPoint>(nullptr).rep);
  EXPECT_FALSE(PointVisuBuildOn<KORExtI3DGeoVisuVertex>(nullptr).rep);
  EXPECT_FALSE(PointVisuBuildOn<KORExtI3DGeoVisuCloudOfPoints>(nullptr).rep);
  EXPECT_FALSE(PointVisuBuildOn<KORExtI3DGeoVisuPoint>(line).rep);
  EXPECT_FALSE(PointVisuBuildOn<KORExtI3DGeoVisuVertex>(line).rep);
  EXPECT_FALSE(PointVisuBuildOn<KORExtI3DGeoVisuCloudOfPoints>(line).rep);
  EXPECT_FALSE(KORGviBuild(notANumber).rep);
  EXPECT_FALSE(KORGviBuild(asleep).rep);
  EXPECT_FALSE(PointVisuBuildOn<KORExtI3DGeoVisuVertex>(removed).rep);
  removed->Release();
  single->Release();
}
