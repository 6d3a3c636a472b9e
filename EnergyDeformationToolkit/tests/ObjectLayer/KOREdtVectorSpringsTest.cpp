#include "DMTagInterface.h"
#include "KORCrvEvalCommand.h"
#include "KOREdtCstrnCrvSur.h"
#include "KOREdtCstrnPtCrv.h"
#include "KOREdtLoadCrvVectSpr.h"
#include "KOREdtLoadSurVectSpr.h"
#include "KOREnergyDeformableCurve.h"
#include "KOREnergyDeformableSurface.h"
#include "KORMathDirection.h"
#include "ObjectLayerTestGeometry.h"

#include <gtest/gtest.h>

namespace
{
// Activates the load and tells whether it reached the kernel.
bool vectorSpringMade(KOREnergyDeformableModel& model, KOREnergyDeformableLoad* load)
{
  int rtn = 0;
  const int before = DM_get_tag_count(rtn, model.GetDS_dmod());
  load->SetActivity(1);
  return DM_get_tag_count(rtn, model.GetDS_dmod()) != before;
}

// Cubic curve of 9 poles over [0, 0.6] (arcs of 0.1, which the kernel rescales: a domain scale apart from 1).
KORNurbsCurve* shortArcCurve(ObjectLayerScene& scene)
{
  KORKnotVector knots(ObjectLayerScene::Knots(6), 0.1);
  KORMathSetOfPoints poles;
  for (int i = 0; i < 9; ++i)
    poles.AddPoint(scene.frame.At(0.075 * i, 0.02 * std::sin(1.3 * i), 0.0));
  return scene.factory->CreateNurbsCurve(knots, 0, poles, nullptr, KORParameterizationAsGiven);
}
} // namespace

TEST(KOREdtVectorSprings, ACurveTangentIsPulledTowardsItsTargetInTheCurvesOwnUnits)
{
  ObjectLayerScene scene;
  KORNurbsCurve* space = shortArcCurve(scene);
  KOREnergyDeformableCurve model(space);
  ASSERT_NE(model.GetDomainScale(), 1.0);
  for (double t : {0.0, 0.6})
  {
    auto* end = static_cast<KOREdtCstrnPtCrv*>(model.CreateConstraint(KOREdtCstrnPtCrvType));
    KORCrvParam at = objectLayerParam(space, t);
    KORMathPoint where;
    space->Eval(at, KORCrvEvalCommand::EvalPoint, &where, nullptr, nullptr, nullptr);
    end->SetPoint(at);
    end->ConstrainPosition(&where);
    end->SetActivity(1);
  }
  KORCrvParam middle = objectLayerParam(space, 0.3);
  KORMathVector target = 0.6 * scene.frame.e1 + 0.3 * scene.frame.normal;
  auto* spring = static_cast<KOREdtLoadCrvVectSpr*>(model.CreateLoad(KOREdtLoadCrvVectSprType));
  spring->SetGain(1e5);
  spring->SetParamAndTarget(middle, &target);
  ASSERT_TRUE(vectorSpringMade(model, spring));
  // Each solve pulls from the shape it starts at: a few rounds bring the tangent onto the target.
  for (int round = 0; round < 8; ++round)
    EXPECT_EQ(model.Solve(), 0);
  KORMathVector tangent;
  space->Eval(middle, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  EXPECT_LT((tangent - target).Norm(), 1e-3 * target.Norm());
}

TEST(KOREdtVectorSprings, ASurfaceNormalTargetIsKeptAsGiven)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface model(sheet);
  for (KORPNurbs* edge : {scene.PCurve(sheet, 0.0, 0.0, 3.0, 0.0), scene.PCurve(sheet, 3.0, 0.0, 3.0, 3.0),
                          scene.PCurve(sheet, 3.0, 3.0, 0.0, 3.0), scene.PCurve(sheet, 0.0, 3.0, 0.0, 0.0)})
  {
    auto* held = static_cast<KOREdtCstrnCrvSur*>(model.CreateConstraint(KOREdtCstrnCrvSurType));
    held->SetCurve(edge);
    held->ConstrainPosition();
    held->SetActivity(1);
  }
  KORSurParam at = objectLayerParam(sheet, 1.5, 1.5);
  KORMathVector tilted = scene.frame.normal + 0.3 * scene.frame.e1;
  auto* spring = static_cast<KOREdtLoadSurVectSpr*>(model.CreateLoad(KOREdtLoadSurVectSprType));
  spring->SetGain(1e5);
  spring->SetParamAndTarget(at, 0, &tilted);
  ASSERT_TRUE(vectorSpringMade(model, spring));
  for (int round = 0; round < 8; ++round)
    EXPECT_EQ(model.Solve(), 0);
  KORMathDirection normal;
  sheet->EvalNormal(at, normal);
  KORMathVector unit = tilted;
  unit.Normalize();
  // From 0.31 away the held sheet turns most of the way onto the target normal.
  EXPECT_LT((KORMathVector(normal) - unit).Norm(), 0.05);
}
