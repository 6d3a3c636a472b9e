// A legacy NURBS curve served in place, copied by the modeler's factory into one of its containers, saved
// and read back: its points, the modeler's length and point/curve distances are those of a copy made from
// the same data.

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDistanceMinPtCrv.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLegacyCurveTestSupport.h"
#include "KORMassProperties1D.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KOROlvModelBuilder.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

using namespace KORLegacyCurveTest;

namespace
{
// A container made through the entry points, closed at the end of the scope.
struct ModelerContainer
{
  explicit ModelerContainer(KORGeoFactory* iFactory) : factory(iFactory) {}
  ~ModelerContainer()
  {
    if (factory)
      KORCloseTOVContainer(factory);
  }
  ModelerContainer(const ModelerContainer&) = delete;
  ModelerContainer& operator=(const ModelerContainer&) = delete;
  KORGeoFactory* factory;
};

// The modeler's point/curve minimum distances of points to a curve (-1 where no operator was made).
std::vector<double> Distances(KORGeoFactory* iFactory, KORCurve* iCurve, const std::vector<KORMathPoint>& iPoints)
{
  std::vector<double> distances;
  for (const KORMathPoint& point : iPoints)
  {
    KORDistanceMinPtCrv* distance = CreateDistanceMin(iFactory, point, iCurve);
    distances.push_back(distance ? distance->GetDistance() : -1.0);
    if (distance)
      Remove(distance);
  }
  return distances;
}
} // namespace

TEST(KORLegacyRealComponents, ServedCurveCopiedByTheModelerAnswersAsItsReloadedCopy)
{
  // A rational cubic of five arcs of unequal lengths, winding in a tilted plane off the origin.
  Xyz d1, d2;
  TiltedFrame(d1, d2);
  const Xyz normal{d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
  std::vector<Xyz> poles;
  for (int i = 0; i < 8; ++i)
  {
    const double u = 1.7 * i, v = 2.0 * std::sin(1.1 * i), w = 0.4 * std::cos(0.8 * i);
    poles.push_back({25.0 + u * d1[0] + v * d2[0] + w * normal[0], -12.0 + u * d1[1] + v * d2[1] + w * normal[1],
                     40.0 + u * d1[2] + v * d2[2] + w * normal[2]});
  }
  const std::vector<double> weights{1.0, 0.7, 1.6, 1.2, 0.9, 1.4, 0.8, 1.0};
  const std::vector<double> knots{2.0, 2.5, 4.0, 4.75, 6.5, 7.0};
  const std::vector<int> multiplicities{4, 1, 1, 1, 1, 4};
  KOROlvModelBuilder builder;
  const int element = builder.NurbsCurve(3, knots, multiplicities, poles, weights);
  Served<KORNurbsCurve> legacy(element, "KORNurbsCurve");
  ASSERT_NE(legacy.it, nullptr);

  // The modeler's copy of the served curve, and a copy made from the same data, saved and read back.
  const ModelerContainer original(KORCreateTOVContainer(0.001));
  ASSERT_NE(original.factory, nullptr);
  KORNurbsCurve* fromServed = original.factory->CreateNurbsCurve(legacy.it);
  ASSERT_NE(fromServed, nullptr);
  const std::vector<long> longMultiplicities(multiplicities.begin(), multiplicities.end());
  const KORKnotVector vector(3, 0, static_cast<long>(knots.size()), knots.data(), longMultiplicities.data());
  KORMathSetOfPoints points(static_cast<long>(poles.size()));
  for (size_t i = 0; i < poles.size(); ++i)
    points.SetPoint(Pt(poles[i]), static_cast<long>(i));
  KORNurbsCurve* fromData =
    original.factory->CreateNurbsCurve(vector, 1, points, weights.data(), KORParameterizationAsGiven);
  ASSERT_NE(fromData, nullptr);
  const unsigned long servedTag = fromServed->GetPersistentTag(), dataTag = fromData->GetPersistentTag();
  std::stringstream stream;
  KORSaveTOVContainer(original.factory, stream);
  const ModelerContainer reloaded(KORLoadTOVContainer(stream));
  ASSERT_NE(reloaded.factory, nullptr);
  auto* copy = dynamic_cast<KORNurbsCurve*>(reloaded.factory->FindObjectFromTag(servedTag));
  auto* truth = dynamic_cast<KORNurbsCurve*>(reloaded.factory->FindObjectFromTag(dataTag));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(truth, nullptr);

  // The served curve's points are those of the reloaded copy, densely across the knots.
  for (int i = 0; i <= 200; ++i)
  {
    KORCrvParam param;
    truth->CreateParam(2.0 + 5.0 * i / 200.0, param);
    KORMathPoint expected;
    truth->Eval(param, KORCrvEvalCommand::EvalPoint, &expected, nullptr, nullptr, nullptr);
    EXPECT_LT(Distance(legacy->EvalPoint(legacy->CreateParam(param.GetParam())), expected), 1e-11) << i;
  }

  // Points near, on, beyond the ends of and far from the curve, some across its plane.
  std::vector<KORMathPoint> probes;
  for (int i = 0; i < 9; ++i)
  {
    KORCrvParam param;
    truth->CreateParam(2.0 + 5.0 * i / 8.0, param);
    KORMathPoint on;
    truth->Eval(param, KORCrvEvalCommand::EvalPoint, &on, nullptr, nullptr, nullptr);
    probes.push_back(on + (0.3 * std::cos(1.7 * i)) * Vec(normal) + (0.2 * std::sin(2.3 * i)) * Vec(d2));
  }
  probes.push_back(Pt(poles.front()) - 3.0 * Vec(d1));
  probes.push_back(Pt(poles.back()) + 4.0 * Vec(d1) + 1.0 * Vec(normal));
  probes.push_back(KORMathPoint(0.0, 0.0, 0.0));
  const std::vector<double> onCopy = Distances(reloaded.factory, copy, probes);
  const std::vector<double> onTruth = Distances(reloaded.factory, truth, probes);
  for (size_t i = 0; i < probes.size(); ++i)
  {
    ASSERT_GE(onTruth[i], 0.0) << i;
    EXPECT_NEAR(onCopy[i], onTruth[i], 1e-9) << "point " << i;
  }
  const double length = KORMassProperties1D(truth).GetLength();
  ASSERT_GT(length, 10.0);
  EXPECT_NEAR(KORMassProperties1D(copy).GetLength(), length, 1e-9 * length);
}
