#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORCartesianPoint.h"
#include "KORConstantFilletTool.h"
#include "KORCrvLimits.h"
#include "KORCompositeLaw.h"
#include "KORLaw.h"
#include "KORLinearLaw.h"
#include "KORLine.h"
#include "KORMathPolynomX.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORVariableFilletTool.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace
{
class KORConnectRadiusCheckTest : public ::testing::Test
{
protected:
  KORPlane* Limited(const KORMathPoint& iOrigin, const KORMathVector& iNormal)
  {
    KORPlane* plane = container.Plane(iOrigin, iNormal);
    KORSurLimits limits;
    limits.SetExtremities(-5., -5., 5., 5., nullptr);
    plane->SetLimits(limits);
    return plane;
  }
  KORCurve* Line(const KORMathPoint& iA, const KORMathPoint& iB)
  {
    KORCrvLimits limits;
    KORLine* line = container.Factory()->CreateLine(iA, iB, limits);
    line->SetLimits(limits);
    return line;
  }

  KOROperatorTestContainer container;
};

constexpr const char* kRadiusRefused = "KORGeoOpInError GeoOpInSweepInvalidRadius_ERR_3007 KORGeometricOperators";
} // namespace

TEST_F(KORConnectRadiusCheckTest, AConstantRadiusThatIsNotFiniteIsRefusedByEveryConnectKind)
{
  // Tilted off the origin: a floor, a wall, a point and lines near their corner.
  const KORMathPoint o(0.7, -1.3, 2.1);
  KORMathVector n1(0.2, 0.1, 1.);
  KORMathVector n2(1., -0.1, 0.2);
  n1.Normalize();
  n2.Normalize();
  KORPlane* floor = Limited(o, n1);
  KORPlane* wall = Limited(o, n2);
  KORPoint* point = container.Factory()->CreateCartesianPoint(o.GetX() + 0.3, o.GetY(), o.GetZ() + 0.5);
  KORCurve* first = Line(o, o + 4. * (n1 ^ n2));
  KORCurve* second = Line(o + 0.5 * n2, o + 0.5 * n2 + 4. * (n1 ^ n2));
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  using Maker = std::function<KORConnect*(const KORConnectTool*)>;
  const struct
  {
    const char* kind;
    Maker make;
  } kinds[] = {
    {"surface/surface", [&](const KORConnectTool* t) { return CreateConnect(container.Factory(), floor, 1, wall, 1, t, ADVANCED); }},
    {"curve/surface", [&](const KORConnectTool* t) { return CreateConnect(container.Factory(), second, 1, floor, 1, t, ADVANCED); }},
    {"point/surface", [&](const KORConnectTool* t) { return CreateConnect(container.Factory(), point, floor, 1, t, ADVANCED); }},
    {"curve/curve", [&](const KORConnectTool* t) { return CreateConnect(container.Factory(), first, second, t, ADVANCED); }},
  };
  for (const auto& kind : kinds)
    for (double radius : {inf, -inf, nan})
    {
      SCOPED_TRACE(testing::Message() << kind.kind << " radius " << radius);
      const KORConstantFilletTool tool(radius);
      KORConnectHolder connect(kind.make(&tool));
      ASSERT_NE(connect, nullptr);
      EXPECT_EQ(KORKeyRaisedBy([&] { connect->Run(); }), kRadiusRefused);
      EXPECT_EQ(connect->GetNumberOfPieces(), 0);
    }
}

TEST_F(KORConnectRadiusCheckTest, AVariableRadiusThatIsNotFiniteAlongTheSpineIsRefused)
{
  KORPlane* floor = Limited(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.));
  KORPlane* wall = Limited(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
  KORCurve* spine = Line(KORMathPoint(0., -4., 0.), KORMathPoint(0., 4., 0.));
  KORCrvLimits limits;
  spine->GetLimits(limits);
  double start = 0.;
  double end = 0.;
  limits.GetExtremities(start, end);
  // The spine mapped onto [0, 8], r = 1 + c s^360 there: every value and coefficient of the laws
  // within the model, yet beyond the largest double from s = 7.2 on for c = 1 or -1.
  KORLaw* mapping = container.Factory()->CreateLinearLaw(start, 0., end, 8.);
  for (double slope : {0., 1., -1.})
  {
    SCOPED_TRACE(slope);
    std::vector<double> coefficients(361, 0.);
    coefficients[0] = 1.;
    coefficients[360] = slope;
    const KORMathPolynomX polynomial(360, coefficients.data());
    const KORMathFunctionX* functions[1] = {&polynomial};
    const double parameters[2] = {0., 8.};
    KORLaw* radius = container.Factory()->CreateCompositeLaw(1, parameters, functions);
    const KORVariableFilletTool tool(spine, radius, mapping);
    KORConnectHolder connect(CreateConnect(container.Factory(), floor, 1, wall, 1, &tool, ADVANCED));
    const std::string raised = KORKeyRaisedBy([&] { connect->Run(); });
    if (slope == 0.)
    {
      EXPECT_EQ(raised, "");
      EXPECT_EQ(connect->GetNumberOfPieces(), 1);
    }
    else
    {
      EXPECT_EQ(raised, kRadiusRefused);
      EXPECT_EQ(connect->GetNumberOfPieces(), 0);
    }
  }
}
