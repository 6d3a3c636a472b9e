#include "KORChildProcess.h"
#include "Support/KORQuadricTestSupport.h"
#include "Support/KORTOVTestObjects.h"

#include "KORCloneManager.h"
#include "KORKnotVector.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathBox.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathTransformation.h"
#include "KORNurbsSurface.h"
#include "KORRawCollint.h"
#include "KORSweepSurface.h"
#include "KORSweepSurfaceTOV.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The parabolic sheet S(u, v) = (2u, v, 2u(1 - u)) over [0, 1] x [0, 1]: quadratic Bezier in u, linear in v.
KORMathPoint SweepSheetPoint(double iU, double iV) { return KORMathPoint(2.0 * iU, iV, 2.0 * iU * (1.0 - iU)); }

const std::vector<std::pair<double, double>> kSweepSheetParams = {{0.0, 0.0}, {0.25, 0.5}, {0.5, 1.0}, {0.9, 0.3}};

class KORSweepSurfaceTOVTest : public KORQuadricTest
{
protected:
  KORNurbsSurface* Sheet(KORGeoFactory* iFactory = nullptr)
  {
    KORMathGridOfPoints poles(3, 2);
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < 2; ++j)
        poles.SetPoint(KORMathPoint(i, j, i == 1 ? 1.0 : 0.0), i, j);
    return (iFactory ? iFactory : Factory())
      ->CreateNurbsSurface(KORKnotVector(2), KORKnotVector(1), 0, poles, nullptr, KORParameterizationAsGiven);
  }
  static KORSweepSurfaceTOV* Impl(const KORBaseUnknown* iSurface) { return KORImplOf<KORSweepSurfaceTOV>(iSurface); }
  static void ExpectSheet(const KORSurface* iSurface, const KORMathTransformation& iPlacement, double iTolerance)
  {
    for (const auto& [u, v] : kSweepSheetParams)
      KORExpectNearPoint(KORQuadricPointAt(iSurface, u, v), iPlacement.Apply(SweepSheetPoint(u, v)), iTolerance);
  }
};
} // namespace

TEST_F(KORSweepSurfaceTOVTest, TheSweepEvaluatesItsOwnCopyOfTheGivenSurface)
{
  KORNurbsSurface* given = Sheet();
  ASSERT_NE(given, nullptr);
  const long before = ObjectCount();
  KORSweepSurface* sweep = Factory()->CreateSweepSurface(given);
  ASSERT_NE(sweep, nullptr);
  // The sweep and its copy.
  EXPECT_EQ(ObjectCount(), before + 2);
  EXPECT_EQ(Impl(sweep)->GetType(), 212);
  EXPECT_TRUE(sweep->IsATypeOf(0x060C0004u));
  KORNurbsSurface* represented = sweep->GetSweepSurface();
  ASSERT_NE(represented, nullptr);
  EXPECT_NE(represented, given);
  EXPECT_EQ(sweep->GetGeometricRep(), represented);
  // The sweep is in its surface's subscriber ring.
  EXPECT_EQ(KORImplOf<KORGeometryTOV>(represented)->GetFirstSubscriber(), Impl(sweep));

  ExpectSheet(sweep, KORMathTransformation(), 1e-14);
  for (const auto& [u, v] : kSweepSheetParams)
  {
    const KORSurfaceSample s = KORSurfaceEvalAt(sweep, u, v);
    KORExpectNearVector(s.du, KORMathVector(2.0, 0.0, 2.0 - 4.0 * u), 1e-13);
    KORExpectNearVector(s.dv, KORMathVector(0.0, 1.0, 0.0), 1e-13);
    KORExpectNearVector(s.normal, KORMathDirection(s.du ^ s.dv), 1e-13);
  }
  // Inversion goes to the NURBS surface, when it inverts.
  KORSurParam probe;
  if (KORRaisedBy([&] { represented->GetParam(SweepSheetPoint(0.5, 0.5), probe); }).id == 0)
    KORQuadricExpectInversion(sweep, kSweepSheetParams, 1e-9);
  KORQuadricExpectBoxes(sweep, kSweepSheetParams);
  // A parameter made on the sweep carries the sweep's reference.
  EXPECT_EQ(sweep->CreateParam(0.5, 0.5).GetReference(), Impl(sweep)->GetParamReference());

  // What happens to the given surface afterwards does not reach the sweep.
  given->SetOneControlPoint(3, 2, KORMathPoint(5.0, 5.0, 5.0));
  Factory()->Remove(given, KORITOVContainer::KORRemoveObjectOnly);
  ExpectSheet(sweep, KORMathTransformation(), 1e-14);

  // Its own surface's changes do.
  represented->SetOneControlPoint(3, 2, KORMathPoint(2.0, 1.0, 1.0));
  KORExpectNearPoint(KORQuadricPointAt(sweep, 1.0, 1.0), KORMathPoint(2.0, 1.0, 1.0), 1e-14);
}

TEST_F(KORSweepSurfaceTOVTest, RemovingTheSweepLeavesItsSurfaceUnsubscribed)
{
  KORSweepSurface* sweep = Factory()->CreateSweepSurface(Sheet());
  KORNurbsSurface* represented = sweep->GetSweepSurface();
  const long before = ObjectCount();
  Factory()->Remove(sweep, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(ObjectCount(), before - 1);
  EXPECT_EQ(KORImplOf<KORGeometryTOV>(represented)->GetFirstSubscriber(), nullptr);
  EXPECT_EQ(KORTOVObject::GetImpl(represented)->KORTOVObject::GetUseCount(), 0u);

  const long now = ObjectCount();
  const KORRaised raised = KORRaisedBy([&] { Factory()->CreateSweepSurface(static_cast<KORNurbsSurface*>(nullptr)); });
  EXPECT_NE(raised.id, 0u);
  EXPECT_EQ(ObjectCount(), now);
}

TEST_F(KORSweepSurfaceTOVTest, MovesAndCopiesTakeTheImageOfTheSurface)
{
  KORSweepSurface* sweep = Factory()->CreateSweepSurface(Sheet());
  {
    KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(sweep, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORSweepSurface*>(cloner.ReadImage(sweep));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetSweepSurface(), sweep->GetSweepSurface());
    EXPECT_EQ(KORImplOf<KORGeometryTOV>(copy->GetSweepSurface())->GetFirstSubscriber(), Impl(copy));
    ExpectSheet(copy, KORMathTransformation(), 1e-14);
  }

  const KORMathTransformation move = KORMathTransformation(KORMathVector(1.0, -2.0, 0.5)) *
                                     KORMathTransformation(0.8, KORMathLine(KORMathPoint(0, 1, 0), KORMathVector(1, 1, 1)));
  {
    KORTransfoManager manager(move, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(sweep, nullptr);
    manager.Run();
  }
  ExpectSheet(sweep, move, 1e-13);

  const KORMathTransformation scale(KORMathPoint(1, 0, 0), 3.0);
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  for (const auto& [transformation, type] :
       {std::pair<const KORMathTransformation*, int>{&scale, 212}, {&stretch, 246}})
  {
    KORTransfoManager manager(*transformation, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(sweep, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORGeometry*>(manager.ReadImage(sweep));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), type);
    ExpectSheet(dynamic_cast<KORSurface*>(image), *transformation * move, 1e-12);
  }
  ExpectSheet(sweep, move, 1e-13);

  const KORMathNonLinearTransformation identity;
  KORTransfoManager noAffine(identity, Factory());
  const KORRaised raised = KORRaisedBy([&] { Impl(sweep)->CloneAndMove3D(noAffine); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORSweepSurfaceTOV::CloneAndMove3D");
}

TEST_F(KORSweepSurfaceTOVTest, TheRecordHoldsTheSurfaceLinkOnly)
{
  KORSweepSurface* sweep = Factory()->CreateSweepSurface(Sheet());
  const KORTOVObject* represented = KORTOVObject::GetImpl(sweep->GetSweepSurface());
  EXPECT_EQ(KORSurfaceDumpOf(sweep), "  Dump SweepSurfaceTOV values : \n  ----------------------------  \n"
                                     " Refers to Surface KORNurbsSurfaceTOV " +
                                       std::to_string(represented->GetPersistentTag()) + "\n");
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(sweep)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(links[1], sweep->GetSweepSurface());
  EXPECT_EQ(kinds[1], 2);
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "SweepSurface");

  auto* back = dynamic_cast<KORSweepSurface*>(ReadBack(sweep));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(back), KORSurfaceDumpOf(sweep));
  ExpectSheet(back, KORMathTransformation(), 1e-14);
  EXPECT_EQ(KORImplOf<KORGeometryTOV>(back->GetSweepSurface())->GetFirstSubscriber(), Impl(back));

  // The record is the count 1 and the tag; a count of 0 is refused.
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  bool patched = false;
  for (unsigned long record : layout.records)
    if (KORTOVReadU32(bytes, record) == sweep->GetPersistentTag())
    {
      EXPECT_EQ(KORTOVReadU32(bytes, record + 21), 1u);
      EXPECT_EQ(KORTOVReadU32(bytes, record + 25), represented->GetPersistentTag());
      KORTOVPatchU32(bytes, record + 21, 0);
      patched = true;
    }
  ASSERT_TRUE(patched);
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(Root(), bytes); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KORSweepSurfaceTOVTest, ItsCopyGivesNoWarningMeantForCallersOfTheDeprecatedCopy)
{
  // The warning is once per process: the test runs in a fresh one.
  KOR_TEST_IN_CHILD_PROCESS();
  const std::string deprecated = "Ne plus utiliser KORGeoFactory::CreateNurbsSurface(KORNurbsSurface *ToCopy)";
  KORNurbsSurface* given = Sheet();
  ASSERT_NE(given, nullptr);
  {
    KORTOVCapturedOutput captured;
    KORSweepSurface* sweep = Factory()->CreateSweepSurface(given);
    ASSERT_NE(sweep, nullptr);
    ExpectSheet(sweep, KORMathTransformation(), 1e-14);
    EXPECT_EQ(captured.Out().find(deprecated), std::string::npos) << captured.Out();
  }
  // A caller of the deprecated copy is still told, once.
  KORTOVCapturedOutput captured;
  ASSERT_NE(Factory()->CreateNurbsSurface(given), nullptr);
  EXPECT_NE(captured.Out().find(deprecated), std::string::npos);
}
