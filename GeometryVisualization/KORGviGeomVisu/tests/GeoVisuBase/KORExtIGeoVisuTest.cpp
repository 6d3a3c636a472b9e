#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviPropertyValues.h"

#include "KOR3DBoundingSphere.h"
#include "KOR3DMarkerGP.h"
#include "KORCartesianPoint.h"
#include "KORExtI3DGeoVisuCircle.h"
#include "KORExtI3DGeoVisuCloudOfPoints.h"
#include "KORExtI3DGeoVisuCurve.h"
#include "KORExtI3DGeoVisuDomain.h"
#include "KORExtI3DGeoVisuEdge.h"
#include "KORExtI3DGeoVisuEllipse.h"
#include "KORExtI3DGeoVisuFactory.h"
#include "KORExtI3DGeoVisuLine.h"
#include "KORExtI3DGeoVisuPCircle.h"
#include "KORExtI3DGeoVisuPEllipse.h"
#include "KORExtI3DGeoVisuPLine.h"
#include "KORExtI3DGeoVisuPlane.h"
#include "KORExtI3DGeoVisuPoint.h"
#include "KORExtI3DGeoVisuVertex.h"
#include "KORExtI3DLineic.h"
#include "KORExtI3DPoint.h"
#include "KORExtIGeoVisu.h"
#include "KORILineicGraphicProperties.h"
#include "KORIPointGraphicProperties.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "KORMetaClass.h"
#include "KORModifyAttribut.h"
#include "KORVisSettingsScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{
// A point extension whose representation is three markers of symbol 2 (vertex kind).
class GeoVisuMarkers : public KORExtI3DPoint
{
public:
  KORRep* BuildRep() override
  {
    const float points[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto* rep = new KOR3DCustomRep;
    rep->AddGP(new KOR3DMarkerGP(points, 3, 2), DefaultAttributeSet(1));
    return rep;
  }
};

const KORGraphicAttributeSet* GeoVisuFirstSet(KORExtIVisu& iVisu)
{
  auto* rep = static_cast<KOR3DCustomRep*>(iVisu.GetRep());
  return rep ? rep->GetAttribut(0) : nullptr;
}
} // namespace

// The classes are registered in the framework with the host's base object as base: the three bases
// as kind 1 on no late type, the members as kind 2 on their primary late type; each member answers
// the 3D visualisation on every late type it lists.
TEST(KORExtIGeoVisuTest, ClassesAreRegisteredByKindAndEachMemberServesItsLateTypes)
{
  const struct
  {
    const KORMetaClass* meta;
    ENUMTypeOfClass kind;
    std::vector<const char*> lateTypes;
  } classes[] = {
    {KORExtIGeoVisu::MetaObject(), DataExtension, {}},
    {KORExtI3DLineic::MetaObject(), DataExtension, {}},
    {KORExtI3DPoint::MetaObject(), DataExtension, {}},
    {KORExtI3DGeoVisuCurve::MetaObject(), CodeExtension,
     {"KORNurbsCurveTOV", "KORForeignCurveTOV", "KORForeignPCurveTOV", "KORPCurveEquationTOV", "KORPNurbsTOV",
      "KORPSplineTOV", "KORSplineCurveTOV", "KORPParabola", "KORPHyperbola", "KORPParabolaTOV", "KORPHyperbolaTOV"}},
    {KORExtI3DGeoVisuCircle::MetaObject(), CodeExtension, {"KORCircleTOV"}},
    {KORExtI3DGeoVisuEllipse::MetaObject(), CodeExtension, {"KOREllipseTOV"}},
    {KORExtI3DGeoVisuLine::MetaObject(), CodeExtension, {"KORLineTOV"}},
    {KORExtI3DGeoVisuPlane::MetaObject(), CodeExtension, {"KORPlaneTOV"}},
    {KORExtI3DGeoVisuPCircle::MetaObject(), CodeExtension, {"KORPCircleTOV"}},
    {KORExtI3DGeoVisuPEllipse::MetaObject(), CodeExtension, {"KORPEllipseTOV"}},
    {KORExtI3DGeoVisuPLine::MetaObject(), CodeExtension, {"KORPLineTOV"}},
    {KORExtI3DGeoVisuPoint::MetaObject(), CodeExtension,
     {"KORCartesianPointTOV", "KORPointOnSurfaceTOV", "KORMacroPointOnCurveTOV", "KORMacroPointTOV",
      "KORPointOnCurveTOV"}},
    {KORExtI3DGeoVisuVertex::MetaObject(), CodeExtension, {"KORMKVertex"}},
    {KORExtI3DGeoVisuCloudOfPoints::MetaObject(), CodeExtension, {"KORCloudOfPointsTOV"}},
    {KORExtI3DGeoVisuEdge::MetaObject(), CodeExtension, {"KORMKEdge"}},
    {KORExtI3DGeoVisuDomain::MetaObject(), CodeExtension, {"KORMKDomain"}},
    {KORExtI3DGeoVisuFactory::MetaObject(), CodeExtension, {"KORRootContainerTOV"}},
  };
  KORGviContainer container;
  KORBaseUnknown* object = container.factory->CreateCartesianPoint(1., 2., 3.);
  for (const auto& entry : classes)
  {
    SCOPED_TRACE(entry.meta->GetClassName());
    EXPECT_EQ(entry.meta->GetTypeOfClass(), entry.kind);
    EXPECT_EQ(entry.meta->GetBaseMetaObject(), KORBaseUnknown::MetaObject());
    EXPECT_STREQ(entry.meta->GetFWname(), "GeometryVisualization");
    EXPECT_EQ(KORDictionary::Instance().FindMetaClass(entry.meta->GetClassName()), entry.meta);
    for (const char* lateType : entry.lateTypes)
    {
      KORI3DGeoVisu* visu = nullptr;
      ASSERT_EQ(KORDictionary::Instance().QueryLateType(lateType, object, IID_KORI3DGeoVisu,
                                                        reinterpret_cast<void**>(&visu)),
                S_OK)
        << lateType;
      // The adapter serves the member made on that type.
      EXPECT_EQ(std::string(visu->GetMetaObject()->GetClassName()),
                std::string("TIEKORI3DGeoVisu") + entry.meta->GetClassName());
      visu->Release();
    }
  }
}

// Every primitive starts from the default attribute set (kind 0: 0xFD014000, colour word 255). A
// lineic change applies colour with every flag bit, a line type below 64 and a thickness below 16
// as given (others become 1) and the pick mode, to that primitive only; another change goes to the
// host's default handling.
TEST(KORExtIGeoVisuTest, LineicChangesRestyleThePrimitiveWithinTheFieldsRanges)
{
  EXPECT_EQ(KORExtIGeoVisu::DefaultAttributeSet(), KORGraphicAttributeSet(0xFD014000u, 0xFFu));
  EXPECT_EQ(KORExtIGeoVisu::DefaultAttributeSet(2), KORGraphicAttributeSet(0xFD014020u, 0xFFu));
  KORGviContainer container;
  KORLine* line = container.factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 1., 1.));
  auto* extension = static_cast<KORExtI3DLineic*>(KORExtI3DGeoVisuLine::CreateOn(line));
  // Without a representation a change is taken and nothing is written.
  auto* values = new KORGviLineicValues;
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(line, IID_KORILineicGraphicProperties, values, 0)), 1);
  ASSERT_TRUE(extension->GiveRep());
  EXPECT_EQ(*GeoVisuFirstSet(*extension), KORGraphicAttributeSet(0xFD014000u, 0xFFu));

  const struct
  {
    int lineType, thickness;
    KORPickMode pick;
    int expectedLineType, expectedThickness, notPickable;
  } changes[] = {{63, 15, KORNoPick, 63, 15, 1}, {64, 16, KORPick, 1, 1, 0}, {0, 0, KORNoPick, 0, 0, 1},
                 {255, 200, KORPick, 1, 1, 0}, {-1, -3, KORPick, 1, 1, 0}};
  for (const auto& change : changes)
  {
    SCOPED_TRACE(change.lineType);
    values->lineType = change.lineType, values->thickness = change.thickness, values->pick = change.pick;
    values->red = change.lineType & 0xFF;
    EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(line, IID_KORILineicGraphicProperties, values, 1)), 1);
    const KORGraphicAttributeSet* set = GeoVisuFirstSet(*extension);
    EXPECT_EQ(set->GetLineType(), change.expectedLineType);
    EXPECT_EQ(set->GetThickness(), change.expectedThickness);
    EXPECT_EQ(set->IsNotPickable(), change.notPickable);
    EXPECT_EQ(set->GetFlagByte(), 0xFF);
    EXPECT_EQ(set->GetWord(1), (unsigned(change.lineType & 0xFF) << 24) | 20u << 16 | 30u << 8 | 0xFFu);
    EXPECT_EQ(set->GetDisplayField(), 4);
    EXPECT_EQ(set->GetPrimitiveKind(), 0);
  }
  const KORGraphicAttributeSet before = *GeoVisuFirstSet(*extension);
  const int defaults = extension->GetDefaultModifyCount();
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(line, IID_KORIPointGraphicProperties, values, 0)), 0);
  EXPECT_EQ(extension->ModifyRep(KORModify(line, IID_KORILineicGraphicProperties, 0)), 0);
  EXPECT_EQ(extension->GetDefaultModifyCount(), defaults + 2);
  EXPECT_EQ(*GeoVisuFirstSet(*extension), before);
  values->Release();
  extension->Release();
}

// A point change of kind 0 recolours and, for a new symbol only, puts a new marker over the same
// points in the old one's place with the set it had; kind 1 sets the pick bit alone.
TEST(KORExtIGeoVisuTest, PointChangesRecolourReplaceTheMarkerOrSetThePickBit)
{
  auto* extension = new GeoVisuMarkers;
  auto* values = new KORGviPointValues;
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(nullptr, IID_KORIPointGraphicProperties, values, 0)), 1);
  auto* rep = static_cast<KOR3DCustomRep*>(extension->GiveRep());
  const KORGraphicPrimitive* first = rep->GetGP(0);

  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(nullptr, IID_KORIPointGraphicProperties, values, 0)), 1);
  EXPECT_EQ(rep->GetGP(0), first); // same symbol: recoloured in place
  EXPECT_EQ(rep->GetAttribut(0)->GetWord(0), 0xFF014010u);
  EXPECT_EQ(rep->GetAttribut(0)->GetWord(1), 0x0A141EFFu);

  values->symbol = 5, values->red = 200;
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(nullptr, IID_KORIPointGraphicProperties, values, 0)), 1);
  ASSERT_EQ(rep->GetGPCount(), 1);
  ASSERT_EQ(rep->GetGP(0)->GetType(), KORGraphicPrimitive::Type::Marker3D);
  const auto* marker = static_cast<const KOR3DMarkerGP*>(rep->GetGP(0));
  EXPECT_EQ(marker->GetSymbol(), 5);
  EXPECT_EQ(marker->GetPoints(), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(rep->GetAttribut(0)->GetWord(0), 0xFF014010u);
  EXPECT_EQ(rep->GetAttribut(0)->GetWord(1), 0xC8141EFFu);

  values->pick = KORNoPick, values->red = 1, values->symbol = 7;
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(nullptr, IID_KORIPointGraphicProperties, values, 1)), 1);
  EXPECT_EQ(rep->GetGP(0), marker);
  EXPECT_EQ(rep->GetAttribut(0)->GetWord(0), 0xFF014011u);
  EXPECT_EQ(rep->GetAttribut(0)->GetWord(1), 0xC8141EFFu);
  values->pick = KORPick;
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(nullptr, IID_KORIPointGraphicProperties, values, 1)), 1);
  EXPECT_EQ(rep->GetAttribut(0)->IsNotPickable(), 0);

  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(nullptr, IID_KORILineicGraphicProperties, values, 0)), 0);
  EXPECT_EQ(extension->GetDefaultModifyCount(), 1);
  values->Release();
  extension->Release();
}

// The sphere is the box's (half its diagonal); the sag is the proportional accuracy (a percentage of
// the radius) or the fixed one, never finer than the container's resolution, and the curve sag a
// percentage of it. A point has radius 0 and the resolution as sag; settings that are not numbers
// fall back on the resolution too.
TEST(KORExtIGeoVisuTest, BoundingSphereAndSagFollowTheSettingsAboveTheResolution)
{
  KORGviContainer container;
  const double resolution = container.factory->GetResolution();
  KORLine* line = container.factory->CreateLine(KORMathPoint(1., 2., 3.), KORMathPoint(31., -38., 3.));
  KORGeometry* point = container.factory->CreateCartesianPoint(4., 5., 6.);
  GeoVisuMarkers probe;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* name;
    KORGeometry* geometry;
    int mode;
    double fixed, proportional, curve;
    double radius, sag;
  } cases[] = {
    {"proportional", line, 0, 0.01, 0.2, 100., 25., 0.05},
    {"fixed", line, 1, 0.3, 0.2, 50., 25., 0.3},
    {"fixed below the resolution", line, 1, 1e-7, 0.2, 100., 25., resolution},
    {"a point", point, 0, 0.01, 0.2, 100., 0., resolution},
    {"not a number", line, 0, 0.01, nan, 100., 25., resolution},
    {"infinite", line, 1, INFINITY, 0.2, 100., 25., resolution},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORVisSettings settings = KORGetVisSettings();
    settings.accuracyMode = test.mode, settings.fixedAccuracy = test.fixed;
    settings.proportionalAccuracy = test.proportional, settings.curveAccuracy = test.curve;
    const KORVisSettingsScope scope(settings);
    KOR3DBoundingSphere sphere;
    float sag = -1.f, curveSag = -1.f;
    probe.ComputeBoundingAndSag(test.geometry, sphere, &sag, &curveSag);
    EXPECT_FALSE(sphere.IsInfinite());
    EXPECT_FLOAT_EQ(sphere.GetRadius(), float(test.radius));
    EXPECT_FLOAT_EQ(sag, float(test.sag));
    EXPECT_FLOAT_EQ(curveSag, float(test.curve * test.sag * 0.01));
    float alone = -1.f;
    probe.ComputeBoundingAndSag(test.geometry, sphere, nullptr, &alone);
    EXPECT_EQ(alone, curveSag);
  }
  KOR3DBoundingSphere sphere;
  probe.ComputeBoundingAndSag(line, sphere, nullptr, nullptr);
  EXPECT_EQ(sphere.GetCentre(), (std::array<float, 3>{16.f, -18.f, 3.f}));
  float sag = -1.f;
  probe.ComputeBoundingAndSag(nullptr, sphere, &sag, nullptr);
  EXPECT_TRUE(sphere.IsInfinite());
}
