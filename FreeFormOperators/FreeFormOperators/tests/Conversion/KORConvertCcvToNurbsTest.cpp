#include "KORCreateDistance.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtCrv.h"
#include "KORHelix.h"
#include "KORMathLine.h"
#include "KORConvertCcvToNurbs.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORListPtrKORFrFNurbsMultiForm.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace
{
// A segment then a cubic entered from its end: (0,0,0) -> (1,0,0) -> ... -> (3,2,0).
std::unique_ptr<KORFrFCompositeCurve> FrFLineAndCubic(const KORFrFTestContainer& iContainer)
{
  KORCurve* curves[2] = {iContainer.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0)),
                         iContainer.Nurbs(3, {{3, 2, 0}, {3, 1, 0}, {2, 0, 0}, {1, 0, 0}})};
  return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(2, curves));
}

KORMathPoint FrFChainPoint(KORFrFCompositeCurve& iCcv, long iIndex, double iRatio)
{
  KORMathPoint point;
  iCcv.EvalPoint(KORFrFCCvParam(iIndex, KORCrvParam(iRatio, iCcv.GetOneCrvLimits(iIndex)), 0.0), &point);
  return point;
}
} // namespace

TEST(KORConvertCcvToNurbs, ChainsBecomeNurbsCurvesAndMultiformsThatKeepTheirPoints)
{
  KORFrFTestContainer container;
  auto ccv = FrFLineAndCubic(container);
  ASSERT_EQ(ccv->GetOneCrvOrientation(1), -1);

  // Curve route: one NURBS curve per curve, the parameters mapped onto them.
  {
    KORConvertCcvToNurbs converter(container.Factory(), ccv.get());
    KORFrFCCvParam out;
    EXPECT_EQ(KORRaisedId([&] { converter.ComputeNewParameter(KORFrFCCvParam(), out); }), 0x20001u);
    EXPECT_EQ(KORRaisedId([&] { converter.SetOutputDimension(2); }), 0x20008u);
    converter.Run();
    std::unique_ptr<KORFrFCompositeCurve> nurbs(converter.GetCcvNurbs());
    ASSERT_TRUE(nurbs);
    EXPECT_EQ(converter.IsExactTransformation(), 1);
    for (long i = 0; i < 2; ++i)
    {
      for (double ratio : {0.0, 0.4, 1.0})
      {
        const KORFrFCCvParam in(i, KORCrvParam(ratio, ccv->GetOneCrvLimits(i)), 0.0);
        converter.ComputeNewParameter(in, out);
        KORMathPoint original, mapped;
        ccv->EvalPoint(in, &original);
        nurbs->EvalPoint(out, &mapped);
        EXPECT_LT(original.DistanceTo(mapped), 1e-12) << i << " " << ratio;
      }
    }
  }
  // One multiform along the chain: it runs from (0,0,0) to (3,2,0) through every point of the chain.
  {
    KORConvertCcvToNurbs converter(container.Factory(), ccv.get());
    converter.SetOutputDimension(1);
    converter.Run();
    std::unique_ptr<KORFrFNurbsMultiForm> form(converter.GetNurbsMultiForm());
    ASSERT_TRUE(form);
    KORNurbsCurve* curve = form->ConvertToNurbsCurve(container.Factory());
    KORCrvLimits limits;
    curve->GetLimits(limits);
    EXPECT_LT(KORPointAt(curve, limits.GetStartParam()).DistanceTo(KORMathPoint(0, 0, 0)), 1e-12);
    EXPECT_LT(KORPointAt(curve, limits.GetEndParam()).DistanceTo(KORMathPoint(3, 2, 0)), 1e-12);
  }
  // A list of one multiform per curve, in the chain's order reversed by the chain orientation.
  {
    KORConvertCcvToNurbs converter(container.Factory(), ccv.get());
    converter.SetOutputDimension(-3);
    converter.SetCcvOrientation(-1);
    converter.Run();
    std::unique_ptr<KORListPtrKORFrFNurbsMultiForm> list(converter.GetListOfNurbsMultiForm());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Size(), 2);
    KORNurbsCurve* first = (*list)[1]->ConvertToNurbsCurve(container.Factory());
    KORCrvLimits limits;
    first->GetLimits(limits);
    // Reversed chain: the cubic comes first, from (3,2,0).
    EXPECT_LT(KORPointAt(first, limits.GetStartParam()).DistanceTo(KORMathPoint(3, 2, 0)), 1e-12);
    EXPECT_LT(KORPointAt(first, limits.GetEndParam()).DistanceTo(FrFChainPoint(*ccv, 1, 1.0)), 1e-12);
    for (KORFrFNurbsMultiForm* form : *list)
      delete form;
  }
}

// A helix turn and the segment that continues it: the helix is smoothed within the resolution, the
// segment kept exactly; every point of the chain lies on the converted chain.
TEST(KORConvertCcvToNurbs, HelixChainsAreFittedWithinTheResolution)
{
  KORFrFTestContainer container;
  const KORMathPoint origin(2, 1, -3);
  KORCurve* helix = container.Factory()->CreateHelix(KORMathLine(origin, KORMathVector(0, 0, 1)),
                                                     origin + KORMathVector(4, 0, 0), 0.0, 2.0 * std::numbers::pi,
                                                     3.0, 1, 0.0);
  KORCrvLimits helixLimits;
  helix->GetLimits(helixLimits);
  const KORMathPoint joint = KORPointAt(helix, helixLimits.GetEndParam());
  KORCurve* curves[2] = {helix, container.Segment(joint, joint + KORMathVector(0, 3, 1))};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves));
  ASSERT_TRUE(ccv);
  KORConvertCcvToNurbs converter(container.Factory(), ccv.get());
  converter.Run();
  std::unique_ptr<KORFrFCompositeCurve> nurbs(converter.GetCcvNurbs());
  ASSERT_TRUE(nurbs);
  const double r = container.Resolution();
  EXPECT_GT(converter.GetMaxDeviation(), 0.0);
  EXPECT_LT(converter.GetMaxDeviation(), r);
  for (long i = 0; i < 2; ++i)
  {
    KORCurve* result = nurbs->GetOneCurve(i);
    for (int k = 0; k <= 200; ++k)
    {
      KORDistanceMinPtCrv* distance = CreateDistanceMin(container.Factory(), FrFChainPoint(*ccv, i, k / 200.0), result);
      EXPECT_LT(distance->GetDistance(), i == 0 ? 2.0 * r : 1e-12) << i << " " << k;
      Remove(distance);
    }
  }
}
