#include "KORBlendSurfaceResult.h"
#include "KORCapturedOutput.h"
#include "KORCartesianPoint.h"
#include "KORChildProcess.h"
#include "KORConstantLaw.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORGeoOpInError.h"
#include "KORGeometricBlendSurfaceMk2.h"
#include "KORGeometricBlendTestScene.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace
{
struct GeoBlendOperator
{
  KORGeometricBlendSurface* blend;
  ~GeoBlendOperator() { Remove(blend); }
  KORGeometricBlendSurface* operator->() const { return blend; }
};

// Every point of a 20 x 20 grid is finite and within the corner's box.
void GeoBlendExpectSaneGrid(const KORGeoBlendCorner& iCorner, const KORSurface* iSurface)
{
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j)
    {
      const KORMathPoint p = KORGeoBlendAt(iSurface, i / 19.0, j / 19.0).point;
      ASSERT_TRUE(std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ())) << i << " " << j;
      const KORMathVector off = p - iCorner.origin;
      EXPECT_GT(off * iCorner.u, -1e-6);
      EXPECT_LT(off * iCorner.u, iCorner.length + 1e-6);
      EXPECT_GT(off * iCorner.v, -1e-6);
      EXPECT_LT(off * iCorner.v, iCorner.d + 1e-6);
      EXPECT_GT(off * iCorner.w, -1e-6);
      EXPECT_LT(off * iCorner.w, iCorner.h + 1e-6);
    }
}
} // namespace

// The borders lie on the supports' borders; with G1 and G2 the normals across both borders are the
// planes' within the angular resolution, and G2 also has zero normal curvature across them. The styling
// fillet meets its supports alike; with G2 on both sides its sections are the 7-pole fillet sections, not
// the blend's 6-pole ones.
TEST(KORGeometricBlendSurface, CornerBlendMeetsBothPlanesWithItsContinuity)
{
  struct Case
  {
    long continuity;
    bool tangent;
    bool flat;
    bool fillet;
    long poles;
  };
  const Case cases[] = {{0, false, false, false, 2}, {1, true, false, false, 4}, {2, true, true, false, 6},
                        {0, false, false, true, 2},  {1, true, false, true, 4},  {2, true, true, true, 7}};
  for (const Case c : cases)
  {
    SCOPED_TRACE(testing::Message() << "continuity " << c.continuity << (c.fillet ? " fillet" : " blend"));
    KORGeoBlendCorner corner;
    const double angular = corner.Factory()->GetResolution(KORResolutionC1);
    const double resolution = corner.Factory()->GetResolution(KORResolutionC0);
    GeoBlendOperator blend{corner.Blend(c.continuity, c.fillet)};
    {
      const KORCapturedOutput trace; // the fillet's section solves print their iterations
      blend->Run();
    }
    const std::vector<KORNurbsSurface*> surfaces = KORGeoBlendSurfaces(*blend.blend);
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(blend->GetNumberOfBlends(), 1);
    EXPECT_EQ(surfaces[0]->GetKnotVectorV()->GetNumberOfControlPoints(), c.poles);
    // The twist test passes on a sound corner: valid, not undecided (two poles across are not tested).
    EXPECT_EQ(blend->GetValidity(), c.poles > 2 ? 1 : -1);
    GeoBlendExpectSaneGrid(corner, surfaces[0]);
    double worstAngle = 0.0, worstFlat = 0.0, leastBent = 1e9;
    for (int k = 0; k < 50; ++k)
    {
      const double t = k / 49.0;
      const KORGeoBlendLocal onFloor = KORGeoBlendAt(surfaces[0], t, 0.0);
      const KORGeoBlendLocal onWall = KORGeoBlendAt(surfaces[0], t, 1.0);
      ASSERT_LT(corner.DistanceToBorder(1, onFloor.point), resolution) << t;
      ASSERT_LT(corner.DistanceToBorder(2, onWall.point), resolution) << t;
      if (!c.tangent)
        continue;
      worstAngle = std::max({worstAngle, KORGeoBlendLineAngle(onFloor.Normal(), corner.w),
                             KORGeoBlendLineAngle(onWall.Normal(), corner.v)});
      const double bent = std::min(std::fabs(onFloor.CrossCurvature()), std::fabs(onWall.CrossCurvature()));
      worstFlat = std::max(worstFlat, std::max(std::fabs(onFloor.CrossCurvature()), std::fabs(onWall.CrossCurvature())));
      leastBent = std::min(leastBent, bent);
    }
    if (c.tangent)
    {
      EXPECT_LT(worstAngle, angular);
    }
    if (c.flat)
    {
      EXPECT_LT(worstFlat, 1e-6);
    }
    else if (c.tangent)
    {
      EXPECT_GT(leastBent, 1e-3) << "G1 alone leaves the blend bent at its borders";
    }
  }
}

// Interpolation method 4 (read once per process, hence the child): quintic sections from the tangents
// alone, parameters and second derivatives being made from the sections. The blend still meets both
// planes along its borders with its continuity.
TEST(KORGeometricBlendSurface, QuinticFromTangentsAloneMakesTheBlend)
{
  const KORTestEnvironment environment{{"KORSweepToNurbsInterpolation", "4"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    KORGeoBlendCorner corner;
    const double resolution = corner.Factory()->GetResolution(KORResolutionC0);
    const double angular = corner.Factory()->GetResolution(KORResolutionC1);
    GeoBlendOperator blend{corner.Blend(1, false)};
    blend->Run();
    EXPECT_EQ(KORGeometricBlendSurfaceMk2::IMethode, 4);
    const std::vector<KORNurbsSurface*> surfaces = KORGeoBlendSurfaces(*blend.blend);
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0]->GetKnotVectorU()->GetDegree(), 5);
    GeoBlendExpectSaneGrid(corner, surfaces[0]);
    for (int k = 0; k < 50; ++k)
    {
      const double t = k / 49.0;
      const KORGeoBlendLocal onFloor = KORGeoBlendAt(surfaces[0], t, 0.0);
      const KORGeoBlendLocal onWall = KORGeoBlendAt(surfaces[0], t, 1.0);
      EXPECT_LT(corner.DistanceToBorder(1, onFloor.point), resolution) << t;
      EXPECT_LT(corner.DistanceToBorder(2, onWall.point), resolution) << t;
      EXPECT_LT(KORGeoBlendLineAngle(onFloor.Normal(), corner.w), angular) << t;
      EXPECT_LT(KORGeoBlendLineAngle(onWall.Normal(), corner.v), angular) << t;
    }
  });
}

// The styling fillet between rulings of two cylinders that bend away from it: its borders lie on the
// rulings, its normals are the cylinders' there, and with G2 its normal curvature across each border is
// the cylinder's, 1/r, bending the same way, while its sections turn with the radius law's radius at
// their middle.
TEST(KORGeometricBlendSurface, FilletTakesTheCurvatureOfCurvedSupports)
{
  for (const long continuity : {1L, 2L})
  {
    SCOPED_TRACE(continuity);
    KORGeoBlendRoof roof(0.5);
    const double angular = roof.Factory()->GetResolution(KORResolutionC1);
    const double resolution = roof.Factory()->GetResolution(KORResolutionC0);
    GeoBlendOperator fillet{
      CreateGeometricFilletBlendSurface(roof.Factory(), roof.curves[0].get(), roof.curves[1].get(), ADVANCED)};
    long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
    fillet->SetDefaultConfiguration(o1, o2, t1, t2);
    fillet->SetTransitionContinuity(1, continuity);
    fillet->SetTransitionContinuity(2, continuity);
    {
      const KORCapturedOutput trace;
      fillet->Run();
    }
    const std::vector<KORNurbsSurface*> surfaces = KORGeoBlendSurfaces(*fillet.blend);
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0]->GetKnotVectorV()->GetNumberOfControlPoints(), continuity == 2 ? 7 : 4);
    for (int k = 0; k < 50; ++k)
    {
      const double t = k / 49.0;
      for (long side = 0; side < 2; ++side)
      {
        const KORGeoBlendLocal at = KORGeoBlendAt(surfaces[0], t, side ? 1.0 : 0.0);
        ASSERT_LT(roof.DistanceToBorder(side, at.point), resolution) << side << " " << t;
        EXPECT_LT(KORGeoBlendLineAngle(at.Normal(), roof.up[side]), angular) << side << " " << t;
        if (continuity < 2)
          continue;
        const double facing = at.Normal() * roof.up[side] > 0.0 ? 1.0 : -1.0;
        EXPECT_NEAR(facing * at.CrossCurvature(), -1.0 / roof.radius, 1e-6) << side << " " << t;
      }
      // The roof is symmetric: the middle of each G2 section has the default radius law's radius, 1.
      if (continuity == 2)
      {
        EXPECT_NEAR(std::fabs(KORGeoBlendAt(surfaces[0], t, 0.5).CrossCurvature()), 1.0, 1e-6) << t;
      }
    }
  }
}

// With three domains the blends meet section to section: each junction is the shape's section there.
TEST(KORGeometricBlendSurface, ThreeDomainsJoinAtTheShapeSections)
{
  KORGeoBlendCorner corner;
  GeoBlendOperator blend{corner.Blend(1)};
  KORMathInterval domains[3] = {KORMathInterval(0.0, 0.3), KORMathInterval(0.3, 0.55), KORMathInterval(0.55, 1.0)};
  long starts[6] = {}, ends[6] = {};
  blend->SetDomains(3, domains, starts, ends);
  blend->Run();
  const std::vector<KORNurbsSurface*> surfaces = KORGeoBlendSurfaces(*blend.blend);
  ASSERT_EQ(surfaces.size(), 3u);
  EXPECT_EQ(blend->GetNumberOfBlends(), 3);
  for (long k = 0; k < 2; ++k)
  {
    const long points = surfaces[k]->GetKnotVectorV()->GetNumberOfControlPoints();
    ASSERT_EQ(points, surfaces[k + 1]->GetKnotVectorV()->GetNumberOfControlPoints());
    const double w = domains[k].GetHigh();
    KORMathSetOfPoints section(points);
    blend->EvalOneShape(w, k, &section, nullptr);
    const long last = surfaces[k]->GetKnotVectorU()->GetNumberOfControlPoints();
    for (long i = 1; i <= points; ++i)
    {
      KORMathPoint end, start;
      surfaces[k]->GetOneControlPoint(last, i, end);
      surfaces[k + 1]->GetOneControlPoint(1, i, start);
      EXPECT_LT(end.DistanceTo(start), 1e-12) << k << " " << i;
      EXPECT_LT(end.DistanceTo(section.GetPoint(i - 1)), 1e-9) << k << " " << i;
    }
  }
}

// A second Run refills the same surfaces (the caller's handles stay valid), and they survive a save and
// a load of their container.
TEST(KORGeometricBlendSurface, SecondRunUpdatesTheSameSurfacesThatSurviveSaveAndLoad)
{
  KORGeoBlendCorner corner;
  GeoBlendOperator blend{corner.Blend(1)};
  blend->Run();
  const std::vector<KORNurbsSurface*> before = KORGeoBlendSurfaces(*blend.blend);
  ASSERT_EQ(before.size(), 1u);
  const KORMathPoint middleBefore = KORGeoBlendAt(before[0], 0.5, 0.5).point;
  KORLaw* stiffer = corner.Factory()->CreateConstantLaw(0.0, 1.0, 1.8);
  blend->SetTensionLawDsDu(0, stiffer);
  blend->SetTensionLawDsDu(1, stiffer);
  blend->Run();
  const std::vector<KORNurbsSurface*> after = KORGeoBlendSurfaces(*blend.blend);
  EXPECT_EQ(after, before);
  const KORMathPoint middleAfter = KORGeoBlendAt(after[0], 0.5, 0.5).point;
  EXPECT_GT(middleAfter.DistanceTo(middleBefore), 1e-3) << "the tension moved the blend";

  std::stringstream stream;
  KORSaveTOVContainer(corner.Factory(), stream);
  blend.blend->GetNumberOfBlends();
  Remove(blend.blend);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORSurface*>(reloaded->FindObjectFromTag(after[0]->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      EXPECT_LT(KORGeoBlendAt(back, i / 4.0, j / 4.0).point.DistanceTo(KORGeoBlendAt(after[0], i / 4.0, j / 4.0).point),
                1e-12);
  KORCloseTOVContainer(reloaded);
}

// Preview shows the marched net and makes no surface; switching it off removes every point and line.
TEST(KORGeometricBlendSurface, PreviewLeavesNothingBehind)
{
  KORGeoBlendCorner corner;
  GeoBlendOperator blend{corner.Blend(1)};
  const unsigned long before = corner.Factory()->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
  blend->SetPreview(1);
  blend->Run();
  const unsigned long during = corner.Factory()->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
  EXPECT_GT(during, before + 10) << "the net was shown";
  EXPECT_TRUE(KORGeoBlendSurfaces(*blend.blend).empty());
  blend->SetPreview(0);
  for (unsigned long tag = before + 1; tag < during; ++tag)
    EXPECT_EQ(corner.Factory()->FindObjectFromTag(tag), nullptr) << tag;
  blend->Run();
  EXPECT_EQ(KORGeoBlendSurfaces(*blend.blend).size(), 1u);
}

// The multiform mode gives one concatenated multiform and no surface iteration.
TEST(KORGeometricBlendSurface, MultiFormModeConcatenatesTheBlends)
{
  KORGeoBlendCorner corner;
  const KORFrFCompositeCurve* curves[2] = {corner.first.get(), corner.second.get()};
  GeoBlendOperator blend{CreateGeometricBlextMultiForm(corner.Factory(), 2, curves, nullptr)};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { blend->GetMultiForm(); }), 0x20001u);
  long o1 = 0, o2 = 0, t1 = 0, t2 = 0;
  blend->SetDefaultConfiguration(o1, o2, t1, t2);
  KORMathInterval domains[2] = {KORMathInterval(0.0, 0.5), KORMathInterval(0.5, 1.0)};
  long starts[4] = {}, ends[4] = {};
  blend->SetDomains(2, domains, starts, ends);
  blend->Run();
  const KORFrFNurbsMultiForm* form = blend->GetMultiForm();
  ASSERT_NE(form, nullptr);
  blend->BeginningBlend();
  EXPECT_EQ(blend->NextBlend(), 0);
  // The forms run along the border: the first and last ones lie on the two borders, end to end.
  const long forms = form->GetNumberOfForms();
  const long poles = form->GetNumberOfCPsByForm();
  EXPECT_LT(corner.DistanceToBorder(1, form->GetOneControlPoint(1, 1)), 1e-9);
  EXPECT_LT(corner.DistanceToBorder(1, form->GetOneControlPoint(poles, 1)), 1e-9);
  EXPECT_LT(corner.DistanceToBorder(2, form->GetOneControlPoint(poles, forms)), 1e-9);
  EXPECT_NEAR((form->GetOneControlPoint(poles, 1) - form->GetOneControlPoint(1, 1)).Norm(), corner.length, 1e-9);
}

// An extrapolation starts tangent to the support of its one curve.
TEST(KORGeometricBlendSurface, ExtrapolationLeavesItsSupportTangentially)
{
  KORGeoBlendCorner corner;
  GeoBlendOperator blend{
    CreateGeometricExtrapolSurface(corner.Factory(), corner.first.get(), nullptr, nullptr, BASIC)};
  const std::vector<KORNurbsSurface*> surfaces = KORGeoBlendSurfaces(*blend.blend);
  ASSERT_EQ(surfaces.size(), 1u);
  EXPECT_EQ(blend->GetValidity(), -1) << "one curve: no twist test";
  const double angular = corner.Factory()->GetResolution(KORResolutionC1);
  for (int k = 0; k < 50; ++k)
  {
    const KORGeoBlendLocal border = KORGeoBlendAt(surfaces[0], k / 49.0, 0.0);
    EXPECT_LT(corner.DistanceToBorder(1, border.point), 1e-9);
    EXPECT_LT(KORGeoBlendLineAngle(border.Normal(), corner.w), angular) << k;
  }
}

// Bad input raises the documented errors and leaves the operator usable.
TEST(KORGeometricBlendSurface, BadInputRaisesClearErrors)
{
  KORGeoBlendCorner corner;
  KORGeoFactory* factory = corner.Factory();
  const KORFrFCompositeCurve* first = corner.first.get();
  const KORFrFCompositeCurve* second = corner.second.get();
  const KORFrFCompositeCurve** none = nullptr;
  struct Case
  {
    const char* missing;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
    {"KORGeoFactory", [&] { CreateGeometricBlendSurface(nullptr, first, second, ADVANCED); }},
    {"KORCompCurve1", [&] { CreateGeometricBlendSurface(factory, nullptr, second, ADVANCED); }},
    {"KORFrFCompositeCurve", [&] { CreateGeometricBlendSurface(factory, first, nullptr, ADVANCED); }},
    {"KORCompCurve", [&] { CreateGeometricBlendSurface(factory, none, nullptr, nullptr, ADVANCED); }},
    {"KORCompCurve", [&] { CreateGeometricExtrapolSurface(factory, nullptr, nullptr, nullptr, BASIC); }},
    {"KORCompCurve1", [&] { CreateGeometricFilletBlendSurface(factory, nullptr, second, BASIC); }},
    {"KORCompCurve", [&] { CreateGeometricBlextMultiForm(factory, 2, none, nullptr); }},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), 0x20003u) << c.missing;
    const std::string diagnostic = KORFrFDiagnosticOf(c.call);
    EXPECT_NE(diagnostic.find(c.missing), std::string::npos) << diagnostic;
    EXPECT_NE(diagnostic.find("KORGeometricBlendSurface"), std::string::npos) << diagnostic;
  }

  // An extrapolation needs its curve on a support.
  KORFrFCompositeCurveMk2 loose(corner.container.Segment(corner.At(0, 0, 1), corner.At(3, 0, 1)));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
              [&] { CreateGeometricExtrapolSurface(factory, &loose, nullptr, nullptr, ADVANCED); }),
            0x20008u);

  GeoBlendOperator blend{CreateGeometricBlendSurface(factory, first, &loose, ADVANCED)};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { blend->SetTransitionContinuity(2, 1); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { blend->SetTransitionContinuity(1, 3); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { blend->SetTransitionOrientation(3, 1); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { blend->SetAngularLawPhi(2, nullptr); }), 0x20003u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { blend->GetSurface(); }), 0x20001u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { blend->SetDomains(0, nullptr, nullptr, nullptr); }), 0x20008u);
  // Still usable: side 2 back to position, the blend is made.
  blend->SetTransitionContinuity(2, 0);
  blend->SetTransitionContinuity(1, 1);
  blend->Run();
  EXPECT_EQ(KORGeoBlendSurfaces(*blend.blend).size(), 1u);
}
