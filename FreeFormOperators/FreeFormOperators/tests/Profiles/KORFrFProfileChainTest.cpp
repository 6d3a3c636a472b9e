#include "KORCrvEvalCommand.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFProfile.h"
#include "KORFrFProfileMk2.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORMathPlane.h"
#include "KORNurbsCurve.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "Profiles/KORFrFProfileTestGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
struct FrFChainProfileDeleter
{
  void operator()(KORFrFProfile* iProfile) const { Remove(iProfile); }
};
using FrFChainProfilePtr = std::unique_ptr<KORFrFProfile, FrFChainProfileDeleter>;

// A segment then a cubic entered from its end, in the tilted plane: (0,0) -> (1,0) -> (3,2).
std::unique_ptr<KORFrFCompositeCurve> FrFChainLineAndCubic(const KORFrFTestContainer& iContainer)
{
  KORCurve* curves[2] = {
    iContainer.Segment(FrFProfileAt(0, 0), FrFProfileAt(1, 0)),
    iContainer.Nurbs(3, {FrFProfileAt(3, 2), FrFProfileAt(3, 1), FrFProfileAt(2, 0), FrFProfileAt(1, 0)})};
  return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(2, curves));
}

KORMathPoint FrFChainPointOf(const KORFrFCompositeCurve& iCcv, const KORFrFCCvParam& iParam)
{
  KORMathPoint point;
  iCcv.EvalPoint(iParam, &point);
  return point;
}

// The point of a profile segment at a parameter value of its NURBS form.
KORMathPoint FrFChainSegmentPoint(KORGeoFactory* iFactory, const KORFrFNurbsMultiForm& iSegment, double iValue)
{
  KORNurbsCurve* curve = iSegment.ConvertToNurbsCurve(iFactory);
  KORMathPoint point;
  KORCrvParam param;
  curve->CreateParam(iValue, param);
  curve->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  iFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  return point;
}
} // namespace

TEST(KORFrFProfileChain, ChainProfileKeepsItsCurvesEndsPlaneAndMapsParametersOntoItsSegments)
{
  KORFrFTestContainer container;
  auto ccv = FrFChainLineAndCubic(container);
  ASSERT_EQ(ccv->GetOneCrvOrientation(1), -1);
  FrFChainProfilePtr profile(CreateProfile(container.Factory(), ccv.get()));
  ASSERT_EQ(profile->GetNumberOfSegments(), 2);
  EXPECT_EQ(profile->GetNumberOfPoints(), 6);
  EXPECT_EQ(profile->GetInitCcv(), ccv.get());
  EXPECT_EQ(profile->GetOneCurve(1), ccv->GetOneCurve(1));
  EXPECT_EQ(profile->GetOneCurve(2), nullptr);
  KORMathPoint start, end;
  profile->GetStartPoint(start);
  profile->GetEndPoint(end);
  EXPECT_LT(start.DistanceTo(FrFProfileAt(0, 0)), 1e-12);
  EXPECT_LT(end.DistanceTo(FrFProfileAt(3, 2)), 1e-12);
  const KORMathPlane& plane = *profile->GetPlane();
  EXPECT_LT(FrFProfileSine(plane.GetNormal(), FrFProfileTiltedAxis().GetThirdDirection()), 1e-12);
  EXPECT_LT(plane.Distance(FrFProfileAt(2.5, 1.5)), 1e-12);

  // Parameters of the chain land on the same points of the segments, by the converter and by projection.
  auto& mk2 = static_cast<KORFrFProfileMk2&>(*profile);
  for (int multi = 0; multi < 2; ++multi)
  {
    if (multi)
      mk2.SetMultiProfile();
    for (long i = 0; i < 2; ++i)
    {
      for (double ratio : {0.0, 0.3, 0.75, 1.0})
      {
        const KORFrFCCvParam in(i, KORCrvParam(ratio, ccv->GetOneCrvLimits(i)), 0.0);
        KORFrFCCvParam out;
        profile->ComputeNewParameter(in, out);
        ASSERT_EQ(out.GetCrvIndex(), i);
        const KORMathPoint mapped =
          FrFChainSegmentPoint(container.Factory(), *profile->GetOneSegment(i), out.GetCrvParam().GetParam());
        EXPECT_LT(mapped.DistanceTo(FrFChainPointOf(*ccv, in)), 1e-9) << multi << " " << i << " " << ratio;
      }
    }
  }
  // A copy maps through a converter of its own.
  FrFChainProfilePtr copy(CreateProfile(profile.get()));
  profile.reset();
  const KORFrFCCvParam in(1, KORCrvParam(0.6, ccv->GetOneCrvLimits(1)), 0.0);
  KORFrFCCvParam out;
  copy->ComputeNewParameter(in, out);
  EXPECT_LT(FrFChainSegmentPoint(container.Factory(), *copy->GetOneSegment(1), out.GetCrvParam().GetParam())
              .DistanceTo(FrFChainPointOf(*ccv, in)),
            1e-9);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { copy->ComputeNewParameter(KORFrFCCvParam(5, KORCrvParam(), 0.), out); })
              .empty(),
            false);
}

TEST(KORFrFProfileChain, GivenSegmentsAreHeldAndBackwardElementsTurnThemOver)
{
  KORFrFTestContainer container;
  KORCurve* curves[2] = {
    container.Nurbs(1, {FrFProfileAt(0, 0), FrFProfileAt(1, 0)}),
    container.Nurbs(3, {FrFProfileAt(3, 2), FrFProfileAt(3, 1), FrFProfileAt(2, 0), FrFProfileAt(1, 0)})};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves));
  auto* list = new KORListPtrKORFrFNurbsMultiForm();
  for (long i = 0; i < 2; ++i)
    list->Append(new KORFrFNurbsMultiForm(ccv->GetOneCurve(i), nullptr));
  KORFrFNurbsMultiForm* first = (*list)[1];
  FrFChainProfilePtr profile(CreateProfile(container.Factory(), ccv.get(), list));
  delete list;
  EXPECT_EQ(profile->GetOneSegment(0), first);
  // Without a converter a parameter maps onto itself.
  const KORFrFCCvParam in(1, KORCrvParam(0.4, ccv->GetOneCrvLimits(1)), 0.0);
  KORFrFCCvParam out;
  profile->ComputeNewParameter(in, out);
  EXPECT_EQ(out.GetCrvParam().GetParam(), in.GetCrvParam().GetParam());

  // The cubic's own poles run from (3, 2) back to (1, 0); turned over, the poles follow the chain.
  auto& mk2 = static_cast<KORFrFProfileMk2&>(*profile);
  std::vector<KORMathPoint> poles(static_cast<size_t>(profile->GetNumberOfPoints()));
  profile->GetPoints(poles.data());
  EXPECT_LT(poles[2].DistanceTo(FrFProfileAt(3, 2)), 1e-12);
  EXPECT_GT(poles[1].DistanceTo(poles[2]), 1.);
  mk2.ChangeOrientation(ccv.get());
  profile->GetPoints(poles.data());
  EXPECT_LT(poles[1].DistanceTo(poles[2]), 1e-12);
  EXPECT_LT(poles.back().DistanceTo(FrFProfileAt(3, 2)), 1e-12);
}

TEST(KORFrFProfileChain, PlaneSupportGivesThePlaneAndParallelLinesMakeALinearProfile)
{
  KORFrFTestContainer container;
  const KORMathAxis tilted = FrFProfileTiltedAxis();
  const KORMathPlane support(tilted.GetOrigin(), tilted.GetFirstDirection(), tilted.GetSecondDirection());
  KORPlane* plane = container.Factory()->CreatePlane(support);
  auto uv = [&](double iU, double iV) {
    KORSurParam param;
    plane->CreateParam(iU, iV, param);
    return param;
  };
  struct Case
  {
    const char* name;
    double corner[2];
    long inertia;
  };
  // Collinear p-lines make a linear profile whose inertia axis is a line; a corner keeps the plane.
  const Case cases[] = {{"straight", {4., 0.}, 1}, {"corner", {2., 3.}, 2}};
  for (const Case& c : cases)
  {
    KORCurve* curves[2] = {container.Factory()->CreatePLine(uv(1., 0.), uv(2., 0.), plane),
                           container.Factory()->CreatePLine(uv(2., 0.), uv(c.corner[0], c.corner[1]), plane)};
    std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves));
    FrFChainProfilePtr profile(CreateProfile(container.Factory(), ccv.get()));
    const KORMathPlane& held = *profile->GetPlane();
    EXPECT_LT(held.GetOrigin().DistanceTo(support.GetOrigin()), 1e-12) << c.name;
    EXPECT_LT(FrFProfileSine(held.GetNormal(), support.GetNormal()), 1e-12) << c.name;
    KORMathAxis axis;
    EXPECT_EQ(profile->GetInertiaAxis(axis), c.inertia) << c.name;
  }
}
