#include "DMLoadInterface.h"
#include "DMSolveInterface.h"
#include "KORCrvEvalCommand.h"
#include "DMPatchInterface.h"
#include "DMTagInterface.h"
#include "KOREdtCstrnCrvSur.h"
#include "KOREdtCstrnPtCrv.h"
#include "KOREdtCstrnPtPCrv.h"
#include "KOREdtCstrnPtSur.h"
#include "KOREdtLinkSurSur.h"
#include "KOREdtLoadSurPress.h"
#include "KOREdtLoadSurSpr.h"
#include "KOREdtSurZone.h"
#include "KOREdtTrace.h"
#include "KOREnergyDeformableCurve.h"
#include "KOREnergyDeformableSurface.h"
#include "KORTrace.h"
#include "ObjectLayerTestGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace
{
// The codes each model kind takes, everything else refused.
struct ModelCodeCase
{
  const char* kind;
  std::set<int> constraints;
  std::set<int> loads;
};

void expectCodeTable(KOREnergyDeformableModel& model, const ModelCodeCase& c)
{
  for (int code = -2; code <= 23; ++code)
  {
    const int before = model.GetNbOfConstraints() + model.GetNbOfLoads();
    KOREnergyDeformableComponent* made = nullptr;
    if (c.constraints.count(code))
      made = model.CreateConstraint(code);
    else if (c.loads.count(code))
      made = model.CreateLoad(code);
    else
    {
      EXPECT_EQ(model.CreateConstraint(code), nullptr) << c.kind << " code " << code;
      EXPECT_EQ(model.CreateLoad(code), nullptr) << c.kind << " code " << code;
      EXPECT_EQ(model.GetNbOfConstraints() + model.GetNbOfLoads(), before);
      continue;
    }
    ASSERT_NE(made, nullptr) << c.kind << " code " << code;
    EXPECT_EQ(made->GetType(), code);
    EXPECT_EQ(made->GetModel(), &model);
    EXPECT_EQ(made->IsActive(), 0);
    EXPECT_EQ(model.GetNbOfConstraints() + model.GetNbOfLoads(), before + 1);
  }
  // A constraint code is no load and a load code no constraint: nothing is listed under the wrong kind.
  const int any_constraint = *c.constraints.begin();
  const int any_load = *c.loads.begin();
  EXPECT_EQ(model.CreateLoad(any_constraint), nullptr);
  EXPECT_EQ(model.CreateConstraint(any_load), nullptr);
  EXPECT_EQ(model.GetNbOfConstraints(), static_cast<int>(c.constraints.size()));
  EXPECT_EQ(model.GetNbOfLoads(), static_cast<int>(c.loads.size()));
}

std::string capturedTrace(const std::function<void()>& iRun)
{
  testing::internal::CaptureStdout();
  iRun();
  return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(KOREnergyDeformableModel, EachModelKindTakesItsOwnCodesOnly)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableCurve curve(scene.Curve(4));
  KOREnergyDeformableCurve pcurve(scene.PCurve(sheet, 0.2, 0.3, 2.5, 2.1, 3));
  KOREnergyDeformableSurface surface(sheet);
  expectCodeTable(curve, {"3-D curve", {0}, {4, 7, 10, 13, 16}});
  expectCodeTable(pcurve, {"parameter-plane curve", {1}, {5, 8, 11, 14, 17}});
  expectCodeTable(surface, {"surface", {2, 3}, {6, 9, 12, 15, 18, 19}});
  EXPECT_EQ(surface.GetNbOfZones(), 0);
  EXPECT_EQ(surface.GetConstraintAt(5), nullptr);
  // A patch of a parameter-plane curve is a parameter-plane curve too.
  KORPNurbs* planeCurve = static_cast<KORPNurbs*>(pcurve.GetGeometry());
  KORCrvParam low = objectLayerParam(planeCurve, 0.5), high = objectLayerParam(planeCurve, 1.5);
  KOREnergyDeformableCurve* child = pcurve.CreateChild(low, high, 1);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->CreateConstraint(KOREdtCstrnPtCrvType), nullptr);
  ASSERT_NE(child->CreateConstraint(KOREdtCstrnPtPCrvType), nullptr);
  EXPECT_EQ(surface.GetLoadAt(-1), nullptr);
}

TEST(KOREnergyDeformableModel, APointConstraintDeformsTheCallersSurfaceInPlaceAndTheReloadKeepsIt)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  const unsigned long tag = sheet->GetPersistentTag();
  auto* model = new KOREnergyDeformableSurface(sheet);
  EXPECT_EQ(model->GetGeometry(), sheet);
  EXPECT_EQ(model->GetDomainFlag(), 0);
  EXPECT_EQ(model->GetTag(), 2);
  int rtn = 0;
  EXPECT_EQ(DM_get_entity(rtn, model->GetDS_dmod()), model);

  KORSurParam at = objectLayerParam(sheet, 1.3, 1.7);
  KORMathPoint before;
  sheet->EvalPoint(at, before);
  const KORMathPoint target = before + 0.3 * scene.frame.normal + 0.1 * scene.frame.e1;
  auto* point = static_cast<KOREdtCstrnPtSur*>(model->CreateConstraint(KOREdtCstrnPtSurType));
  point->SetPoint(at);
  KORMathPoint position = target;
  point->ConstrainPosition(&position);
  EXPECT_EQ(point->IsPositionConstrained(), 1);
  point->SetActivity(1);
  EXPECT_EQ(model->Solve(), 0);

  KORMathPoint after;
  sheet->EvalPoint(at, after);
  EXPECT_LT(objectLayerDistance(after, target), 1e-10);
  EXPECT_LT(objectLayerPoleGap(sheet, model->GetDS_dmod()), 1e-15);
  EXPECT_EQ(sheet->GetPersistentTag(), tag);

  std::stringstream stream;
  KORSaveTOVContainer(scene.factory, stream);
  delete model;
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(tag));
  ASSERT_NE(back, nullptr);
  KORMathPoint reread;
  back->EvalPoint(objectLayerParam(back, 1.3, 1.7), reread);
  EXPECT_LT(objectLayerDistance(reread, target), 1e-10);
  KORCloseTOVContainer(reloaded);
}

TEST(KOREnergyDeformableModel, CurvesOfSpaceAndOfAParameterPlaneAreDeformedInPlace)
{
  ObjectLayerScene scene;
  KORNurbsCurve* space = scene.Curve(4);
  KORNurbsSurface* sheet = scene.Sheet(3);
  KORPNurbs* plane = scene.PCurve(sheet, 0.2, 0.3, 2.5, 2.1, 3);
  const unsigned long spaceTag = space->GetPersistentTag();
  const unsigned long planeTag = plane->GetPersistentTag();
  {
    KOREnergyDeformableCurve model(space);
    KORCrvParam at = objectLayerParam(space, 2.4);
    KORMathPoint start;
    space->Eval(at, KORCrvEvalCommand::EvalPoint, &start, nullptr, nullptr, nullptr);
    KORMathPoint target = start + 0.25 * scene.frame.normal - 0.1 * scene.frame.e2;
    auto* point = static_cast<KOREdtCstrnPtCrv*>(model.CreateConstraint(KOREdtCstrnPtCrvType));
    point->SetPoint(at);
    point->ConstrainPosition(&target);
    point->SetActivity(1);
    EXPECT_EQ(model.Solve(), 0);
    KORMathPoint after;
    space->Eval(at, KORCrvEvalCommand::EvalPoint, &after, nullptr, nullptr, nullptr);
    EXPECT_LT(objectLayerDistance(after, target), 1e-10);
  }
  {
    KOREnergyDeformableCurve model(plane);
    KORCrvParam at = objectLayerParam(plane, 1.5);
    KORSurParam target = objectLayerParam(sheet, 1.2, 1.9);
    auto* point = static_cast<KOREdtCstrnPtPCrv*>(model.CreateConstraint(KOREdtCstrnPtPCrvType));
    point->SetPoint(&at);
    point->ConstrainPosition(&target);
    point->SetActivity(1);
    EXPECT_EQ(model.Solve(), 0);
    KORSurParam after;
    plane->EvalUV(at, KORCrvEvalCommand::EvalPoint, &after, nullptr, nullptr, nullptr);
    EXPECT_NEAR(after.GetParamU(), 1.2, 1e-10);
    EXPECT_NEAR(after.GetParamV(), 1.9, 1e-10);
    EXPECT_EQ(plane->GetSurface(), sheet);
  }
  std::stringstream stream;
  KORSaveTOVContainer(scene.factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  auto* backSpace = dynamic_cast<KORNurbsCurve*>(reloaded->FindObjectFromTag(spaceTag));
  auto* backPlane = dynamic_cast<KORPNurbs*>(reloaded->FindObjectFromTag(planeTag));
  ASSERT_NE(backSpace, nullptr);
  ASSERT_NE(backPlane, nullptr);
  KORSurParam uv;
  backPlane->EvalUV(objectLayerParam(backPlane, 1.5), KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  EXPECT_NEAR(uv.GetParamU(), 1.2, 1e-10);
  KORCloseTOVContainer(reloaded);
}

TEST(KOREnergyDeformableModel, ConflictingConstraintsFailTheSolveWithTheTraceLinesAndStillWriteBack)
{
  ObjectLayerScene scene;
  KORNurbsSurface* sheet = scene.Sheet(3);
  KOREnergyDeformableSurface model(sheet);
  KORSurParam at = objectLayerParam(sheet, 1.5, 1.5);
  KORMathPoint up = scene.frame.At(1.5, 1.5, 1.0);
  KORMathPoint down = scene.frame.At(1.5, 1.5, -1.0);
  for (KORMathPoint* target : {&up, &down})
  {
    auto* point = static_cast<KOREdtCstrnPtSur*>(model.CreateConstraint(KOREdtCstrnPtSurType));
    point->SetPoint(at);
    point->ConstrainPosition(target);
    point->SetActivity(1);
  }
  // The caller's surface moved away from the kernel's shape: the failed solve writes it back all the same.
  KORMathPoint corner;
  sheet->GetOneControlPoint(1, 1, corner);
  sheet->SetOneControlPoint(1, 1, corner + 0.5 * scene.frame.normal);
  ASSERT_GT(objectLayerPoleGap(sheet, model.GetDS_dmod()), 0.4);
  int result = 0;
  const std::string trace = capturedTrace([&] { result = model.Solve(); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(trace, "ERROR ERROR ERROR using framework EnergyDeformationToolkit:\n"
                   "Two or more conflicting constraints\n");
  EXPECT_LT(objectLayerPoleGap(sheet, model.GetDS_dmod()), 1e-15);
}

TEST(KOREnergyDeformableModel, AModelWithoutKernelModelAnswersSoundly)
{
  ObjectLayerScene scene;
  // No geometry at all, and a curve of the wrong kind: models without kernel model.
  KOREnergyDeformableSurface none(static_cast<KORNurbsSurface*>(nullptr));
  EXPECT_EQ(none.GetDS_dmod(), nullptr);
  EXPECT_EQ(none.GetDomainScale(), 1.0);
  int result = 0;
  const std::string trace = capturedTrace([&] { result = none.Solve(); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(trace, "ERROR ERROR ERROR using framework EnergyDeformationToolkit:\nUnknown error number: -151\n");
  KOREnergyDeformableLoad* spring = none.CreateLoad(KOREdtLoadSurSprType);
  ASSERT_NE(spring, nullptr);
  spring->SetActivity(1);
  spring->SetGain(4.0);
  EXPECT_EQ(spring->GetGain(), 4.0);
  EXPECT_EQ(none.GetNbOfSiblings(), 0);
  EXPECT_EQ(none.GetSiblingAt(0), nullptr);
  KORSurParam low = objectLayerParam(scene.Sheet(3), 0.5, 0.5);
  EXPECT_EQ(none.CreateChild(low, low, 0, nullptr, 1), nullptr);
  EXPECT_EQ(none.GetNbOfChildren(), 0);
}

TEST(KOREnergyDeformableModel, ChildPatchesHaveTheirOwnGeometryAndGoWithTheirParent)
{
  ObjectLayerScene scene;
  KORNurbsCurve* space = scene.Curve(6);
  auto* model = new KOREnergyDeformableCurve(space);
  EXPECT_EQ(model->GetContinuityAsAChild(), -1);
  model->SetContinuityAsAChild(0);
  EXPECT_EQ(model->GetContinuityAsAChild(), -1);
  KORCrvParam lows[3] = {objectLayerParam(space, 0.5), objectLayerParam(space, 2.5), objectLayerParam(space, 4.5)};
  KORCrvParam highs[3] = {objectLayerParam(space, 1.5), objectLayerParam(space, 3.5), objectLayerParam(space, 5.5)};
  std::vector<int> tags;
  for (int k = 0; k < 3; ++k)
  {
    KOREnergyDeformableCurve* child = model->CreateChild(lows[k], highs[k], 2);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetParent(), model);
    EXPECT_EQ(child->GetDomainFlag(), 2);
    EXPECT_EQ(child->GetContinuityAsAChild(), 1);
    ASSERT_NE(child->GetGeometry(), nullptr);
    EXPECT_NE(child->GetGeometry(), space);
    EXPECT_EQ(child->GetGeometry()->GetContainer(), scene.factory);
    EXPECT_EQ(child->CreateConstraint(KOREdtCstrnPtCrvType)->GetModel(), child);
    tags.push_back(child->GetTag());
  }
  EXPECT_EQ(model->GetNbOfChildren(), 3);
  EXPECT_EQ(model->GetChildAt(1)->GetTag(), tags[1]);
  // A patch over the whole curve is refused: no child.
  KORCrvParam start = objectLayerParam(space, 0.0), end = objectLayerParam(space, 6.0);
  EXPECT_EQ(model->CreateChild(start, end, 1), nullptr);
  EXPECT_EQ(model->GetNbOfChildren(), 3);

  delete model->GetChildAt(0);
  EXPECT_EQ(model->GetNbOfChildren(), 2);
  int rtn = 0;
  EXPECT_EQ(DM_find_patch_by_tag(rtn, model->GetDS_dmod(), tags[0]), nullptr);
  EXPECT_NE(DM_find_patch_by_tag(rtn, model->GetDS_dmod(), tags[2]), nullptr);
  // Through a base pointer the whole tree goes.
  KOREnergyDeformableModel* base = model;
  delete base;
}

TEST(KOREnergyDeformableModel, EnergyWeightsAndSettingsGoThroughTheKernel)
{
  ObjectLayerScene scene;
  KOREnergyDeformableCurve curve(scene.Curve(4));
  EXPECT_EQ(curve.GetAlpha(), 1.0);
  EXPECT_EQ(curve.GetBeta(), 5.0);
  curve.SetAlpha(2.5);
  curve.SetBeta(0.5);
  EXPECT_EQ(curve.GetAlpha(), 2.5);
  EXPECT_EQ(curve.GetBeta(), 0.5);
  curve.SetGamma(0.25);
  EXPECT_EQ(curve.GetGamma(), 0.25);
  EXPECT_EQ(curve.GetEnergyOrder(), 0);
  curve.SetEnergyOrder(3);
  EXPECT_EQ(curve.GetEnergyOrder(), 3);
  const int shape = curve.GetDefaultShapeMechanism();
  curve.SetDefaultShapeMechanism(1 - shape);
  EXPECT_EQ(curve.GetDefaultShapeMechanism(), 1 - shape);

  KOREnergyDeformableSurface surface(scene.Sheet(3));
  double au = 0, av = 0, at = 0, bu = 0, bv = 0, bt = 0;
  surface.GetAlpha(au, av, at);
  surface.GetBeta(bu, bv, bt);
  EXPECT_EQ(std::vector<double>({au, av, at, bu, bv, bt}), std::vector<double>({1.0, 1.0, 0.0, 5.0, 5.0, 0.0}));
  surface.SetAlpha(0.5, 0.75, 0.125);
  surface.SetBeta(2.0, 3.0, 0.25);
  surface.GetAlpha(au, av, at);
  surface.GetBeta(bu, bv, bt);
  EXPECT_EQ(std::vector<double>({au, av, at, bu, bv, bt}), std::vector<double>({0.5, 0.75, 0.125, 2.0, 3.0, 0.25}));
}

TEST(KOREnergyDeformableModel, TheDiagnosticTraceIsMadeAtLoadOnStandardOutput)
{
  KORTrace* trace = KOREdtTrace();
  ASSERT_NE(trace, nullptr);
  EXPECT_STREQ(trace->GetName(), "KOREdtTrace");
  EXPECT_STREQ(trace->GetTitle(), "Trace de KOREdtTrace");
  EXPECT_EQ(trace->IsActive(), 1);
  trace->SetActive(0);
  EXPECT_EQ(capturedTrace([&] { trace->TraPutLN("hidden"); }), "");
  trace->SetActive(1);
  EXPECT_EQ(capturedTrace([&] { trace->TraPutLN("shown"); }), "shown\n");
}
