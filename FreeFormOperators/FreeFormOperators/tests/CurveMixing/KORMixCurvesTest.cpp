#include "KORMixCurves.h"

#include "CurveDegree/KORNurbsCurveTestKit.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
KORMathPoint MixPole(const KORNurbsCurve* iCurve, long iRank)
{
  KORMathPoint pole;
  iCurve->GetOneControlPoint(iRank, pole);
  return pole;
}

struct MixOperatorDeleter
{
  void operator()(KORMixCurves* iOperator) const { Remove(iOperator); }
};
using MixPtr = std::unique_ptr<KORMixCurves, MixOperatorDeleter>;

KORMathPoint MixCombination(double iA, const KORMathPoint& iP, double iB, const KORMathPoint& iQ)
{
  return KORMathPoint(iA * iP.GetX() + iB * iQ.GetX(), iA * iP.GetY() + iB * iQ.GetY(),
                      iA * iP.GetZ() + iB * iQ.GetZ());
}
} // namespace

// Two non-rational curves on one knot vector mix into a A(t) + b B(t) everywhere, for both creators
// and for coefficients that do not add up to 1.
TEST(KORMixCurves, NonRationalMixIsTheCombinationOfTheCurves)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curveA = KitCurve(factory, 3, 8, false, 0.0);
  KORNurbsCurve* curveB = KitCurve(factory, 3, 8, false, 1.9);
  double low = 0, high = 0;
  KitLimits(curveA, low, high);
  const std::vector<double> parameters = KitParameters(low, high, 100);
  const std::vector<KORMathPoint> pointsA = KitSamples(curveA, parameters), pointsB = KitSamples(curveB, parameters);
  struct Case
  {
    double a;
    double b;
    bool oneCoefficient;
  };
  const Case cases[] = {{0.3, 0.7, true}, {0.0, 1.0, true}, {1.0, 0.0, true}, {0.3, 0.9, false}, {-0.5, 2.0, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.a);
    SCOPED_TRACE(c.b);
    MixPtr mix(c.oneCoefficient ? CreateMixCurves(factory, curveA, curveB, c.a, BASIC)
                                : CreateMixCurves(factory, curveA, curveB, c.a, c.b, BASIC));
    const KORNurbsCurve* mixed = mix->GetMixedCurve();
    ASSERT_NE(mixed, nullptr);
    EXPECT_FALSE(mixed->IsRational());
    std::vector<KORMathPoint> expected;
    for (size_t k = 0; k < parameters.size(); ++k)
      expected.push_back(MixCombination(c.a, pointsA[k], c.b, pointsB[k]));
    EXPECT_LT(KitGap(KitSamples(mixed, parameters), expected), 1e-12);
  }
}

// With one rational curve the plain one counts as weight 1: the mid mix has weights (wA + 1) / 2 and
// poles that are the means of the poles.
TEST(KORMixCurves, RationalMixWeighsThePlainCurveAsOne)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* rational = KitCurve(factory, 3, 5, true, 0.2);
  KORNurbsCurve* plain = KitCurve(factory, 3, 5, false, 1.3);
  for (const bool rationalFirst : {true, false})
  {
    SCOPED_TRACE(rationalFirst);
    KORNurbsCurve* first = rationalFirst ? rational : plain;
    KORNurbsCurve* second = rationalFirst ? plain : rational;
    MixPtr mix(CreateMixCurves(factory, first, second, 0.5, 0.5, BASIC));
    const KORNurbsCurve* mixed = mix->GetMixedCurve();
    ASSERT_TRUE(mixed->IsRational());
    for (long k = 1; k <= rational->GetKnotVector()->GetNumberOfControlPoints(); ++k)
    {
      EXPECT_DOUBLE_EQ(mixed->GetOneWeight(k), (rational->GetOneWeight(k) + 1.0) / 2.0) << k;
      EXPECT_LT(MixPole(mixed, k).DistanceTo(
                  MixCombination(0.5, MixPole(rational, k), 0.5, MixPole(plain, k))),
                1e-12)
        << k;
    }
  }
}

// Bad input is refused before any curve is made: null curves or factory (0x20003 with the missing type),
// a B whose pole count is not A's, a coefficient that is not a number, and coefficients that cancel a
// weight (0x20008).
TEST(KORMixCurves, BadInputIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curveA = KitCurve(factory, 3, 6, true);
  KORNurbsCurve* fewer = KitCurve(factory, 3, 5);
  KORNurbsCurve* more = KitCurve(factory, 3, 7);
  KORNurbsCurve* curveB = KitCurve(factory, 3, 6);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto made = [](KORMixCurves* iOperator) { Remove(iOperator); };
  KitExpectRefusals("KORMixCurves", {
    {"null A", [&] { made(CreateMixCurves(factory, nullptr, curveB, 0.5, BASIC)); }, 0x20003u, "KORNurbsCurve"},
    {"null B", [&] { made(CreateMixCurves(factory, curveA, nullptr, 0.5, 0.5, BASIC)); }, 0x20003u,
     "KORNurbsCurve"},
    {"null factory", [&] { made(CreateMixCurves(nullptr, curveA, curveB, 0.5, BASIC)); }, 0x20003u,
     "KORGeoFactory"},
    {"B with fewer poles", [&] { made(CreateMixCurves(factory, curveA, fewer, 0.5, BASIC)); }, 0x20008u, nullptr},
    {"B with more poles", [&] { made(CreateMixCurves(factory, curveA, more, 0.5, BASIC)); }, 0x20008u, nullptr},
    {"NaN coefficient", [&] { made(CreateMixCurves(factory, curveA, curveB, nan, BASIC)); }, 0x20008u, nullptr},
    {"cancelled weights", [&] { made(CreateMixCurves(factory, curveA, curveB, 1.0, -1.0, BASIC)); }, 0x20008u,
     nullptr},
  });
  MixPtr advanced(CreateMixCurves(factory, curveA, curveB, 0.5, ADVANCED));
  EXPECT_EQ(advanced->GetMixedCurve(), nullptr);
}

// The mixed curve is saved and read back.
TEST(KORMixCurves, MixedCurveSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curveA = KitCurve(factory, 4, 5, true, 0.3);
  KORNurbsCurve* curveB = KitCurve(factory, 4, 5, false, 2.2);
  MixPtr mix(CreateMixCurves(factory, curveA, curveB, 0.35, BASIC));
  EXPECT_EQ(KitExpectSurvivesSaveAndLoad(factory, mix->GetMixedCurve()), 4);
}
