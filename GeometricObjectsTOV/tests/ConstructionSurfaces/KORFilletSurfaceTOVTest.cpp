#include "Support/KORGenericFilletTestSupport.h"

#include "Support/KORCurveTestSupport.h"
#include "KORFilletSurface.h"
#include "KORFilletSurfaceTOV.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORMathConstants.h"
#include "KORPlane.h"
#include "Support/KORSurfaceTestSupport.h"
#include "KORTOVOutput.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class KORFilletSurfaceTOVTest : public KORGenericFilletTest
{
protected:
  // A constant-radius fillet of the rows (contact 1 at 0, contact 2 at 3, centre at 6, sector at 9).
  KORFilletSurface* Create(const KORGenericFilletRows& iRows, double iRadius, long& oOrientation,
                           KORGeometry* iSupport1 = nullptr, KORGeometry* iSupport2 = nullptr,
                           short iConfiguration = 1, long iIndex1 = 0)
  {
    const Sets sets = SetsOf(iRows);
    return Factory()->CreateFilletSurface(&sets.parameters, &sets.values, &sets.first, &sets.second, iIndex1, 3, 6, 9,
                                          iConfiguration, iRadius, iSupport1, iSupport2, 1, -1, nullptr, nullptr,
                                          oOrientation);
  }
  KORFilletSurface* ReadBack(const KORBaseUnknown* iOriginal, KORRootContainerTOV*& oCopy)
  {
    const KORTOVBytes bytes = KORTOVWriteRoot(_root);
    oCopy = OtherRoot();
    EXPECT_EQ(KORTOVReadError(oCopy, bytes), 0u);
    return dynamic_cast<KORFilletSurface*>(oCopy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(
      KORTOVObject::GetImpl(iOriginal)->GetPersistentTag()));
  }
  static KORFilletSurfaceTOV* FilletImpl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORFilletSurfaceTOV>(iSurface);
  }
  static KORMathPoint At(const KORSurface* iSurface, double iU, double iV)
  {
    KORSurParam param;
    iSurface->CreateParam(iU, iV, param);
    KORMathPoint point;
    iSurface->EvalPoint(param, point);
    return point;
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
        points.push_back(At(iSurface, start.GetParamU() + 0.25 * i * (end.GetParamU() - start.GetParamU()),
                            start.GetParamV() + 0.25 * j * (end.GetParamV() - start.GetParamV())));
    return points;
  }
  // Each contact and centre-to-contact midpoint of the rows inverts to a parameter giving it back.
  static void ExpectContactsOn(const KORSurface* iSurface, const KORGenericFilletRows& iRows, double iTolerance)
  {
    for (const auto& row : iRows.values)
      for (int offset : {0, 3})
      {
        const KORMathPoint p(row[offset], row[offset + 1], row[offset + 2]);
        KORSurParam param;
        iSurface->GetParam(p, param);
        KORMathPoint back;
        iSurface->EvalPoint(param, back);
        KORExpectNearPoint(back, p, iTolerance);
      }
  }
};
} // namespace

TEST_F(KORFilletSurfaceTOVTest, AConstantFilletInACornerIsTheQuarterCylinderAboutTheBallPath)
{
  const double radius = 2.0;
  for (bool swap : {false, true})
  {
    const KORGenericFilletRows rows = KORGenericFilletCorner({0.0, 1.0, 2.0, 3.0}, radius, swap);
    const long before = ObjectCount();
    long orientation = 0;
    KORFilletSurface* fillet = Create(rows, radius, orientation);
    ASSERT_NE(fillet, nullptr);
    EXPECT_EQ(ObjectCount(), before + 2);
    EXPECT_EQ(FilletImpl(fillet)->GetType(), 241);
    EXPECT_TRUE(fillet->IsATypeOf(0x06060004u));
    EXPECT_EQ(FilletImpl(fillet)->GetData().kind, 2);
    EXPECT_TRUE(fillet->GetGeometricRep()->IsATypeOf(0x06051005u));
    EXPECT_EQ(orientation, -1);
    EXPECT_EQ(fillet->GetSurfaceOrientation(), -1);
    // The opening from contact 1 to contact 2 is a quarter turn one way or three quarters the other.
    EXPECT_EQ(FilletImpl(fillet)->GetData().bordersSwapped, swap ? 1 : 0);
    EXPECT_EQ(FilletImpl(fillet)->GetData().firstParam, 0.0);
    EXPECT_EQ(FilletImpl(fillet)->GetData().lastParam, 3.0);
    EXPECT_EQ(FilletImpl(fillet)->GetRadius(), 0.0);
    // Every point lies at the radius from the ball's path (x = z = r), inside the corner and along it.
    for (const KORMathPoint& p : Grid(fillet))
    {
      EXPECT_NEAR(std::hypot(p.GetX() - radius, p.GetZ() - radius), radius, 1e-12);
      EXPECT_LE(p.GetX(), radius + 1e-12);
      EXPECT_LE(p.GetZ(), radius + 1e-12);
      EXPECT_GE(p.GetY(), -1e-12);
      EXPECT_LE(p.GetY(), 3.0 + 1e-12);
    }
    // The normal points along the radius.
    const KORMathPoint p = At(fillet, fillet->GetStartLimit().GetParamU(), fillet->GetStartLimit().GetParamV());
    const KORMathDirection normal = fillet->EvalNormal(fillet->GetStartLimit());
    const KORMathVector radial(p.GetX() - radius, 0.0, p.GetZ() - radius);
    EXPECT_NEAR(std::fabs(KORMathVector(normal) * radial), radius, 1e-12);
    ExpectContactsOn(fillet, rows, 1e-12);
  }
}

TEST_F(KORFilletSurfaceTOVTest, ACurvedFilletIsTheGenericFilletOfItsSections)
{
  const KORGenericFilletRows rows = KORGenericFilletTwisted({0.0, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5});
  long orientation = 0;
  KORFilletSurface* fillet = Create(rows, 1.0, orientation);
  ASSERT_NE(fillet, nullptr);
  EXPECT_EQ(FilletImpl(fillet)->GetData().kind, 0);
  EXPECT_EQ(FilletImpl(fillet)->GetData().bordersSwapped, 0);
  const KORSurface* represented = fillet->GetGeometricRep();
  ASSERT_TRUE(represented->IsATypeOf(0x060F0004u));
  KORGenericFillet* direct = NewFillet(rows);
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(orientation, direct->GetSurfaceOrientation());
  EXPECT_EQ(fillet->GetSurfaceOrientation(), direct->GetSurfaceOrientation());
  // The fillet evaluates as the generic fillet of the same sections.
  const std::vector<KORMathPoint> points = Grid(fillet);
  const std::vector<KORMathPoint> expected = Grid(direct);
  ASSERT_EQ(points.size(), expected.size());
  for (size_t k = 0; k < points.size(); ++k)
    KORExpectNearPoint(points[k], expected[k], 1e-12);
  // The corners are the contacts of the end sections: at u = 0 trace 1 is (4, 0, 0) and trace 2 lies
  // on the circle of radius 1 about the centre (3, 0, 0) at the sector angle 1 from it.
  KORSurParam start;
  KORSurParam end;
  fillet->GetStartLimit(start);
  fillet->GetEndLimit(end);
  const KORMathPoint a = At(fillet, start.GetParamU(), start.GetParamV());
  const KORMathPoint b = At(fillet, start.GetParamU(), end.GetParamV());
  const KORMathPoint trace1(4.0, 0.0, 0.0);
  const KORMathPoint trace2(3.0 + std::cos(1.0), 0.0, std::sin(1.0));
  const bool direct1 = (a - trace1).Norm() < 1e-9;
  KORExpectNearPoint(direct1 ? a : b, trace1, 1e-9);
  KORExpectNearPoint(direct1 ? b : a, trace2, 1e-9);
}

TEST_F(KORFilletSurfaceTOVTest, EverySettingWritesOneTraceLine)
{
  std::ostringstream trace;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&trace);
  long orientation = 0;
  KORFilletSurface* fillet = Create(KORGenericFilletCorner({0.0, 1.0}, 1.0), 1.0, orientation, nullptr, nullptr, 7);
  KORTOVOutput::_std_out.SetStream(previous);
  ASSERT_NE(fillet, nullptr);
  EXPECT_EQ(trace.str(), "FilletSurface ... iconfiguration = 7\n");
  EXPECT_EQ(FilletImpl(fillet)->GetData().configuration, 7);
}

TEST_F(KORFilletSurfaceTOVTest, BadSectionsAreRefusedAndLeaveNothing)
{
  const KORGenericFilletRows rows = KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.0);
  const Sets sets = SetsOf(rows);
  KORMathSetOfPointsND shortParams(1);
  shortParams.AddPoint(&rows.parameters[0]);
  const long before = ObjectCount();
  long orientation = 0;
  auto create = [&](const KORMathSetOfPointsND* iParams, long iIndex1) {
    Factory()->CreateFilletSurface(iParams, &sets.values, &sets.first, &sets.second, iIndex1, 3, 6, 9, 1, 1.0,
                                   nullptr, nullptr, 1, 1, nullptr, nullptr, orientation);
  };
  EXPECT_EQ(KORRaisedBy([&] { create(nullptr, 0); }).id, 0x20005u);
  EXPECT_EQ(KORRaisedBy([&] { create(&shortParams, 0); }).id, 0x20005u);
  EXPECT_EQ(KORRaisedBy([&] { create(&sets.parameters, 8); }).id, 0x20006u);
  EXPECT_EQ(KORRaisedBy([&] { create(&sets.parameters, -1); }).id, 0x20006u);
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORFilletSurfaceTOVTest, ToolDataAndSupportsAnswerForTheirKindOnly)
{
  KORPlane* floor = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  long orientation = 0;
  KORFilletSurface* fillet = Create(KORGenericFilletCorner({0.0, 2.0}, 1.5), 1.5, orientation, floor, wall);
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
  KORCrvLimits limits;
  KORLine* line = Factory()->CreateLine(KORMathPoint(1.5, 0, 1.5), KORMathPoint(1.5, 2, 1.5), limits);
  KORLinearLaw* radiusLaw = Factory()->CreateLinearLaw(0.0, 1.5, 2.0, 1.5);
  KORLinearLaw* mappingLaw = Factory()->CreateLinearLaw(0.0, 0.0, 2.0, 1.0);
  KORFilletSurfaceTOV* impl = FilletImpl(fillet);
  const KORTOVObject* lawImpl = KORTOVObject::GetImpl(radiusLaw);
  const unsigned long usesBefore = lawImpl->GetUseCount();
  impl->SetVariableFilletData(line, radiusLaw, mappingLaw);
  EXPECT_FALSE(fillet->HasAConstantRadius());
  EXPECT_EQ(lawImpl->GetUseCount(), usesBefore + 1);
  fillet->GetVariableFilletData(spine, law1, law2);
  EXPECT_EQ(spine, line);
  EXPECT_EQ(law1, radiusLaw);
  EXPECT_EQ(law2, mappingLaw);
  EXPECT_EQ(KORRaisedBy([&] { fillet->GetConstantFilletData(radius); }).text,
            "KORFilletSurfaceTOV::GetConstantFilletData");
  impl->SetTriTangentFilletData();
  EXPECT_EQ(lawImpl->GetUseCount(), usesBefore);
  fillet->GetNumberOfSupports(count);
  EXPECT_EQ(count, 3);
}

TEST_F(KORFilletSurfaceTOVTest, ARecordReadsBackWithItsToolAndSupports)
{
  KORPlane* floor = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  long orientation = 0;
  KORFilletSurface* constant = Create(KORGenericFilletCorner({0.0, 2.0}, 1.5, true), 1.5, orientation, floor, wall, 5);
  KORFilletSurface* variable =
    Create(KORGenericFilletTwisted({0.0, 0.5, 1.0, 1.5}), 1.0, orientation, floor, wall);
  ASSERT_NE(constant, nullptr);
  ASSERT_NE(variable, nullptr);
  KORCrvLimits limits;
  KORLine* line = Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(0, 2, 0), limits);
  KORLinearLaw* radiusLaw = Factory()->CreateLinearLaw(0.0, 1.0, 2.0, 1.4);
  KORLinearLaw* mappingLaw = Factory()->CreateLinearLaw(0.0, 0.0, 2.0, 1.0);
  FilletImpl(variable)->SetVariableFilletData(line, radiusLaw, mappingLaw);

  const std::string dump = KORSurfaceDumpOf(constant);
  for (const char* text : {" FilletSurface of Type =  Cylinder \n BordersWithSupportsSwapped : 1\n",
                           "  Configuration = 5\n", " ToolData if of Type :  ConstantFillet \n   Radius = 1.5\n"})
    EXPECT_NE(dump.find(text), std::string::npos) << text << "\n" << dump;

  for (KORFilletSurface* original : {constant, variable})
  {
    KORRootContainerTOV* copy = nullptr;
    KORFilletSurface* back = ReadBack(original, copy);
    ASSERT_NE(back, nullptr);
    if (original == constant)
    {
      EXPECT_EQ(KORSurfaceDumpOf(back), KORSurfaceDumpOf(original));
    }
    const KORFilletSurfaceTOVData& data = FilletImpl(back)->GetData();
    EXPECT_EQ(data.kind, FilletImpl(original)->GetData().kind);
    EXPECT_EQ(data.configuration, FilletImpl(original)->GetData().configuration);
    EXPECT_EQ(data.orientation1, 1);
    EXPECT_EQ(data.orientation2, -1);
    ASSERT_NE(data.support1, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(data.support1)->GetPersistentTag(), floor->GetPersistentTag());
    EXPECT_EQ(back->HasAConstantRadius(), original->HasAConstantRadius());
    const std::vector<KORMathPoint> points = Grid(back);
    const std::vector<KORMathPoint> expected = Grid(original);
    for (size_t k = 0; k < points.size(); ++k)
      KORExpectNearPoint(points[k], expected[k], 1e-12);
  }
  KORRootContainerTOV* copy = nullptr;
  KORFilletSurface* back = ReadBack(variable, copy);
  ASSERT_NE(back, nullptr);
  KORCurve* spine = nullptr;
  KORLaw* law1 = nullptr;
  KORLaw* law2 = nullptr;
  back->GetVariableFilletData(spine, law1, law2);
  ASSERT_NE(spine, nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(spine)->GetPersistentTag(), line->GetPersistentTag());

  // A record without links is refused.
  KORTOVBytes spoiled = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(spoiled);
  bool patched = false;
  for (unsigned long record : layout.records)
    if (!patched && KORTOVReadU32(spoiled, record) == constant->GetPersistentTag())
    {
      KORTOVPatchU32(spoiled, record + 21, 0);
      patched = true;
    }
  ASSERT_TRUE(patched);
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(OtherRoot(), spoiled); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORFilletSurfaceTOVTest, AFilletTurningInsideACylinderWallIsATorusAboutTheWallAxis)
{
  // A ball of radius 1 rolling a quarter turn in the corner of the floor z = 0 and the inside of the
  // wall of radius 4 about the z axis: its centre runs on the circle of radius 3 at height 1.
  const int count = 7;
  KORGenericFilletRows rows;
  for (int k = 0; k < count; ++k)
  {
    const double t = 0.5 * KORPI * k / (count - 1);
    const double c = std::cos(t);
    const double s = std::sin(t);
    rows.Add(t, {3 * c, 3 * s, 0.0, 4 * c, 4 * s, 1.0, 3 * c, 3 * s, 1.0, KORPI / 2.0},
             {-3 * s, 3 * c, 0.0, -4 * s, 4 * c, 0.0, -3 * s, 3 * c, 0.0, 0.0},
             {-3 * c, -3 * s, 0.0, -4 * c, -4 * s, 0.0, -3 * c, -3 * s, 0.0, 0.0});
  }
  long orientation = 0;
  KORFilletSurface* fillet = Create(rows, 1.0, orientation);
  ASSERT_NE(fillet, nullptr);
  EXPECT_EQ(FilletImpl(fillet)->GetData().kind, 3);
  EXPECT_TRUE(fillet->GetGeometricRep()->IsATypeOf(0x06054005u));
  EXPECT_EQ(orientation, -1);
  // Every point lies at 1 from the centre circle, inside the corner, over the quarter turn.
  for (const KORMathPoint& p : Grid(fillet))
  {
    const double rho = std::hypot(p.GetX(), p.GetY());
    EXPECT_NEAR(std::hypot(rho - 3.0, p.GetZ() - 1.0), 1.0, 1e-9);
    EXPECT_GE(rho, 3.0 - 1e-9);
    EXPECT_LE(p.GetZ(), 1.0 + 1e-9);
    EXPECT_GE(p.GetX(), -1e-9);
    EXPECT_GE(p.GetY(), -1e-9);
  }
  ExpectContactsOn(fillet, rows, 1e-9);
}
