#include "KORCrvEvalCommand.h"
#include "KORFrFAnalyseCrvCrv.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFIntersectionCcvSur.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

TEST(KORFrFIntersectionCcvSur, PlanesCutTheChainOrTheExtensionOfItsEnds)
{
  KORFrFTestContainer container;
  KORCurve* curves[2] = {container.Segment(KORMathPoint(0, 0, -1), KORMathPoint(0, 0, 1)),
                         container.Segment(KORMathPoint(0, 0, 1), KORMathPoint(1, 0, 2))};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves));
  struct Case
  {
    double height;
    unsigned char inside;
    long index;
    KORMathPoint point;
  };
  const Case cases[] = {
    {0.0, 1, 0, KORMathPoint(0, 0, 0)},
    {1.5, 1, 1, KORMathPoint(0.5, 0, 1.5)},
    {3.0, 0, 1, KORMathPoint(2, 0, 3)}, // only the extension of the last curve
  };
  for (const Case& c : cases)
  {
    KORPlane* plane = container.Factory()->CreatePlane(KORMathPlane(KORMathPoint(0, 0, c.height), KORMathVector(0, 0, 1)));
    long index = -1;
    KORCrvParam param;
    EXPECT_EQ(ComputeIntersection(container.Factory(), ccv.get(), plane, index, param), c.inside) << c.height;
    ASSERT_EQ(index, c.index);
    KORMathPoint point;
    ccv->GetOneCurve(index)->Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    EXPECT_LT(point.DistanceTo(c.point), 1e-9) << c.height;
  }
  KORPlane* parallel = container.Factory()->CreatePlane(KORMathPlane(KORMathPoint(0, 5, 0), KORMathVector(0, 1, 0)));
  long index = -1;
  KORCrvParam param;
  KORFrFIntersectionCcvSur none(container.Factory(), ccv.get(), parallel, ADVANCED);
  none.Run();
  EXPECT_EQ(none.GetNumberOfPoints(), 0);
  KORFrFCCvParam nearest;
  EXPECT_EQ(KORRaisedId([&] { none.GetNearestPoint(KORMathPoint(0, 0, 0), nearest); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { ComputeIntersection(container.Factory(), ccv.get(), parallel, index, param); }),
            0x20003u);
}

TEST(KORFrFAnalyseCrvCrv, SkewLinesGiveTheirDistanceAndAngle)
{
  KORFrFTestContainer container;
  const double a = std::numbers::pi / 6;
  KORCurve* first = container.Segment(KORMathPoint(-2, 0, 0), KORMathPoint(2, 0, 0));
  KORCurve* second = container.Segment(KORMathPoint(-2 * std::cos(a), -2 * std::sin(a), 1),
                                       KORMathPoint(2 * std::cos(a), 2 * std::sin(a), 1));
  KORFrFAnalyseCrvCrv analysis(container.Factory(), first, second);
  analysis.Run();
  double distance = -1, tangent = -1, second2 = -1;
  analysis.GetAnalysis(distance, tangent, second2);
  EXPECT_NEAR(distance, 1.0, 1e-9);
  EXPECT_NEAR(tangent, 30.0, 1e-7);
  EXPECT_EQ(second2, 0.0);
}
