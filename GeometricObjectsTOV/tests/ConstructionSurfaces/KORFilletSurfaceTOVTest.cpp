#include "Support/KORFilletSurfaceTestSupport.h"

#include "KORSectionSurfaceTestSupport.h"

#include "Support/KORCurveTestSupport.h"
#include "Support/KORSurfaceTestSupport.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestObjects.h"

#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KORFilletSurface.h"
#include "KORFilletSurfaceTOV.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORTOVOutput.h"
#include "KORTorus.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
class KORFilletSurfaceTOVTest : public KORGenericFilletTest
{
protected:
  // A constant-radius fillet of the rows (contact 1 at 0, contact 2 at 3, centre at 6, sector at 9).
  KORFilletSurface* Constant(const KORGenericFilletRows& iRows, double iRadius, short iConfiguration = 1,
                             KORGeometry* iSupport1 = nullptr, KORGeometry* iSupport2 = nullptr,
                             KORGeometry* iContact1 = nullptr, KORGeometry* iContact2 = nullptr)
  {
    const KORFilletSets sets(iRows);
    long orientation = 0;
    return Factory()->CreateFilletSurface(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3, 6, 9,
                                          iConfiguration, iRadius, iSupport1, iSupport2, 1, -1, iContact1,
                                          iContact2, orientation);
  }
  KORFilletSurface* Variable(const KORGenericFilletRows& iRows, KORCurve* iSpine, KORLaw* iRadiusLaw,
                             KORLaw* iMappingLaw, KORGeometry* iSupport1 = nullptr, KORGeometry* iSupport2 = nullptr)
  {
    const KORFilletSets sets(iRows);
    long orientation = 0;
    return Factory()->CreateFilletSurface(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3, 6, 9, 1,
                                          iSpine, iRadiusLaw, iMappingLaw, iSupport1, iSupport2, 1, -1, nullptr,
                                          nullptr, orientation);
  }
  KORFilletSurface* TriTangent(const KORGenericFilletRows& iRows, short iConfiguration, KORGeometry* iSupport3)
  {
    const KORFilletSets sets(iRows, 1);
    long orientation = 0;
    return Factory()->CreateTriTangentFilletSurface(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3,
                                                    6, 9, iConfiguration, nullptr, nullptr, iSupport3, 1, 1, -1,
                                                    nullptr, nullptr, nullptr, orientation);
  }
  // A radius law and a mapping law over [0, 1.5].
  std::pair<KORLaw*, KORLaw*> Laws() const
  {
    return {Factory()->CreateLinearLaw(0.0, 1.0, 1.5, 1.3), Factory()->CreateLinearLaw(0.0, 0.0, 1.5, 1.0)};
  }
  KORRootContainerTOV* ReadAll() { return RoundTrip(_root); }
  template <class Itf>
  static Itf* Found(KORRootContainerTOV* iRoot, const KORBaseUnknown* iOriginal)
  {
    return dynamic_cast<Itf*>(iRoot->GetImplicitContainer()->GetFactory()->FindObjectFromTag(
      KORTOVObject::GetImpl(iOriginal)->GetPersistentTag()));
  }
  static KORFilletSurfaceTOV* Impl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORFilletSurfaceTOV>(iSurface);
  }
  static KORSurParam Middle(const KORSurface* iSurface)
  {
    KORSurLimits limits;
    iSurface->GetLimits(limits);
    double u = 0.0;
    double v = 0.0;
    limits.GetMiddle(u, v);
    KORSurParam param;
    iSurface->CreateParam(u, v, param);
    return param;
  }
  // Points over a grid of the current limits.
  static std::vector<KORMathPoint> Grid(const KORSurface* iSurface)
  {
    KORSurParam start;
    KORSurParam end;
    iSurface->GetStartLimit(start);
    iSurface->GetEndLimit(end);
    std::vector<KORMathPoint> points;
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
        points.push_back(
          KORSurfacePointAt(iSurface, start.GetParamU() + 0.25 * i * (end.GetParamU() - start.GetParamU()),
                            start.GetParamV() + 0.25 * j * (end.GetParamV() - start.GetParamV())));
    return points;
  }
  static void ExpectSameGrid(const KORSurface* iActual, const KORSurface* iExpected, double iTolerance)
  {
    const std::vector<KORMathPoint> points = Grid(iActual);
    const std::vector<KORMathPoint> expected = Grid(iExpected);
    for (size_t k = 0; k < points.size(); ++k)
      KORExpectNearPoint(points[k], expected[k], iTolerance);
  }
  static KORMathPoint RowPoint(const KORGenericFilletRows& iRows, size_t iRow, int iOffset)
  {
    const auto& row = iRows.values[iRow];
    return KORMathPoint(row[iOffset], row[iOffset + 1], row[iOffset + 2]);
  }
  // Each contact of the rows inverts to a parameter of the fillet that gives it back.
  static void ExpectContactsOn(const KORSurface* iSurface, const KORGenericFilletRows& iRows, double iTolerance)
  {
    for (size_t k = 0; k < iRows.values.size(); ++k)
      for (int offset : {0, 3})
      {
        const KORMathPoint p = RowPoint(iRows, k, offset);
        KORSurParam param;
        iSurface->GetParam(p, param);
        KORMathPoint back;
        iSurface->EvalPoint(param, back);
        KORExpectNearPoint(back, p, iTolerance);
      }
  }
  static std::pair<KORMathPoint, KORMathPoint> Ends(const KORGeometry* iBorder) { return KORBorderEnds(iBorder); }
  static std::vector<KORMathPoint> AlongBorder(const KORGeometry* iBorder)
  {
    const auto* curve = dynamic_cast<const KORCurve*>(iBorder);
    std::vector<KORMathPoint> points;
    if (!curve)
      return points;
    KORCrvLimits limits;
    curve->GetLimits(limits);
    KORCrvParam low;
    KORCrvParam high;
    limits.GetExtremities(low, high);
    for (int k = 0; k <= 8; ++k)
      points.push_back(KOREvalAt(curve, low.GetParam() + k * (high.GetParam() - low.GetParam()) / 8.0).point);
    return points;
  }
};

KORPlane* FilletPlane(KORGeoFactory* iFactory, const KORMathPoint& iA, const KORMathPoint& iB, const KORMathPoint& iC)
{
  return iFactory->CreatePlane(iA, iB, iC);
}
} // namespace

TEST_F(KORFilletSurfaceTOVTest, ClosedFormSectionsGiveTheirSurfaceWithItsRadiusAndAxis)
{
  const struct
  {
    const char* name;
    KORGenericFilletRows rows;
    short configuration;
    long kind;
    short swapped;
    double radius;
    KORMathPoint origin;
    std::optional<KORMathVector> axis;
  } cases[] = {
    {"cylinder", KORGenericFilletCorner({0.0, 1.0, 2.0, 3.0}, 2.0), 1, 2, 0, 2.0, KORMathPoint(2, 0, 2),
     KORMathVector(0, 1, 0)},
    {"cylinder opening the other way", KORGenericFilletCorner({0.0, 1.5, 3.0}, 2.0, true), 1, 2, 1, 2.0,
     KORMathPoint(2, 0, 2), KORMathVector(0, 1, 0)},
    {"torus", KORFilletInsideWall(0.5 * KORPI), 1, 3, 0, 1.0, KORMathPoint(0, 0, 1), KORMathVector(0, 0, 1)},
    {"sphere, contact 2 at the pole", KORFilletAtPole(1.5, 0.5 * KORPI), 4, 4, 0, 1.5, KORMathPoint(0, 0, 0),
     KORMathVector(0, 0, 1)},
    {"sphere, contact 1 at the pole", KORFilletAtPole(1.5, 0.5 * KORPI, true), 2, 4, 1, 1.5, KORMathPoint(0, 0, 0),
     KORMathVector(0, 0, 1)},
    {"sphere, contacts on great circles", KORFilletOnGreatCircles(0.8, 1.0), 32, 4, 1, 1.0, KORMathPoint(0, 0, 0),
     std::nullopt},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const long before = ObjectCount();
    KORFilletSurface* fillet = Constant(c.rows, c.radius, c.configuration);
    ASSERT_NE(fillet, nullptr);
    EXPECT_EQ(ObjectCount(), before + 2);
    EXPECT_EQ(Impl(fillet)->GetType(), 241);
    EXPECT_EQ(Impl(fillet)->GetData().kind, c.kind);
    EXPECT_EQ(Impl(fillet)->GetData().bordersSwapped, c.swapped);
    EXPECT_EQ(Impl(fillet)->GetData().configuration, c.configuration);
    EXPECT_NEAR(fillet->GetRadiusAtPoint(Middle(fillet)), c.radius, 1e-12);
    const auto* elementary = dynamic_cast<const KORElementarySurface*>(fillet->GetGeometricRep());
    ASSERT_NE(elementary, nullptr);
    KORMathPoint origin;
    KORMathVector x;
    KORMathVector y;
    KORMathVector z;
    elementary->GetAxis(origin, x, y, z);
    KORExpectNearPoint(origin, c.origin, 1e-12);
    if (c.axis)
    {
      EXPECT_NEAR(std::fabs(z * *c.axis), 1.0, 1e-12);
    }
    ExpectContactsOn(fillet, c.rows, 1e-9);
  }
}

TEST_F(KORFilletSurfaceTOVTest, AVariableRadiusGivesTheGenericFilletOfItsSections)
{
  const KORGenericFilletRows rows = KORGenericFilletTwisted({0.0, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5});
  const auto [radiusLaw, mappingLaw] = Laws();
  KORLine* spine = Factory()->CreateLine(KORMathPoint(3, 0, 0), KORMathPoint(0, 3, 1));
  KORFilletSurface* fillet = Variable(rows, spine, radiusLaw, mappingLaw);
  ASSERT_NE(fillet, nullptr);
  EXPECT_EQ(Impl(fillet)->GetData().kind, 0);
  EXPECT_FALSE(fillet->HasAConstantRadius());
  ASSERT_TRUE(fillet->GetGeometricRep()->IsATypeOf(0x060F0004u));
  KORGenericFillet* direct = NewFillet(rows);
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(fillet->GetSurfaceOrientation(), direct->GetSurfaceOrientation());
  ExpectSameGrid(fillet, direct, 1e-12);
  // The ball's radius is 1 + 0.2 u along the sections.
  for (double u : {0.0, 0.6, 1.5})
    EXPECT_NEAR(fillet->GetRadiusAtPoint(Impl(fillet)->CreateParam(u, 0.0)), 1.0 + 0.2 * u, 1e-7);
}

namespace
{
// A ball whose radius grows linearly along the corner of two perpendicular planes of a tilted frame
// off the origin: centre O + r(u) (X + Z) + u Y, contacts O + r X + u Y and O + u Y + r Z, with
// r(u) = iR0 + iSlope u. Contacts and centres move linearly, the sections make a cone.
KORGenericFilletRows FilletConeRows(const std::vector<double>& iParameters, double iR0, double iSlope,
                                    const KORMathPoint& iOrigin, const KORMathVector iFrame[3])
{
  KORGenericFilletRows rows;
  const KORMathVector& x = iFrame[0];
  const KORMathVector& y = iFrame[1];
  const KORMathVector& z = iFrame[2];
  for (double u : iParameters)
  {
    const double r = iR0 + iSlope * u;
    const KORMathPoint p[3] = {iOrigin + r * x + u * y, iOrigin + u * y + r * z, iOrigin + r * (x + z) + u * y};
    const KORMathVector d[3] = {iSlope * x + y, y + iSlope * z, iSlope * (x + z) + y};
    std::array<double, 10> value{};
    std::array<double, 10> first{};
    for (int k = 0; k < 3; ++k)
    {
      const double coordinates[3] = {p[k].GetX(), p[k].GetY(), p[k].GetZ()};
      const double derivatives[3] = {d[k].GetX(), d[k].GetY(), d[k].GetZ()};
      for (int j = 0; j < 3; ++j)
      {
        value[3 * k + j] = coordinates[j];
        first[3 * k + j] = derivatives[j];
      }
    }
    value[9] = KORPI / 2.0;
    rows.Add(u, value, first, {});
  }
  return rows;
}
} // namespace

TEST_F(KORFilletSurfaceTOVTest, AConeOfLinearSectionsIsNoCylinderAndItsPointsStayAtTheirSectionsRadius)
{
  const double tilt = 0.4;
  const KORMathVector frame[3] = {KORMathVector(std::cos(tilt), 0.0, -std::sin(tilt)), KORMathVector(0.0, 1.0, 0.0),
                                  KORMathVector(std::sin(tilt), 0.0, std::cos(tilt))};
  const KORMathPoint origin(1.5, -2.0, 0.7);
  const struct
  {
    double r0;
    double slope;
    long kind;
  } cases[] = {{1.0, 0.125, 0}, {1.5, -0.125, 0}, {1.0, 0.0, 2}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.slope);
    const KORGenericFilletRows rows = FilletConeRows({0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}, c.r0, c.slope,
                                                     origin, frame);
    const auto [radiusLaw, mappingLaw] = Laws();
    KORLine* spine = Factory()->CreateLine(origin, origin + 8.0 * frame[1]);
    KORFilletSurface* fillet = Variable(rows, spine, radiusLaw, mappingLaw);
    ASSERT_NE(fillet, nullptr);
    EXPECT_EQ(Impl(fillet)->GetData().kind, c.kind);
    KORSurParam start;
    KORSurParam end;
    fillet->GetStartLimit(start);
    fillet->GetEndLimit(end);
    double worst = 0.0;
    for (int i = 0; i <= 40; ++i)
      for (int j = 0; j <= 10; ++j)
      {
        const KORMathPoint p =
          KORSurfacePointAt(fillet, start.GetParamU() + i * (end.GetParamU() - start.GetParamU()) / 40.0,
                            start.GetParamV() + j * (end.GetParamV() - start.GetParamV()) / 10.0);
        const double u = (p - origin) * frame[1];
        const double r = c.r0 + c.slope * u;
        const KORMathPoint centre = origin + r * (frame[0] + frame[2]) + u * frame[1];
        worst = std::max(worst, std::fabs(p.DistanceTo(centre) - r));
        // The sides of the fillet run on the floor and on the wall: a cylinder turns along u.
        if (c.kind == 2 ? i == 0 || i == 40 : j == 0 || j == 10)
          worst = std::max(worst, std::min(std::fabs((p - origin) * frame[2]), std::fabs((p - origin) * frame[0])));
      }
    EXPECT_LT(worst, 1e-6);
  }
}

TEST_F(KORFilletSurfaceTOVTest, EverySettingWritesOneTraceLine)
{
  std::ostringstream trace;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&trace);
  KORFilletSurface* fillet = Constant(KORGenericFilletCorner({0.0, 1.0}, 1.0), 1.0, 7);
  KORFilletSurface* triTangent = TriTangent(KORGenericFilletCorner({0.0, 1.0}, 1.0), 1, nullptr);
  KORTOVOutput::_std_out.SetStream(previous);
  ASSERT_NE(fillet, nullptr);
  ASSERT_NE(triTangent, nullptr);
  EXPECT_EQ(trace.str(), "FilletSurface ... iconfiguration = 7\n");
}

TEST_F(KORFilletSurfaceTOVTest, SectionsThatCannotBeReadAreRefusedBeforeAnyIsRead)
{
  const KORFilletSets sets(KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.0));
  const KORFilletSets one(KORGenericFilletCorner({0.0}, 1.0));
  const KORFilletSets two(KORGenericFilletCorner({0.0, 1.0}, 1.0));
  const long before = ObjectCount();
  long orientation = 0;
  const struct
  {
    const char* name;
    const KORMathSetOfPointsND* parameters;
    const KORMathSetOfPointsND* first;
    long index1;
    long index4;
    bool triTangent;
  } cases[] = {
    {"no parameters", nullptr, &sets.first, 0, 9, false},
    {"one section", &one.parameters, &one.first, 0, 9, false},
    {"unequal counts", &sets.parameters, &two.first, 0, 9, false},
    {"index past the dimension", &sets.parameters, &sets.first, 8, 9, false},
    {"negative index", &sets.parameters, &sets.first, -1, 9, false},
    {"tri-tangent component past the dimension", &sets.parameters, &sets.first, 0, 9, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORMathSetOfPointsND* values = c.parameters == &one.parameters ? &one.values : &sets.values;
    const KORMathSetOfPointsND* second = c.parameters == &one.parameters ? &one.second : &sets.second;
    const KORRaised raised = KORRaisedBy([&] {
      if (c.triTangent)
        Factory()->CreateTriTangentFilletSurface(c.parameters, values, c.first, second, c.index1, 3, 6, c.index4, 1,
                                                 nullptr, nullptr, nullptr, 1, 1, 1, nullptr, nullptr, nullptr,
                                                 orientation);
      else
        Factory()->CreateFilletSurface(c.parameters, values, c.first, second, c.index1, 3, 6, c.index4, 1, 1.0,
                                       nullptr, nullptr, 1, 1, nullptr, nullptr, orientation);
    });
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, "SetOfPointsND NumberOfPoints");
    EXPECT_EQ(ObjectCount(), before);
  }
}

TEST_F(KORFilletSurfaceTOVTest, ToolDataAndSupportsAnswerForTheirKindOnly)
{
  KORPlane* floor = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  KORFilletSurface* fillet = Constant(KORGenericFilletCorner({0.0, 2.0}, 1.5), 1.5, 1, floor, wall);
  ASSERT_NE(fillet, nullptr);
  EXPECT_TRUE(fillet->HasAConstantRadius());
  double radius = 0.0;
  fillet->GetConstantFilletData(radius);
  EXPECT_EQ(radius, 1.5);
  KORCurve* spine = nullptr;
  KORLaw* law1 = nullptr;
  KORLaw* law2 = nullptr;
  const KORRaised wrongKind = KORRaisedBy([&] { fillet->GetVariableFilletData(spine, law1, law2); });
  EXPECT_EQ(wrongKind.id, 0x20008u);
  EXPECT_EQ(wrongKind.text, "KORFilletSurfaceTOV::GetVariableFilletData");
  long count = 0;
  fillet->GetNumberOfSupports(count);
  EXPECT_EQ(count, 2);
  KORGeometry* support = nullptr;
  int sense = 0;
  fillet->GetSupport(0, support, sense);
  EXPECT_EQ(support, floor);
  EXPECT_EQ(sense, 1);
  KORSurface* surface = nullptr;
  fillet->GetSurface(1, surface, sense);
  EXPECT_EQ(surface, wall);
  EXPECT_EQ(sense, -1);
  fillet->GetSupport(2, support, sense);
  EXPECT_EQ(support, nullptr);
  EXPECT_EQ(KORRaisedBy([&] { fillet->GetSupport(3, support, sense); }).text, "KORFilletSurfaceTOV::GetSupport");
  KORGeometry* contact = floor;
  EXPECT_EQ(KORRaisedBy([&] { fillet->GetContact(-1, contact); }).id, 0x20008u);

  // Variable data replaces the constant one, holding the spine and the laws until replaced again.
  KORLine* line = Factory()->CreateLine(KORMathPoint(1.5, 0, 1.5), KORMathPoint(1.5, 2, 1.5));
  const auto [radiusLaw, mappingLaw] = Laws();
  KORFilletSurfaceTOV* impl = Impl(fillet);
  const KORTOVObject* lawImpl = KORTOVObject::GetImpl(radiusLaw);
  const KORTOVObject* lineImpl = KORTOVObject::GetImpl(line);
  const unsigned long lawUses = lawImpl->GetUseCount();
  const unsigned long lineUses = lineImpl->GetUseCount();
  impl->SetVariableFilletData(line, radiusLaw, mappingLaw);
  EXPECT_FALSE(fillet->HasAConstantRadius());
  EXPECT_EQ(lawImpl->GetUseCount(), lawUses + 1);
  EXPECT_EQ(lineImpl->GetUseCount(), lineUses + 1);
  fillet->GetVariableFilletData(spine, law1, law2);
  EXPECT_EQ(spine, line);
  EXPECT_EQ(law1, radiusLaw);
  EXPECT_EQ(law2, mappingLaw);
  EXPECT_EQ(KORRaisedBy([&] { fillet->GetConstantFilletData(radius); }).text,
            "KORFilletSurfaceTOV::GetConstantFilletData");
  impl->SetConstantFilletData(2.0);
  EXPECT_EQ(lawImpl->GetUseCount(), lawUses);
  EXPECT_EQ(lineImpl->GetUseCount(), lineUses);
}

TEST_F(KORFilletSurfaceTOVTest, ATriTangentFilletRunsOnPastItsSectionsTowardsItsThirdSupport)
{
  KORPlane* third = FilletPlane(Factory(), KORMathPoint(0, 0, 2), KORMathPoint(1, 0, 2), KORMathPoint(0, 1, 2));
  const struct
  {
    const char* name;
    KORGenericFilletRows rows;
    short configuration;
    long kind;
    bool alongU;
  } cases[] = {
    {"cylinder", KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.0), 1, 2, true},
    {"sphere", KORFilletAtPole(1.0, 0.5 * KORPI, true), 64, 4, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORFilletSurface* fillet = TriTangent(c.rows, c.configuration, third);
    ASSERT_NE(fillet, nullptr);
    EXPECT_EQ(Impl(fillet)->GetData().kind, c.kind);
    long count = 0;
    fillet->GetNumberOfSupports(count);
    EXPECT_EQ(count, 3);
    KORGeometry* support = nullptr;
    int sense = 0;
    fillet->GetSupport(2, support, sense);
    EXPECT_EQ(support, third);
    EXPECT_EQ(sense, -1);
    // Twice the range of the surface that the same sections give to a two-support fillet.
    KORFilletSurface* plain = Constant(c.rows, 1.0, c.configuration == 64 ? 2 : 1);
    KORSurLimits extended;
    KORSurLimits original;
    fillet->GetLimits(extended);
    plain->GetLimits(original);
    double e[4];
    double o[4];
    extended.GetExtremities(e[0], e[1], e[2], e[3]);
    original.GetExtremities(o[0], o[1], o[2], o[3]);
    const int along = c.alongU ? 0 : 1;
    EXPECT_NEAR(e[along + 2] - e[along], 2.0 * (o[along + 2] - o[along]), 1e-12);
    EXPECT_NEAR(e[1 - along + 2] - e[1 - along], o[1 - along + 2] - o[1 - along], 1e-12);
  }
  // The borders across a sphere at the pole run on past the moving contact by their own length: from
  // the pole through the equator down to the other pole.
  KORFilletSurface* sphere = TriTangent(KORFilletAtPole(1.0, 0.5 * KORPI, true), 64, third);
  ASSERT_NE(sphere, nullptr);
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  sphere->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2], borders[3], nullptr, nullptr, nullptr,
                        nullptr, 0);
  for (KORGeometry* across : {borders[2], borders[3]})
  {
    const auto [start, end] = Ends(across);
    KORExpectNearPoint(start, KORMathPoint(0, 0, 1), 1e-12);
    KORExpectNearPoint(end, KORMathPoint(0, 0, -1), 1e-12);
  }
  EXPECT_NE(dynamic_cast<KORPoint*>(borders[0]), nullptr);
  EXPECT_NE(dynamic_cast<KORPoint*>(borders[1]), nullptr);
}

TEST_F(KORFilletSurfaceTOVTest, QueriesAnswerForTheRepresentation)
{
  KORFilletSurface* cylinder = Constant(KORGenericFilletCorner({0.0, 1.0, 3.0}, 2.0), 2.0);
  KORFilletSurface* torus = Constant(KORFilletInsideWall(0.5 * KORPI), 1.0);
  const KORGenericFilletRows twisted = KORGenericFilletTwisted({0.0, 0.5, 1.0, 1.5});
  const auto [radiusLaw, mappingLaw] = Laws();
  KORFilletSurface* generic = Variable(twisted, nullptr, radiusLaw, mappingLaw);
  ASSERT_NE(cylinder, nullptr);
  ASSERT_NE(torus, nullptr);
  ASSERT_NE(generic, nullptr);

  // The torus normal points away from the ball centre: (X ^ Y) . Z > 0 for the frame found.
  EXPECT_EQ(torus->GetSurfaceOrientation(), -1);
  const KORSurParam onTorus = Middle(torus);
  KORMathPoint p;
  torus->EvalPoint(onTorus, p);
  KORMathDirection direction;
  torus->EvalNormal(onTorus, direction);
  const KORMathVector normal(direction);
  const KORMathPoint centre(3.0 * p.GetX() / std::hypot(p.GetX(), p.GetY()),
                            3.0 * p.GetY() / std::hypot(p.GetX(), p.GetY()), 1.0);
  EXPECT_LT(normal * (centre - p), 0.0);

  // The axis and both contacts at each end of the cylinder, contact 1 first.
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> points(cylinder->GetCreationPoints());
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->GetDimension(), 9);
  ASSERT_EQ(points->GetNumberOfPoints(), 2);
  for (long k = 0; k < 2; ++k)
  {
    const double y = 3.0 * k;
    const double expected[9] = {2, y, 2, 2, y, 0, 0, y, 2};
    for (int i = 0; i < 9; ++i)
    {
      EXPECT_NEAR(points->GetPoint(k)[i], expected[i], 1e-12) << k << " " << i;
      EXPECT_NEAR(points->GetVector(k)[i], i % 3 == 1 ? 1.0 : 0.0, 1e-12);
    }
  }
  EXPECT_EQ(torus->GetCreationPoints(), nullptr);

  // Sections are inserted into a generic fillet only.
  const std::array<double, 10> row = twisted.values[1];
  const std::array<double, 10> d1 = twisted.first[1];
  const std::array<double, 10> d2 = twisted.second[1];
  EXPECT_EQ(cylinder->AddOnePoint(1, 0.5, row.data(), d1.data(), d2.data(), 0, 3, 6, 9), 0);
  const KORGenericFilletRows fine = KORGenericFilletTwisted({0.25});
  EXPECT_EQ(generic->AddOnePoint(1, 0.25, fine.values[0].data(), fine.first[0].data(), fine.second[0].data(), 0, 3,
                                 6, 9),
            1);
  const KORMathPoint inserted = RowPoint(fine, 0, 0);
  KORExpectNearPoint(KORSurfacePointAt(generic, 0.25, 0.0), inserted, 1e-12);

  // A constant radius offsets as the represented surface does; a variable one gives a procedural offset.
  KORSurLimits limits;
  cylinder->GetLimits(limits);
  KORMathTransformation2D* map = nullptr;
  KORSurface* offset = Impl(cylinder)->CreateOffset(Factory(), 0.5, limits, map);
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(offset)->GetType(), 201);
  generic->GetLimits(limits);
  offset = Impl(generic)->CreateOffset(Factory(), 0.5, limits, map);
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(offset)->GetType(), 215);
  EXPECT_EQ(map, nullptr);
}

TEST_F(KORFilletSurfaceTOVTest, BordersLieOnTheContactsWithinTheResolution)
{
  const double resolution = Impl(Constant(KORGenericFilletCorner({0.0, 1.0}, 1.0), 1.0))->GetResolution();
  const struct
  {
    const char* name;
    KORGenericFilletRows rows;
    short configuration;
    // Where border 1 and 2 lie: 0 contact 1, 3 contact 2.
    int first;
    int second;
  } cases[] = {
    {"cylinder", KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.5), 1, 0, 3},
    {"swapped cylinder", KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.5, true), 1, 0, 3},
    {"torus", KORFilletInsideWall(0.5 * KORPI), 1, 0, 3},
    {"torus, contacts exchanged", KORFilletInsideWall(0.5 * KORPI), 1, 3, 0},
    {"sphere, contact 2 at the pole", KORFilletAtPole(1.5, 0.5 * KORPI), 4, 0, 3},
    {"sphere, contact 1 at the pole", KORFilletAtPole(1.5, 0.5 * KORPI, true), 2, 0, 3},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORGenericFilletRows rows = c.rows;
    if (c.first == 3)
      for (auto* values : {&rows.values, &rows.first, &rows.second})
        for (auto& row : *values)
          for (int i = 0; i < 3; ++i)
            std::swap(row[i], row[3 + i]);
    KORFilletSurface* fillet = Constant(rows, 1.5, c.configuration);
    ASSERT_NE(fillet, nullptr);
    KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
    fillet->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2], borders[3], nullptr, nullptr, nullptr,
                          nullptr, 0);
    const size_t last = rows.values.size() - 1;
    const std::pair<KORMathPoint, KORMathPoint> expected[4] = {
      {RowPoint(rows, 0, 0), RowPoint(rows, last, 0)},
      {RowPoint(rows, 0, 3), RowPoint(rows, last, 3)},
      {RowPoint(rows, 0, 0), RowPoint(rows, 0, 3)},
      {RowPoint(rows, last, 0), RowPoint(rows, last, 3)},
    };
    for (int k = 0; k < 4; ++k)
    {
      ASSERT_NE(borders[k], nullptr) << k;
      const auto [start, end] = Ends(borders[k]);
      KORExpectNearPoint(start, expected[k].first, resolution);
      KORExpectNearPoint(end, expected[k].second, resolution);
    }
    // Along the contact, at the ball radius from its centres.
    for (const KORMathPoint& point : AlongBorder(borders[0]))
    {
      KORSurParam param;
      fillet->GetParam(point, param);
      KORMathPoint back;
      fillet->EvalPoint(param, back);
      KORExpectNearPoint(back, point, resolution);
    }
  }
}

TEST_F(KORFilletSurfaceTOVTest, GreatCircleBordersFollowTheirContactsPlanes)
{
  const double b = 0.8;
  const KORGenericFilletRows rows = KORFilletOnGreatCircles(b, 1.0);
  KORFilletSurface* fillet = Constant(rows, 1.0, 32);
  ASSERT_NE(fillet, nullptr);
  ASSERT_EQ(Impl(fillet)->GetData().kind, 4);
  const long before = ObjectCount();
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  fillet->CreateBorders(Factory(), 7, borders[0], borders[1], borders[2], borders[3], nullptr, nullptr, nullptr,
                        nullptr, 0);
  // The copy of contact 2 was made for border 3 and taken back: border 4 was not asked for.
  EXPECT_EQ(ObjectCount(), before + 3);
  EXPECT_EQ(borders[3], nullptr);
  const KORMathVector planes[2] = {KORMathVector(0, 0, 1), KORMathVector(-std::sin(b), 0, std::cos(b))};
  for (int k = 0; k < 2; ++k)
  {
    const std::vector<KORMathPoint> points = AlongBorder(borders[k]);
    ASSERT_FALSE(points.empty());
    for (const KORMathPoint& point : points)
    {
      EXPECT_NEAR(KORMathVector(point.GetX(), point.GetY(), point.GetZ()) * planes[k], 0.0, 1e-9) << k;
      EXPECT_NEAR(std::hypot(point.GetX(), point.GetY(), point.GetZ()), 1.0, 1e-12);
    }
  }
  const auto [start1, end1] = Ends(borders[0]);
  KORExpectNearPoint(start1, RowPoint(rows, 0, 0), 1e-9);
  KORExpectNearPoint(end1, RowPoint(rows, rows.values.size() - 1, 0), 1e-9);
  const auto [start3, end3] = Ends(borders[2]);
  KORExpectNearPoint(start3, RowPoint(rows, 0, 0), 1e-9);
  KORExpectNearPoint(end3, RowPoint(rows, 0, 3), 1e-9);
}

TEST_F(KORFilletSurfaceTOVTest, BorderPositionsAreTakenOnTheContactCurve)
{
  KORLine* onFloor = Factory()->CreateLine(KORMathPoint(1.5, 0, 0), KORMathPoint(1.5, 2, 0));
  KORLine* onWall = Factory()->CreateLine(KORMathPoint(0, 0, 1.5), KORMathPoint(0, 2, 1.5));
  const KORGenericFilletRows corner = KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.5);
  KORFilletSurface* fillet = Constant(corner, 1.5, 1, nullptr, nullptr, onFloor, onWall);
  KORFilletSurface* generic = Variable(KORGenericFilletTwisted({0.0, 0.5, 1.0, 1.5}), nullptr, nullptr, nullptr);
  ASSERT_NE(fillet, nullptr);
  ASSERT_NE(generic, nullptr);
  auto onLine = [](const KORLine* iLine, double iY) {
    KORCrvParam param;
    iLine->GetParam(KORMathPoint(1.5, iY, 0.0), param);
    return param;
  };
  const KORCrvParam s1 = onLine(onFloor, 0.25);
  const KORCrvParam e1 = onLine(onFloor, 1.75);
  const KORCrvParam s2 = onLine(onFloor, 0.5);
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  fillet->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2], borders[3], &s1, &e1, &s2, nullptr, 0);
  const auto [start1, end1] = Ends(borders[0]);
  KORExpectNearPoint(start1, KORMathPoint(1.5, 0.25, 0.0), 1e-9);
  KORExpectNearPoint(end1, KORMathPoint(1.5, 1.75, 0.0), 1e-9);
  const auto [start3, end3] = Ends(borders[2]);
  KORExpectNearPoint(start3, KORMathPoint(1.5, 0.5, 0.0), 1e-9);
  KORExpectNearPoint(end3, KORMathPoint(0.0, 0.5, 1.5), 1e-9);

  // Only the asked borders are made; on a generic fillet the parameters are its own.
  KORGeometry* ends[4] = {nullptr, nullptr, nullptr, nullptr};
  const long before = ObjectCount();
  generic->CreateBorders(Factory(), 12, ends[0], ends[1], ends[2], ends[3], nullptr, nullptr, nullptr, nullptr, 1);
  EXPECT_EQ(ObjectCount(), before + 2);
  EXPECT_EQ(ends[0], nullptr);
  EXPECT_EQ(ends[1], nullptr);
  const KORRaised raised = KORRaisedBy([&] {
    fillet->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2], borders[3], &s1, nullptr, nullptr,
                          nullptr, 2);
  });
  EXPECT_EQ(raised.id, 0x20006u);
  EXPECT_EQ(raised.text, "iContact");
}

TEST_F(KORFilletSurfaceTOVTest, ARecordOfEachRepresentationAndToolReadsBackEqual)
{
  KORPlane* floor = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  KORLine* contact = Factory()->CreateLine(KORMathPoint(1.5, 0, 0), KORMathPoint(1.5, 2, 0));
  KORLine* spine = Factory()->CreateLine(KORMathPoint(3, 0, 0), KORMathPoint(0, 3, 1));
  const auto [radiusLaw, mappingLaw] = Laws();
  const std::vector<KORFilletSurface*> fillets = {
    Constant(KORGenericFilletCorner({0.0, 2.0}, 1.5, true), 1.5, 5, floor, wall, contact, nullptr),
    Constant(KORFilletInsideWall(0.5 * KORPI), 1.0, 1, floor, wall),
    Constant(KORFilletAtPole(1.5, 0.5 * KORPI), 1.5, 4, floor, wall),
    Variable(KORGenericFilletTwisted({0.0, 0.5, 1.0, 1.5}), spine, radiusLaw, mappingLaw, floor, wall),
    TriTangent(KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.0), 1, floor),
  };
  for (KORFilletSurface* fillet : fillets)
    ASSERT_NE(fillet, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(fillets[0]).rfind(" FilletSurface of Type =  Cylinder \n BordersWithSupportsSwapped : 1\n"
                                               " Refers to Surface KORCylinderTOV ",
                                               0),
            0u);

  KORRootContainerTOV* copy = ReadAll();
  ASSERT_NE(copy, nullptr);
  for (KORFilletSurface* original : fillets)
  {
    auto* back = Found<KORFilletSurface>(copy, original);
    ASSERT_NE(back, nullptr);
    SCOPED_TRACE(KORSurfaceDumpOf(original));
    EXPECT_EQ(KORSurfaceDumpOf(back), KORSurfaceDumpOf(original));
    const KORFilletSurfaceTOVData& data = Impl(back)->GetData();
    const KORFilletSurfaceTOVData& expected = Impl(original)->GetData();
    EXPECT_EQ(data.kind, expected.kind);
    EXPECT_EQ(data.bordersSwapped, expected.bordersSwapped);
    EXPECT_EQ(data.configuration, expected.configuration);
    EXPECT_EQ(data.orientation1, expected.orientation1);
    EXPECT_EQ(data.orientation3, expected.orientation3);
    EXPECT_EQ(back->HasAConstantRadius(), original->HasAConstantRadius());
    ExpectSameGrid(back, original, 1e-14);
  }
  // A sphere read back knows its surface, not its contacts in its parameter plane: no borders.
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  const KORRaised noBorders = KORRaisedBy([&] {
    Found<KORFilletSurface>(copy, fillets[2])->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2],
                                                             borders[3], nullptr, nullptr, nullptr, nullptr, 0);
  });
  EXPECT_EQ(noBorders.id, 0x20008u);
  EXPECT_EQ(noBorders.text, "KORFilletSurfaceTOV::CreateBorders");
  KORCurve* spineBack = nullptr;
  KORLaw* lawsBack[2] = {nullptr, nullptr};
  Found<KORFilletSurface>(copy, fillets[3])->GetVariableFilletData(spineBack, lawsBack[0], lawsBack[1]);
  ASSERT_NE(spineBack, nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(spineBack)->GetPersistentTag(), spine->GetPersistentTag());
  const KORLaw* laws[2] = {radiusLaw, mappingLaw};
  for (int k = 0; k < 2; ++k)
  {
    ASSERT_NE(lawsBack[k], nullptr);
    EXPECT_EQ(lawsBack[k]->GetPersistentTag(), laws[k]->GetPersistentTag());
    EXPECT_EQ(lawsBack[k]->Eval(0.7), laws[k]->Eval(0.7));
    EXPECT_EQ(KORTOVObject::GetImpl(lawsBack[k])->GetUseCount(), 1u);
  }
}

TEST_F(KORFilletSurfaceTOVTest, RecordsThatAWriterCannotHaveWrittenAreRefused)
{
  const auto [radiusLaw, mappingLaw] = Laws();
  KORFilletSurface* constant = Constant(KORGenericFilletCorner({0.0, 2.0}, 1.5), 1.5, 5);
  KORFilletSurface* variable = Variable(KORGenericFilletTwisted({0.0, 0.5, 1.0, 1.5}), nullptr, radiusLaw, mappingLaw);
  ASSERT_NE(constant, nullptr);
  ASSERT_NE(variable, nullptr);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  auto recordOf = [&](const KORFilletSurface* iFillet) {
    for (unsigned long record : layout.records)
      if (KORTOVReadU32(bytes, record) == iFillet->GetPersistentTag())
        return static_cast<size_t>(record);
    ADD_FAILURE() << "no record";
    return size_t{0};
  };
  // Data of a record: after the header (21 bytes), the link count and the links (4 bytes each).
  const size_t constantData = recordOf(constant) + 21 + 4 + 5 * 4;
  const size_t variableData = recordOf(variable) + 21 + 4 + 8 * 4;

  // A record that ends after the swapped flag is one written before the configuration: it reads 1.
  {
    KORTOVBytes cut = bytes;
    const size_t record = recordOf(constant);
    const uint32_t length = KORTOVReadU32(cut, record + 12);
    const auto end = static_cast<long>(record + 21 + length);
    cut.erase(cut.begin() + end - 2, cut.begin() + end);
    KORTOVPatchU32(cut, record + 12, length - 2);
    KORTOVPatchU32(cut, layout.container + 8, KORTOVReadU32(cut, layout.container + 8) - 2);
    KORRootContainerTOV* copy = OtherRoot();
    ASSERT_EQ(KORTOVReadError(copy, cut), 0u);
    auto* back = Found<KORFilletSurface>(copy, constant);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Impl(back)->GetData().configuration, 1);
  }
  // A representation code that Set never writes reads back as a circular sweep, which has no radius of
  // its own for a variable tool.
  {
    KORTOVBytes patched = bytes;
    patched[variableData] = 0;
    KORRootContainerTOV* copy = OtherRoot();
    ASSERT_EQ(KORTOVReadError(copy, patched), 0u);
    auto* back = Found<KORFilletSurface>(copy, variable);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Impl(back)->GetData().kind, 1);
    const KORRaised raised = KORRaisedBy([&] { back->GetRadiusAtPoint(Middle(back)); });
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, "KORFilletSurfaceTOV::GetRadiusAtPoint");
  }
  const double infinite = std::numeric_limits<double>::infinity();
  const struct
  {
    const char* name;
    size_t at;
    std::vector<unsigned char> value;
  } cases[] = {
    {"no links", recordOf(constant) + 21, {0, 0, 0, 0}},
    {"the links of another tool", constantData + 2, {2, 0}},
    {"a tool code no writer has", variableData + 2, {7, 0}},
    {"an infinite tool radius", constantData + 4,
     std::vector<unsigned char>(reinterpret_cast<const unsigned char*>(&infinite),
                                reinterpret_cast<const unsigned char*>(&infinite) + 8)},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTOVBytes spoiled = bytes;
    std::memcpy(&spoiled[c.at], c.value.data(), c.value.size());
    EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(OtherRoot(), spoiled); }).key, "GeoObIntInvalidParameterValue");
  }
}

TEST_F(KORFilletSurfaceTOVTest, CopiesAndMovesCarryTheToolAndScaleItsRadius)
{
  KORPlane* floor = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  const auto [radiusLaw, mappingLaw] = Laws();
  KORLine* spine = Factory()->CreateLine(KORMathPoint(3, 0, 0), KORMathPoint(0, 3, 1));
  KORFilletSurface* constant = Constant(KORGenericFilletCorner({0.0, 2.0}, 1.5), 1.5, 1, floor, wall);
  KORFilletSurface* variable =
    Variable(KORGenericFilletTwisted({0.0, 0.5, 1.0, 1.5}), spine, radiusLaw, mappingLaw, floor, wall);
  ASSERT_NE(constant, nullptr);
  ASSERT_NE(variable, nullptr);
  {
    KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(variable, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORFilletSurface*>(cloner.ReadImage(variable));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(Impl(copy)->GetRepresentedSurface(), Impl(variable)->GetRepresentedSurface());
    EXPECT_NE(Impl(copy)->GetData().support1, floor);
    KORCurve* copySpine = nullptr;
    KORLaw* copyLaws[2] = {nullptr, nullptr};
    copy->GetVariableFilletData(copySpine, copyLaws[0], copyLaws[1]);
    ASSERT_NE(copySpine, nullptr);
    EXPECT_NE(copySpine, spine);
    ASSERT_NE(copyLaws[0], nullptr);
    EXPECT_NE(copyLaws[0], radiusLaw);
    EXPECT_EQ(copyLaws[0]->Eval(0.5), radiusLaw->Eval(0.5));
    ExpectSameGrid(copy, variable, 1e-12);
  }
  // Scaling by 2 doubles the radius: the represented surface's, the tool's and the radius law's.
  const KORMathTransformation scale(KORMathPoint(0, 0, 0), 2.0);
  const double lawBefore = radiusLaw->Eval(0.5);
  const std::vector<KORMathPoint> before = Grid(constant);
  {
    KORTransfoManager manager(scale, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(constant, nullptr);
    manager.Add(variable, nullptr);
    manager.Run();
  }
  EXPECT_NEAR(constant->GetRadiusAtPoint(Middle(constant)), 3.0, 1e-12);
  double radius = 0.0;
  constant->GetConstantFilletData(radius);
  EXPECT_NEAR(radius, 3.0, 1e-12);
  EXPECT_NEAR(radiusLaw->Eval(0.5), 2.0 * lawBefore, 1e-12);
  const std::vector<KORMathPoint> after = Grid(constant);
  for (size_t k = 0; k < after.size(); ++k)
    KORExpectNearPoint(after[k], scale.Apply(before[k]), 1e-12);
  EXPECT_EQ(Impl(constant)->GetData().orientation1, 1);

  // A move that is no similitude is refused in place; a copy by it is a transformed surface.
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  {
    KORTransfoManager manager(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    EXPECT_EQ(KORRaisedBy([&] { Impl(constant)->Move3D(manager); }).text, "KORFilletSurfaceTOV::Move3D");
  }
  for (const auto& [transformation, type] :
       {std::pair<const KORMathTransformation*, int>{&scale, 241}, {&stretch, 246}})
  {
    KORTransfoManager manager(*transformation, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(constant, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORSurface*>(manager.ReadImage(constant));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), type);
    const std::vector<KORMathPoint> moved = Grid(image);
    for (size_t k = 0; k < moved.size(); ++k)
      KORExpectNearPoint(moved[k], transformation->Apply(after[k]), 1e-11);
    if (type == 241)
    {
      EXPECT_NEAR(dynamic_cast<KORFilletSurface*>(image)->GetRadiusAtPoint(Middle(image)), 6.0, 1e-12);
    }
  }
}

TEST_F(KORFilletSurfaceTOVTest, ConfusionWithAnotherFilletPairsItsInputsCrosswise)
{
  KORPlane* floor = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  KORPlane* floor2 = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall2 = FilletPlane(Factory(), KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  const KORGenericFilletRows rows = KORGenericFilletCorner({0.0, 2.0}, 1.5);
  KORFilletSurface* fillet = Constant(rows, 1.5, 1, floor, wall);
  KORFilletSurface* other = Constant(rows, 1.5, 1, wall2, floor2);
  ASSERT_NE(fillet, nullptr);
  ASSERT_NE(other, nullptr);
  const KORMathTransformation identity;
  {
    KORTransfoManager manager(identity, Factory(), KORTransfoManager::KORTransfoShareInvariant);
    manager.Add(fillet, other);
    EXPECT_TRUE(Impl(fillet)->IsDeepConfused(manager, other));
    EXPECT_EQ(manager.ReadImage(floor), floor2);
    EXPECT_EQ(manager.ReadImage(wall), wall2);
    EXPECT_EQ(manager.ReadImage(Impl(fillet)->GetRepresentedSurface()), Impl(other)->GetRepresentedSurface());
  }
  {
    // Against a surface that is no fillet, only the represented surfaces pair (here, none: it is its own).
    KORTransfoManager manager(identity, Factory(), KORTransfoManager::KORTransfoShareInvariant);
    KORSurface* represented = Impl(other)->GetRepresentedSurface();
    manager.Add(fillet, represented);
    EXPECT_TRUE(Impl(fillet)->IsDeepConfused(manager, represented));
    EXPECT_EQ(manager.ReadImage(floor), nullptr);
    EXPECT_FALSE(Impl(fillet)->IsDeepConfused(manager, floor));
  }
}
