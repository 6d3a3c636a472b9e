#include "KORBreakInfo.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORMathPlane.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORSphere.h"
#include "KORSurParam.h"
#include "Profiles/KORFrFProfileTestGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>

TEST(KORBreakInfo, ExternalConstraintIsACopyOfTheFixedPlaneOrTheSupportTangentPlane)
{
  KORFrFTestContainer container;
  KORBreakInfo record;
  KORMathPlane* plane = nullptr;

  // Neither plane nor support: no constraint, and no crash.
  plane = reinterpret_cast<KORMathPlane*>(&record);
  record.EvalExternalConstraint(plane);
  EXPECT_EQ(plane, nullptr);

  // A fixed plane: an equal but distinct plane at each call.
  const KORMathAxis tilted = FrFProfileTiltedAxis();
  KORMathPlane fixed(tilted.GetOrigin(), tilted.GetFirstDirection(), tilted.GetSecondDirection());
  record._plane = &fixed;
  std::unique_ptr<KORMathPlane> first, second;
  record.EvalExternalConstraint(plane);
  first.reset(plane);
  record.EvalExternalConstraint(plane);
  second.reset(plane);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), &fixed);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->GetOrigin(), fixed.GetOrigin());
  EXPECT_EQ(first->GetNormal(), fixed.GetNormal());

  // A support p-line on a sphere off the origin: the tangent plane at the vertex is normal to the radius.
  const double radius = 2.5;
  KORSurface* sphere = container.Factory()->CreateSphere(tilted, radius);
  KORSurParam a, b;
  sphere->CreateParam(0.3, -0.4, a);
  sphere->CreateParam(2.1, 0.9, b);
  KORPLine* line = container.Factory()->CreatePLine(a, b, sphere);
  record._plane = nullptr;
  record._support = line;
  const KORCrvLimits limits = KORFrFLimitsOf(line);
  for (double ratio : {0.0, 0.35, 0.8, 1.0})
  {
    record._crvParam = KORCrvParam(ratio, limits);
    record.EvalExternalConstraint(plane);
    const std::unique_ptr<KORMathPlane> tangent(plane);
    ASSERT_TRUE(tangent);
    KORMathPoint vertex;
    line->Eval(record._crvParam, KORCrvEvalCommand::EvalPoint, &vertex, nullptr, nullptr, nullptr);
    EXPECT_LT(tangent->GetOrigin().DistanceTo(vertex), 1e-12) << ratio;
    const KORMathVector radial = vertex - tilted.GetOrigin();
    EXPECT_NEAR(radial.Norm(), radius, 1e-12) << ratio;
    EXPECT_LT(FrFProfileSine(tangent->GetNormal(), radial), 1e-12) << ratio;
  }
  // Copies share the borrowed pointers.
  const KORBreakInfo copy(record);
  EXPECT_EQ(copy._support, line);
  EXPECT_EQ(copy._crvParam.GetParam(), record._crvParam.GetParam());
}
