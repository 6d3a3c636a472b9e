#include "KORI2DWFFactory.h"
#include "KORI2DPoint.h"
#include "KORI2DWireFactory.h"
#include "KORICkeParm.h"
#include "KORICkeParmFactory.h"
#include "KORIMechanicalTool.h"
#include "KORIMove.h"
#include "KORIPrtProceduralView.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORIDescendants.h"
#include "KORIMechanicalRootFactory.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIPrtBooleanFactory.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORIPrtManagement.h"
#include "KORIPrtPart.h"
#include "KORIPrism.h"
#include "KORIRevol.h"
#include "KORIQEFAssemble.h"
#include "KORIQEFFactory.h"
#include "KORIQEFLine.h"
#include "KORIQEFPlane.h"
#include "KORIQEFPoint.h"
#include "KORIQEFScaling.h"
#include "KORISketch.h"
#include "KORITOVContainer.h"
#include "KORLine.h"
#include "KORGeoFactory.h"
#include "KORISketchFactory.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORListValKORISpecObject_var.h"
#include "KORCurve.h"
#include "KORCircle.h"
#include "KORLine.h"
#include "KORMmPartContainer.h"
#include "KORMmSketch.h"
#include "KORMfLabelBuilders.h"
#include "KORIMfBRepFeature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace
{
constexpr double KORMmNaN = std::numeric_limits<double>::quiet_NaN();

// A part container reached only through its interfaces, as the conversion reaches it.
struct KORMmPartHolder
{
  KORMmPartContainer* container = new KORMmPartContainer;
  KORIPrtContainer_var part{static_cast<KORBaseUnknown*>(container)};
  KORIPrtFactory_var shapes{static_cast<KORBaseUnknown*>(container)};
  KORIPrtBooleanFactory_var booleans{static_cast<KORBaseUnknown*>(container)};
  KORIMechanicalRootFactory_var roots{static_cast<KORBaseUnknown*>(container)};
  KORISketchFactory_var sketches{static_cast<KORBaseUnknown*>(container)};
  KORIQEFFactory_var hybrid{static_cast<KORBaseUnknown*>(container)};
  ~KORMmPartHolder()
  {
    part = nullptr;
    shapes = nullptr;
    booleans = nullptr;
    roots = nullptr;
    sketches = nullptr;
    hybrid = nullptr;
    container->Release();
  }

  int MemberCount() const
  {
    KORListValKORBaseUnknown_var members;
    container->ListMembersHere("KORISpecObject", members);
    return members.Size();
  }

  // A sketch whose caller reference the holder keeps.
  KORISpecObject_var Sketch(const double* iOrigin, const double* iFirst, const double* iSecond)
  {
    KORISpecObject* sketch = sketches->CreateSketch(iOrigin, iFirst, iSecond);
    KORISpecObject_var held(sketch);
    if (sketch)
      sketch->Release();
    return held;
  }
};

// Takes over the caller's reference of a creation.
KORISpecObject_var KORMmHeld(KORBaseUnknown* iCreated)
{
  KORISpecObject_var held(iCreated);
  if (iCreated)
    iCreated->Release();
  return held;
}

std::string KORMmName(const KORISpecObject_var& iFeature) { return iFeature->GetName().ConvertToChar(); }
std::string KORMmType(const KORISpecObject_var& iFeature) { return iFeature->GetType().ConvertToChar(); }

void KORMmExpectArguments(const KORISpecObject_var& iFeature, const std::vector<double>& iExpected)
{
  ASSERT_EQ(static_cast<int>(iExpected.size()), KORMmPartContainer::GetArgumentCount(iFeature));
  for (size_t i = 0; i < iExpected.size(); ++i)
    EXPECT_EQ(iExpected[i], KORMmPartContainer::GetDoubleArgument(iFeature, static_cast<int>(i + 1))) << i;
}

const double KORMmOrigin[3] = {3, -2, 7};
const double KORMmFirst[3] = {0.6, 0.8, 0};
const double KORMmSecond[3] = {0, 0, -2};
} // namespace

TEST(KORMmPartContainerTest, FeaturesLandInTheCurrentToolInOrderWithTheirArguments)
{
  KORMmPartHolder holder;
  KORISpecObject* mainTool = holder.part->GetMainTool();
  ASSERT_NE(nullptr, mainTool);
  EXPECT_EQ(mainTool, holder.part->GetCurrentTool());
  EXPECT_EQ(holder.part->GetPart(), holder.part->GetFather(mainTool));
  KORIDescendants_var children(mainTool);
  ASSERT_NE(nullptr, children.GetPointer());
  EXPECT_EQ(0, children->GetNumberOfChildren());

  KORISpecObject_var sketch = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  EXPECT_EQ(1, children->GetNumberOfChildren());
  EXPECT_EQ(mainTool, holder.part->GetFather(sketch));
  ASSERT_NE(nullptr, sketch.GetPointer());
  KORMmExpectArguments(sketch, {3, -2, 7, 0.6, 0.8, 0, 0, 0, -2});
  auto* edited = static_cast<KORMmSketch*>(sketch->GetImpl());
  EXPECT_DOUBLE_EQ(-1.0, edited->GetSecondDirection()[2]);

  KORISpecObject_var pad = KORMmHeld(holder.shapes->CreatePad(sketch, 12.5, 0, nullptr));
  ASSERT_NE(nullptr, pad.GetPointer());
  EXPECT_EQ("Pad", KORMmType(pad));
  EXPECT_EQ("Pad.1", KORMmName(pad));
  EXPECT_EQ(sketch.GetPointer(), KORMmPartContainer::GetFeatureArgument(pad, 1));
  EXPECT_EQ(12.5, KORMmPartContainer::GetDoubleArgument(pad, 2));
  EXPECT_EQ(0.0, KORMmPartContainer::GetDoubleArgument(pad, 3));

  // A second body made current receives what follows; the boolean combines it into the first.
  KORISpecObject_var body = KORMmHeld(holder.roots->CreatePartBody(""));
  ASSERT_NE(nullptr, body.GetPointer());
  KORIPrtManagement_var management(static_cast<KORBaseUnknown*>(holder.container));
  EXPECT_EQ(0, management->SetCurrentTool(sketch));
  ASSERT_EQ(1, management->SetCurrentTool(body));
  KORISpecObject_var pocketSketch = holder.Sketch(KORMmOrigin, KORMmSecond, KORMmFirst);
  KORISpecObject_var pocket = KORMmHeld(holder.shapes->CreatePocket(pocketSketch, 4, -1, nullptr));
  ASSERT_NE(nullptr, pocket.GetPointer());
  EXPECT_EQ(body.GetPointer(), holder.container->GetFather(pocket));
  ASSERT_EQ(1, management->SetCurrentTool(mainTool));
  // The body that holds the left feature cannot be combined into it, nor can a feature that is no body.
  EXPECT_EQ(nullptr, holder.booleans->CreateRemove(pad, mainTool));
  EXPECT_EQ(nullptr, holder.booleans->CreateRemove(pad, pocket));
  KORISpecObject_var removal = KORMmHeld(holder.booleans->CreateRemove(pad, body));
  ASSERT_NE(nullptr, removal.GetPointer());
  EXPECT_EQ("Remove", KORMmType(removal));
  EXPECT_EQ(pad.GetPointer(), KORMmPartContainer::GetFeatureArgument(removal, 1));
  EXPECT_EQ(body.GetPointer(), KORMmPartContainer::GetFeatureArgument(removal, 2));

  const std::vector<KORISpecObject*> mainFeatures = holder.container->GetToolFeatures(mainTool);
  const std::vector<KORISpecObject*> expectedMain{sketch, pad, removal};
  EXPECT_EQ(expectedMain, mainFeatures);
  const std::vector<KORISpecObject*> expectedBody{pocketSketch, pocket};
  EXPECT_EQ(expectedBody, holder.container->GetToolFeatures(body));
}

TEST(KORMmPartContainerTest, SketchesKeepTheirLinesAndCirclesOnlyWhileEdited)
{
  KORMmPartHolder holder;
  KORISpecObject_var sketch = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  KORISketch_var editor(sketch);
  KORI2DWFFactory_var wires(sketch);
  ASSERT_NE(nullptr, editor.GetPointer());
  ASSERT_NE(nullptr, wires.GetPointer());
  EXPECT_EQ(nullptr, wires->CreateLine(0, 0, 1, 1));

  ASSERT_EQ(1, editor->OpenEdition());
  KORISpecObject_var line = KORMmHeld(wires->CreateLine(-1, 2, 3, 2));
  KORISpecObject_var circle = KORMmHeld(wires->CreateCircle(0.5, -0.25, 2));
  ASSERT_NE(nullptr, line.GetPointer());
  ASSERT_NE(nullptr, circle.GetPointer());
  KORMmExpectArguments(line, {-1, 2, 3, 2});
  KORMmExpectArguments(circle, {0.5, -0.25, 2});
  EXPECT_EQ("Line2D.1", KORMmName(line));
  EXPECT_EQ("Circle2D.1", KORMmName(circle));

  // Degenerate or non-finite elements are refused and leave nothing behind.
  const int members = holder.MemberCount();
  EXPECT_EQ(nullptr, wires->CreateLine(1, 1, 1, 1));
  EXPECT_EQ(nullptr, wires->CreateLine(KORMmNaN, 0, 1, 1));
  EXPECT_EQ(nullptr, wires->CreateCircle(0, 0, 0));
  EXPECT_EQ(nullptr, wires->CreateCircle(0, 0, -1));
  EXPECT_EQ(nullptr, wires->CreateCircle(0, std::numeric_limits<double>::infinity(), 1));
  EXPECT_EQ(members, holder.MemberCount());

  EXPECT_EQ(1, editor->CloseEdition(0));
  EXPECT_EQ(0, editor->CloseEdition(0));
  EXPECT_EQ(nullptr, wires->CreateCircle(0, 0, 1));
  const auto* edited = static_cast<const KORMmSketch*>(sketch->GetImpl());
  ASSERT_EQ(2, edited->GetElementCount());
  EXPECT_EQ(line.GetPointer(), edited->GetElement(1));
  EXPECT_EQ(circle.GetPointer(), edited->GetElement(2));
  EXPECT_EQ(nullptr, edited->GetElement(3));
  EXPECT_EQ(nullptr, edited->GetElement(0));
}

TEST(KORMmPartContainerTest, BadInputAndScriptedFailuresAnswerNullAndMakeNothing)
{
  KORMmPartHolder holder;
  KORISpecObject_var sketch = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  KORMmPartHolder other;
  KORISpecObject_var foreign = other.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  holder.container->ScriptNullAnswer("Pocket", 2);
  const int members = holder.MemberCount();

  const double parallel[3] = {1.2, 1.6, 0};
  const double nothing[3] = {0, 0, 0};
  const double badOrigin[3] = {0, KORMmNaN, 0};
  EXPECT_EQ(nullptr, holder.Sketch(KORMmOrigin, KORMmFirst, parallel).GetPointer());
  EXPECT_EQ(nullptr, holder.Sketch(KORMmOrigin, nothing, KORMmSecond).GetPointer());
  EXPECT_EQ(nullptr, holder.Sketch(badOrigin, KORMmFirst, KORMmSecond).GetPointer());
  EXPECT_EQ(nullptr, holder.Sketch(nullptr, KORMmFirst, KORMmSecond).GetPointer());
  EXPECT_EQ(nullptr, holder.shapes->CreatePad(nullptr, 1, 0, nullptr));
  EXPECT_EQ(nullptr, holder.shapes->CreatePad(foreign, 1, 0, nullptr));
  EXPECT_EQ(nullptr, holder.shapes->CreatePad(holder.part->GetMainTool(), 1, 0, nullptr));
  EXPECT_EQ(nullptr, holder.shapes->CreatePad(sketch, KORMmNaN, 0, nullptr));
  const double zero[3] = {0, 0, 0};
  EXPECT_EQ(nullptr, holder.shapes->CreatePocket(sketch, 1, 0, zero));
  EXPECT_EQ(nullptr, holder.shapes->CreatePocket(sketch, 1, 0, badOrigin));
  EXPECT_EQ(nullptr, holder.shapes->CreateShaft(foreign));
  EXPECT_EQ(nullptr, holder.booleans->CreateAssemble(nullptr, holder.part->GetMainTool()));
  EXPECT_EQ(members, holder.MemberCount());

  // Only the second pocket is scripted to fail: the calls before and after it are answered.
  KORISpecObject_var first = KORMmHeld(holder.shapes->CreatePocket(sketch, 1, 0, nullptr));
  EXPECT_NE(nullptr, first.GetPointer());
  EXPECT_EQ(nullptr, holder.shapes->CreatePocket(sketch, 2, 0, nullptr));
  EXPECT_EQ(members + 1, holder.MemberCount());
  KORISpecObject_var third = KORMmHeld(holder.shapes->CreatePocket(sketch, 3, 0, nullptr));
  ASSERT_NE(nullptr, third.GetPointer());
  EXPECT_EQ("Pocket.2", KORMmName(third));
  KORISpecObject_var pad = KORMmHeld(holder.shapes->CreatePad(sketch, 2, 0, nullptr));
  EXPECT_NE(nullptr, pad.GetPointer());
}

TEST(KORMmPartContainerTest, HybridShapeFeaturesServeTheirOwnInterfaceOnly)
{
  KORMmPartHolder holder;
  KORIQEFPoint* start = holder.hybrid->AddNewPointCoord(5, 0, 0);
  KORIQEFPoint* end = holder.hybrid->AddNewPointDatum(KORMathPoint(15, 0, 0));
  ASSERT_NE(nullptr, start);
  ASSERT_NE(nullptr, end);
  KORISpecObject_var startFeature(static_cast<KORBaseUnknown*>(start));
  KORISpecObject_var endFeature(static_cast<KORBaseUnknown*>(end));
  start->Release();
  end->Release();
  KORMmExpectArguments(endFeature, {15, 0, 0});
  EXPECT_EQ(nullptr, KORIQEFPlane_var(startFeature).GetPointer());

  KORIQEFLine* line = holder.hybrid->AddNewLinePtPt(startFeature, endFeature);
  ASSERT_NE(nullptr, line);
  KORISpecObject_var lineFeature(static_cast<KORBaseUnknown*>(line));
  line->Release();
  EXPECT_EQ(startFeature.GetPointer(), KORMmPartContainer::GetFeatureArgument(lineFeature, 1));
  EXPECT_EQ(endFeature.GetPointer(), KORMmPartContainer::GetFeatureArgument(lineFeature, 2));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewLinePtPt(startFeature, startFeature));

  const double origin[3] = {0, 0, 1};
  KORIQEFPlane* plane = holder.hybrid->AddNewPlane(origin, KORMmFirst, KORMmSecond);
  ASSERT_NE(nullptr, plane);
  KORISpecObject_var planeFeature(static_cast<KORBaseUnknown*>(plane));
  plane->Release();
  EXPECT_NE(nullptr, KORIQEFPlane_var(planeFeature).GetPointer());
  EXPECT_EQ(nullptr, KORIQEFPoint_var(planeFeature).GetPointer());
  KORMmExpectArguments(planeFeature, {0, 0, 1, 0.6, 0.8, 0, 0, 0, -2});

  KORICkeParmFactory_var parameters(static_cast<KORBaseUnknown*>(holder.container));
  KORICkeParm_var ratio = KORMmHeld(parameters->CreateReal("r", 2.5));
  KORICkeParm_var zero = KORMmHeld(parameters->CreateReal("r", 0));
  ASSERT_NE(nullptr, ratio.GetPointer());
  EXPECT_EQ(nullptr, KORMmHeld(parameters->CreateReal("r", KORMmNaN)).GetPointer());
  KORIQEFScaling* scaling = holder.hybrid->AddNewScaling(planeFeature, startFeature, ratio.GetPointer());
  ASSERT_NE(nullptr, scaling);
  KORISpecObject_var scalingFeature(static_cast<KORBaseUnknown*>(scaling));
  scaling->Release();
  KORISpecObject_var ratioFeature(ratio);
  EXPECT_EQ(ratioFeature.GetPointer(), KORMmPartContainer::GetFeatureArgument(scalingFeature, 3));
  EXPECT_EQ(2.5, KORMmPartContainer::GetDoubleArgument(ratioFeature, 2));
  EXPECT_EQ("r", std::string(ratioFeature->GetName().ConvertToChar()));
  // Served as the application's parameter: its name, no unit, and a valuation is the argument kept.
  EXPECT_STREQ("r", ratio->GetParmName());
  EXPECT_STREQ("REAL", ratio->GetMagnitude());
  EXPECT_EQ(2.5, ratio->Value());
  EXPECT_EQ(3, ratio->GetUserAccess());
  KORICkeParm_var valuated = KORMmHeld(parameters->CreateReal("v", 1.0));
  valuated->Valuate(4.0);
  EXPECT_EQ(4.0, valuated->Value());
  EXPECT_EQ(4.0, KORMmPartContainer::GetDoubleArgument(KORISpecObject_var(valuated), 2));
  KORIPrtProceduralView_var view(scalingFeature);
  ASSERT_NE(nullptr, view.GetPointer());
  EXPECT_EQ(1, view->InsertInProceduralView(nullptr));
  EXPECT_EQ(0, view->InsertInProceduralView(nullptr));

  KORISpecObject_var surface = KORMmHeld(holder.hybrid->AddNewDatum(KORQEFDatumKind::Surface));
  ASSERT_NE(nullptr, surface.GetPointer());
  EXPECT_EQ(4, KORMmPartContainer::GetIntegerArgument(surface, 1));

  const int members = holder.MemberCount();
  EXPECT_EQ(nullptr, holder.hybrid->AddNewPointCoord(0, KORMmNaN, 0));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewPlane(origin, KORMmFirst, KORMmFirst));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewScaling(planeFeature, startFeature, zero.GetPointer()));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewScaling(planeFeature, nullptr, ratio.GetPointer()));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewScaling(planeFeature, startFeature, endFeature.GetPointer()));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewDatum(static_cast<KORQEFDatumKind>(6)));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewDatum(static_cast<KORQEFDatumKind>(-1)));
  EXPECT_EQ(members, holder.MemberCount());
}

TEST(KORMmPartContainerTest, FailureReportKeepsItsMessagesInOrder)
{
  KORMmPartHolder holder;
  KORIMfSynchroFailureReportMng_var report(static_cast<KORBaseUnknown*>(holder.container));
  ASSERT_NE(nullptr, report.GetPointer());
  KORISpecObject* tool = holder.part->GetMainTool();
  EXPECT_EQ(1, report->AddMessage(tool, "first"));
  EXPECT_EQ(1, report->AddMessage(nullptr, "second"));
  EXPECT_EQ(0, report->AddMessage(tool, nullptr));
  ASSERT_EQ(2, report->GetMessageCount());
  EXPECT_STREQ("first", report->GetMessageText(0));
  EXPECT_STREQ("second", report->GetMessageText(1));
  EXPECT_EQ(tool, report->GetMessageFeature(0));
  EXPECT_EQ(nullptr, report->GetMessageFeature(1));
  EXPECT_EQ(nullptr, report->GetMessageText(2));
  EXPECT_EQ(nullptr, report->GetMessageText(-1));
}

TEST(KORMmPartContainerTest, GeometricContainerSurvivesSaveAndLoad)
{
  KORMmPartHolder saved;
  KORGeoFactory* geometry = saved.part->GetGeometricContainer();
  ASSERT_NE(nullptr, geometry);
  KORLine* line = geometry->CreateLine(KORMathPoint(5, 0, 0), KORMathPoint(15, 0, 0));
  ASSERT_NE(nullptr, line);
  KORMathPoint origin;
  line->GetOrigin(origin);
  std::stringstream stream;
  saved.container->SaveGeometricContainer(stream);

  KORMmPartHolder loaded;
  // A stream that holds no container raises the reader's error and keeps the container in place.
  KORGeoFactory* kept = loaded.part->GetGeometricContainer();
  std::stringstream empty;
  EXPECT_ANY_THROW(loaded.container->LoadGeometricContainer(empty));
  EXPECT_EQ(kept, loaded.part->GetGeometricContainer());
  ASSERT_EQ(1, loaded.container->LoadGeometricContainer(stream));
  KORITOVContainer_var read(static_cast<KORBaseUnknown*>(loaded.part->GetGeometricContainer()));
  ASSERT_NE(nullptr, read.GetPointer());
  int lines = 0;
  for (KORGeometry* object = read->Next(nullptr, 0); object; object = read->Next(object, 0))
  {
    KORLine_var asLine(static_cast<KORBaseUnknown*>(object));
    if (!asLine.GetPointer())
      continue;
    ++lines;
    KORMathPoint start;
    asLine->GetOrigin(start);
    EXPECT_EQ(origin, start);
  }
  EXPECT_EQ(1, lines);
}

TEST(KORMmPartContainerTest, PrismsAndRevolutionsTakeTheirLimitsAndDirection)
{
  KORMmPartHolder holder;
  KORISpecObject_var sketch = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  KORISpecObject_var onSketch = KORMmHeld(holder.shapes->CreatePocketOnSketch(sketch));
  KORIPrism_var prism(onSketch);
  ASSERT_NE(nullptr, prism.GetPointer());
  EXPECT_EQ(1, KORMmPartContainer::GetArgumentCount(onSketch));
  // Along the sketch's normal: first direction x second direction, (0.6, 0.8, 0) x (0, 0, -1).
  double direction[3];
  prism->GetDirection(direction);
  EXPECT_NEAR(-0.8, direction[0], 1e-15);
  EXPECT_NEAR(0.6, direction[1], 1e-15);
  EXPECT_NEAR(0.0, direction[2], 1e-15);

  const double along[3] = {0, 0, 3};
  KORISpecObject_var pad = KORMmHeld(holder.shapes->CreatePad(sketch, 7, -2, along));
  KORMmExpectArguments(pad, {0, 7, -2, 0, 0, 3});
  KORIPrism_var padPrism(pad);
  ASSERT_NE(nullptr, padPrism.GetPointer());
  padPrism->GetDirection(direction);
  EXPECT_EQ(1.0, direction[2]);

  const double origin[3] = {0, 0, 1};
  KORIQEFPlane* plane = holder.hybrid->AddNewPlane(origin, KORMmFirst, KORMmSecond);
  KORISpecObject_var planeFeature(static_cast<KORBaseUnknown*>(plane));
  plane->Release();
  KORMmPartHolder other;
  KORISpecObject_var foreign = other.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  EXPECT_EQ(1, prism->SetStartLimitType(4));
  EXPECT_EQ(1, prism->SetStartLimitObject(planeFeature));
  EXPECT_EQ(0, prism->SetStartLimitType(9));
  EXPECT_EQ(0, prism->SetEndLimitObject(foreign));
  EXPECT_EQ(0, prism->SetEndLimitObject(onSketch));
  const double bad[3] = {KORMmNaN, 0, 1};
  EXPECT_EQ(0, prism->SetDirection(bad));
  EXPECT_EQ(4, prism->GetStartLimitType());
  EXPECT_EQ(0, prism->GetEndLimitType());
  EXPECT_EQ(planeFeature.GetPointer(), prism->GetStartLimitObject());
  EXPECT_EQ(nullptr, prism->GetEndLimitObject());
  prism->GetDirection(direction);
  EXPECT_NEAR(-0.8, direction[0], 1e-15);

  KORISpecObject_var shaft = KORMmHeld(holder.shapes->CreateShaft(sketch));
  KORIRevol_var revol(shaft);
  ASSERT_NE(nullptr, revol.GetPointer());
  EXPECT_EQ(nullptr, KORIPrism_var(shaft).GetPointer());
  EXPECT_EQ(1, revol->SetStartAngle(-30));
  EXPECT_EQ(1, revol->SetEndAngle(90));
  EXPECT_EQ(0, revol->SetEndAngle(KORMmNaN));
  EXPECT_EQ(-30.0, revol->GetStartAngle());
  EXPECT_EQ(90.0, revol->GetEndAngle());
  EXPECT_EQ("Shaft.1", KORMmName(shaft));
}

TEST(KORMmPartContainerTest, ThePartAnswersForItsToolsWhileItsContainerLives)
{
  auto* holder = new KORMmPartHolder;
  KORISpecObject_var part(holder->part->GetPart());
  KORIPrtPart_var tools(part);
  KORIPrtManagement_var management(part);
  ASSERT_NE(nullptr, tools.GetPointer());
  ASSERT_NE(nullptr, management.GetPointer());
  EXPECT_EQ(holder->part->GetMainTool(), tools->GetMainTool());
  KORISpecObject_var body = KORMmHeld(holder->roots->CreatePartBody("Tool"));
  ASSERT_EQ(1, management->SetCurrentTool(body));
  EXPECT_EQ(body.GetPointer(), holder->part->GetCurrentTool());
  EXPECT_EQ(body.GetPointer(), tools->GetCurrentTool());
  EXPECT_EQ(holder->part->GetMainTool(), tools->GetMainTool());

  delete holder;
  EXPECT_EQ(nullptr, tools->GetMainTool());
  EXPECT_EQ(nullptr, tools->GetCurrentTool());
  EXPECT_EQ(0, management->SetCurrentTool(body));
}

TEST(KORMmPartContainerTest, ProfilesOfCurvesInTheSketchPlaneShareTheirMeetingPoints)
{
  KORMmPartHolder holder;
  KORISpecObject_var sketch = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  KORISketch_var editor(sketch);
  KORI2DWireFactory_var profiles(sketch);
  KORI2DWFFactory_var wires(sketch);
  ASSERT_NE(nullptr, profiles.GetPointer());
  double origin[3], first[3], second[3];
  editor->GetAbsolutAxis(origin, first, second);
  // The sketch point (u, v) in space; a closed triangle and, in a second domain, a half circle.
  KORGeoFactory* factory = holder.part->GetGeometricContainer();
  auto at = [&](double iU, double iV) {
    return KORMathPoint(origin[0] + iU * first[0] + iV * second[0], origin[1] + iU * first[1] + iV * second[1],
                        origin[2] + iU * first[2] + iV * second[2]);
  };
  const double corners[3][2] = {{0, 0}, {4, 0}, {0, 3}};
  KORCurve* curves[4];
  for (int i = 0; i < 3; ++i)
    curves[i] = factory->CreateLine(at(corners[i][0], corners[i][1]),
                                    at(corners[(i + 1) % 3][0], corners[(i + 1) % 3][1]));
  curves[3] = factory->CreateCircle(1.0, KORMathPlane(at(10, 0), KORMathVector(first), KORMathVector(second)), 0.0,
                                    3.14159265358979323846);
  const int domains[4] = {1, 1, 1, 2};
  KORListValKORISpecObject_var points, made;
  EXPECT_NE(0, profiles->CreateProfile(1, 4, curves, domains, points, made, 0));
  ASSERT_EQ(1, editor->OpenEdition());
  KORCurve* withNull[2] = {curves[0], nullptr};
  const int members = holder.MemberCount();
  EXPECT_NE(0, profiles->CreateProfile(1, 2, withNull, domains, points, made, 0));
  EXPECT_EQ(members, holder.MemberCount());

  ASSERT_EQ(0, profiles->CreateProfile(1, 4, curves, domains, points, made, 0));
  ASSERT_EQ(4, made.Size());
  ASSERT_EQ(8, points.Size());
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ("Line2D", KORMmType(made[i + 1]));
    const double* a = corners[i];
    const double* b = corners[(i + 1) % 3];
    const std::vector<double> ends{a[0], a[1], b[0], b[1]};
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(ends[static_cast<size_t>(k)], KORMmPartContainer::GetDoubleArgument(made[i + 1], k + 1), 1e-12);
  }
  // Each side starts at the point the previous one ended at; the last closes on the first.
  EXPECT_EQ(points[2].GetPointer(), points[3].GetPointer());
  EXPECT_EQ(points[4].GetPointer(), points[5].GetPointer());
  EXPECT_EQ(points[6].GetPointer(), points[1].GetPointer());
  // The half circle (centre (10, 0), radius 1) is a curve of its own domain: start, middle, end.
  EXPECT_EQ("Curve2D", KORMmType(made[4]));
  const double arc[6] = {11, 0, 10, 1, 9, 0};
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(arc[k], KORMmPartContainer::GetDoubleArgument(made[4], k + 1), 1e-12);
  EXPECT_NE(points[7].GetPointer(), points[8].GetPointer());
  double uv[2] = {0, 0};
  KORI2DPoint_var(points[8])->GetPointData(uv);
  EXPECT_NEAR(9, uv[0], 1e-12);
  EXPECT_NEAR(0, uv[1], 1e-12);

  KORISpecObject_var mark = KORMmHeld(wires->MarkProfile(made[3], 255, 1));
  ASSERT_NE(nullptr, mark.GetPointer());
  EXPECT_EQ(made[3].GetPointer(), KORMmPartContainer::GetFeatureArgument(mark, 1));
  EXPECT_EQ(255, KORMmPartContainer::GetIntegerArgument(mark, 2));
  EXPECT_EQ(4, static_cast<const KORMmSketch*>(sketch->GetImpl())->GetElementCount());
}

TEST(KORMmPartContainerTest, BodiesAndDatumsMoveByComposedTransformations)
{
  KORMmPartHolder holder;
  KORISpecObject_var body = KORMmHeld(holder.roots->CreatePartBody("Body"));
  KORISpecObject_var datum = KORMmHeld(holder.hybrid->AddNewDatum(KORQEFDatumKind::Volume));
  ASSERT_NE(nullptr, body.GetPointer());
  EXPECT_NE(nullptr, KORIMechanicalTool_var(body).GetPointer());
  EXPECT_EQ(nullptr, KORIMechanicalTool_var(datum).GetPointer());
  const KORMathTransformation turn(0.7, KORMathLine(KORMathPoint(1, 2, 3), KORMathVector(1, 1, 0)));
  const KORMathTransformation shift(KORMathVector(4, -5, 6));
  for (const KORISpecObject_var& feature : {body, datum})
  {
    KORIMove_var move(feature);
    ASSERT_NE(nullptr, move.GetPointer());
    KORMathTransformation placement;
    EXPECT_FALSE(KORMmPartContainer::GetPlacement(feature, placement));
    EXPECT_EQ(1, move->Move(turn));
    EXPECT_EQ(1, move->Move(shift));
    double flat[12] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, move->Move(KORMathTransformation(flat)));
    ASSERT_TRUE(KORMmPartContainer::GetPlacement(feature, placement));
    const KORMathPoint moved = placement * KORMathPoint(0.5, -1, 2);
    const KORMathPoint expected = shift * (turn * KORMathPoint(0.5, -1, 2));
    EXPECT_NEAR(0, moved.DistanceTo(expected), 1e-12);
  }
}

TEST(KORMmPartContainerTest, ChamfersAndDraftsHoldTheirArgumentsInOrder)
{
  KORMmPartHolder holder;
  KORISpecObject_var first = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  KORISpecObject_var second = holder.Sketch(KORMmOrigin, KORMmSecond, KORMmFirst);
  KORListValKORISpecObject_var edges;
  edges.Append(first);
  edges.Append(second);
  KORISpecObject_var chamfer = KORMmHeld(holder.shapes->CreateChamfer(edges, 1, 0, 1.5, 2.5, 1, nullptr));
  ASSERT_NE(nullptr, chamfer.GetPointer());
  EXPECT_EQ("Chamfer", KORMmType(chamfer));
  ASSERT_EQ(9, KORMmPartContainer::GetArgumentCount(chamfer));
  EXPECT_EQ(2, KORMmPartContainer::GetIntegerArgument(chamfer, 1));
  EXPECT_EQ(first.GetPointer(), KORMmPartContainer::GetFeatureArgument(chamfer, 2));
  EXPECT_EQ(second.GetPointer(), KORMmPartContainer::GetFeatureArgument(chamfer, 3));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(chamfer, 4));
  EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(chamfer, 5));
  EXPECT_EQ(1.5, KORMmPartContainer::GetDoubleArgument(chamfer, 6));
  EXPECT_EQ(2.5, KORMmPartContainer::GetDoubleArgument(chamfer, 7));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(chamfer, 8));
  EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(chamfer, 9));

  const double direction[3] = {0, 0.6, 0.8};
  KORListValKORISpecObject_var faces;
  faces.Append(second);
  KORISpecObject_var draft =
    KORMmHeld(holder.shapes->CreateDraft(faces, 1, first, 1, nullptr, direction, nullptr, 2, 7.5, 0));
  ASSERT_NE(nullptr, draft.GetPointer());
  EXPECT_EQ("Draft", KORMmType(draft));
  ASSERT_EQ(13, KORMmPartContainer::GetArgumentCount(draft));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(draft, 1));
  EXPECT_EQ(second.GetPointer(), KORMmPartContainer::GetFeatureArgument(draft, 2));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(draft, 3));
  EXPECT_EQ(first.GetPointer(), KORMmPartContainer::GetFeatureArgument(draft, 4));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(draft, 5));
  EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(draft, 6));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(direction[i], KORMmPartContainer::GetDoubleArgument(draft, 7 + i));
  EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(draft, 10));
  EXPECT_EQ(2, KORMmPartContainer::GetIntegerArgument(draft, 11));
  EXPECT_EQ(7.5, KORMmPartContainer::GetDoubleArgument(draft, 12));
  EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(draft, 13));

  // Refusals make nothing.
  const int members = holder.MemberCount();
  KORListValKORISpecObject_var none;
  KORListValKORISpecObject_var withNull;
  withNull.Append(first);
  withNull.Append(KORISpecObject_var());
  const double badDirection[3] = {0, KORMmNaN, 1};
  EXPECT_EQ(nullptr, holder.shapes->CreateChamfer(none, 1, 0, 1, 1, 1, nullptr));
  EXPECT_EQ(nullptr, holder.shapes->CreateChamfer(withNull, 1, 0, 1, 1, 1, nullptr));
  EXPECT_EQ(nullptr, holder.shapes->CreateChamfer(edges, 1, 2, 1, 1, 1, nullptr));
  EXPECT_EQ(nullptr, holder.shapes->CreateChamfer(edges, 1, 1, KORMmNaN, 1, 1, nullptr));
  EXPECT_EQ(nullptr, holder.shapes->CreateDraft(none, 1, first, 0, nullptr, direction, nullptr, 0, 5, 0));
  EXPECT_EQ(nullptr, holder.shapes->CreateDraft(faces, 1, first, 0, nullptr, nullptr, nullptr, 0, 5, 0));
  EXPECT_EQ(nullptr, holder.shapes->CreateDraft(faces, 1, first, 0, nullptr, badDirection, nullptr, 0, 5, 0));
  EXPECT_EQ(nullptr, holder.shapes->CreateDraft(faces, 1, first, 0, nullptr, direction, nullptr, 0, KORMmNaN, 0));
  EXPECT_EQ(members, holder.MemberCount());
}

TEST(KORMmPartContainerTest, FilletRibbonsTakeEdgesThenRadiiAndRefusalsMakeNothing)
{
  KORMmPartHolder holder;
  KORISpecObject_var first = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  KORISpecObject_var second = holder.Sketch(KORMmOrigin, KORMmSecond, KORMmFirst);
  KORISpecObject_var fillet = KORMmHeld(holder.shapes->CreateVariableFillet(0, 1));
  ASSERT_NE(nullptr, fillet.GetPointer());
  KORISpecObject_var ribbon = KORMmHeld(holder.shapes->CreateFilletRibbon(fillet));
  ASSERT_NE(nullptr, ribbon.GetPointer());
  // A radius is given on an edge the ribbon holds.
  EXPECT_EQ(0, holder.shapes->AddFilletRadius(ribbon, first, 2.0));
  EXPECT_EQ(1, holder.shapes->AddRibbonEdge(ribbon, first));
  EXPECT_EQ(1, holder.shapes->AddFilletRadius(ribbon, second, 2.5));
  EXPECT_EQ(1, holder.shapes->AddRibbonEdge(ribbon, second));
  EXPECT_EQ(1, holder.shapes->AddFilletRadius(ribbon, first, 3.0));
  ASSERT_EQ(6, KORMmPartContainer::GetArgumentCount(ribbon));
  EXPECT_EQ(first.GetPointer(), KORMmPartContainer::GetFeatureArgument(ribbon, 1));
  EXPECT_EQ(second.GetPointer(), KORMmPartContainer::GetFeatureArgument(ribbon, 2));
  EXPECT_EQ(2.5, KORMmPartContainer::GetDoubleArgument(ribbon, 3));
  EXPECT_EQ(second.GetPointer(), KORMmPartContainer::GetFeatureArgument(ribbon, 4));
  EXPECT_EQ(first.GetPointer(), KORMmPartContainer::GetFeatureArgument(ribbon, 5));
  EXPECT_EQ(3.0, KORMmPartContainer::GetDoubleArgument(ribbon, 6));
  ASSERT_EQ(3, KORMmPartContainer::GetArgumentCount(fillet));
  EXPECT_EQ(ribbon.GetPointer(), KORMmPartContainer::GetFeatureArgument(fillet, 3));

  // Refusals: no element, a null or repeated face, a radius that is no length, a ribbon of what is
  // no variable fillet, and what is no ribbon.
  const int members = holder.MemberCount();
  KORListValKORISpecObject_var edges, none, withNull;
  edges.Append(first);
  withNull.Append(KORISpecObject_var());
  const std::vector<std::function<KORBaseUnknown*()>> refused = {
    [&] { return holder.shapes->CreateConstantFillet(none, 1, 1.0); },
    [&] { return holder.shapes->CreateConstantFillet(withNull, 1, 1.0); },
    [&] { return holder.shapes->CreateConstantFillet(edges, 1, KORMmNaN); },
    [&] { return holder.shapes->CreateConstantFillet(edges, 1, 0.0); },
    [&] { return holder.shapes->CreateFaceFaceFillet(first, nullptr, 1.0); },
    [&] { return holder.shapes->CreateFaceFaceFillet(first, first, 1.0); },
    [&] { return holder.shapes->CreateFaceFaceFillet(first, second, -1.0); },
    [&] { return holder.shapes->CreateKeptEdgeFillet(edges, 1, 1.0, none); },
    [&] { return holder.shapes->CreateKeptEdgeFillet(none, 1, 1.0, edges); },
    [&] { return holder.shapes->CreateKeptEdgeFillet(edges, 1, KORMmNaN, edges); },
    [&] { return holder.shapes->CreateTritangentFillet(first, second, second); },
    [&] { return holder.shapes->CreateTritangentFillet(first, second, nullptr); },
    [&] { return holder.shapes->CreateFilletRibbon(first); },
    [&] { return holder.shapes->CreateFilletRibbon(nullptr); },
  };
  for (size_t i = 0; i < refused.size(); ++i)
    EXPECT_EQ(nullptr, refused[i]()) << i;
  EXPECT_EQ(0, holder.shapes->AddRibbonEdge(fillet, first));
  EXPECT_EQ(0, holder.shapes->AddRibbonEdge(ribbon, nullptr));
  EXPECT_EQ(0, holder.shapes->AddFilletRadius(ribbon, first, KORMmNaN));
  EXPECT_EQ(0, holder.shapes->AddFilletRadius(ribbon, nullptr, 1.0));
  EXPECT_EQ(members, holder.MemberCount());
  EXPECT_EQ(6, KORMmPartContainer::GetArgumentCount(ribbon));
}

TEST(KORMmPartContainerTest, ConstantFilletOfAnEdgeOfAPadBoxRoundsItsBody)
{
  KORMmPartHolder holder;
  KORISpecObject_var sketch = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  ASSERT_EQ(1, KORISketch_var(sketch)->OpenEdition());
  const double corners[5][2] = {{0, 0}, {6, 0}, {6, 2.5}, {0, 2.5}, {0, 0}};
  std::vector<KORISpecObject_var> lines;
  for (int i = 0; i < 4; ++i)
    lines.push_back(KORMmHeld(
      KORI2DWFFactory_var(sketch)->CreateLine(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1])));
  KORISpecObject_var pad = KORMmHeld(holder.shapes->CreatePad(sketch, 3, 1, nullptr));
  // The edge between the pad's top and the side of one of its lines (or of no line).
  const auto edge = [&](const KORISpecObject_var& iLine) {
    const KORListValKORUnicodeString none;
    KORUnicodeString line, top, side, r1, r2, label;
    KORBuildSketchEtiquette(iLine, KORUnicodeString(), line);
    KORBuildPrismEtiquette(pad, 1, KORUnicodeString(), top);
    KORBuildPrismEtiquette(pad, 5, line, side);
    KORBuildRsurEtiquette(top, none, r1);
    KORBuildRsurEtiquette(side, none, r2);
    KORBuildREdgeEtiquette(r1, r2, none, none, label);
    KORListValKORISpecObject_var edges;
    edges.Append(KORMmHeld(holder.container->CreateEdgeFeature(label, pad, nullptr)));
    return edges;
  };
  KORISpecObject_var rounded = KORMmHeld(holder.shapes->CreateConstantFillet(edge(lines[0]), 1, 0.5));
  ASSERT_NE(nullptr, rounded.GetPointer());
  EXPECT_NE(nullptr, holder.container->GetMadeBody(rounded));
  // The same edge once more names no box of the pad any more: a fillet without a body.
  KORISpecObject_var again = KORMmHeld(holder.shapes->CreateConstantFillet(edge(lines[0]), 1, 0.5));
  ASSERT_NE(nullptr, again.GetPointer());
  EXPECT_EQ(nullptr, holder.container->GetMadeBody(again));
}

// A shell holds its removed face count, the faces and its two thicknesses; it may remove none. A face
// that is not made here (or null) or a thickness that is not finite refuses it.
TEST(KORMmPartContainerTest, ShellsHoldTheirRemovedFacesThenThicknesses)
{
  KORMmPartHolder holder;
  KORISpecObject_var first = holder.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond);
  KORListValKORISpecObject_var faces;
  faces.Append(first);
  KORISpecObject_var shell = KORMmHeld(holder.shapes->CreateShell(&faces, -2.0, 5.0));
  ASSERT_NE(nullptr, shell.GetPointer());
  EXPECT_EQ("Shell", KORMmType(shell));
  ASSERT_EQ(4, KORMmPartContainer::GetArgumentCount(shell));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(shell, 1));
  EXPECT_EQ(first.GetPointer(), KORMmPartContainer::GetFeatureArgument(shell, 2));
  EXPECT_EQ(-2.0, KORMmPartContainer::GetDoubleArgument(shell, 3));
  EXPECT_EQ(5.0, KORMmPartContainer::GetDoubleArgument(shell, 4));
  KORListValKORISpecObject_var none;
  KORISpecObject_var closed = KORMmHeld(holder.shapes->CreateShell(&none, 0.0, 1.0));
  ASSERT_NE(nullptr, closed.GetPointer());
  EXPECT_EQ(3, KORMmPartContainer::GetArgumentCount(closed));
  EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(closed, 1));

  const int members = holder.MemberCount();
  KORMmPartHolder other;
  KORListValKORISpecObject_var foreign;
  foreign.Append(other.Sketch(KORMmOrigin, KORMmFirst, KORMmSecond));
  KORListValKORISpecObject_var withNull;
  withNull.Append(first);
  withNull.Append(KORISpecObject_var());
  EXPECT_EQ(nullptr, holder.shapes->CreateShell(nullptr, 1, 1));
  EXPECT_EQ(nullptr, holder.shapes->CreateShell(&foreign, 1, 1));
  EXPECT_EQ(nullptr, holder.shapes->CreateShell(&withNull, 1, 1));
  EXPECT_EQ(nullptr, holder.shapes->CreateShell(&faces, KORMmNaN, 1));
  EXPECT_EQ(nullptr, holder.shapes->CreateShell(&faces, 1, std::numeric_limits<double>::infinity()));
  EXPECT_EQ(members, holder.MemberCount());
}

// A join holds its curves in the order given; fewer than two curves, a null one or one of another
// container make nothing.
TEST(KORMmPartContainerTest, JoinHoldsItsCurvesInOrder)
{
  KORMmPartHolder holder;
  KORMmPartHolder other;
  auto line = [](KORMmPartHolder& iHolder, double iX) {
    KORISpecObject_var start = KORMmHeld(iHolder.hybrid->AddNewPointCoord(iX, 1, 2));
    KORISpecObject_var end = KORMmHeld(iHolder.hybrid->AddNewPointCoord(iX + 1, 1, 2));
    return KORMmHeld(iHolder.hybrid->AddNewLinePtPt(start, end));
  };
  const KORISpecObject_var a = line(holder, 0), b = line(holder, 1), c = line(holder, 2), foreign = line(other, 3);
  auto list = [](std::initializer_list<KORISpecObject_var> iCurves) {
    KORListValKORISpecObject_var curves;
    for (const KORISpecObject_var& curve : iCurves)
      curves.Append(curve);
    return curves;
  };
  const int members = holder.MemberCount();
  EXPECT_EQ(nullptr, holder.hybrid->AddNewJoin(list({})));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewJoin(list({a})));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewJoin(list({a, KORISpecObject_var()})));
  EXPECT_EQ(nullptr, holder.hybrid->AddNewJoin(list({a, foreign})));
  EXPECT_EQ(members, holder.MemberCount());

  const KORISpecObject_var join = KORMmHeld(holder.hybrid->AddNewJoin(list({c, a, b})));
  ASSERT_NE(nullptr, join.GetPointer());
  EXPECT_EQ("Join", KORMmType(join));
  ASSERT_EQ(4, KORMmPartContainer::GetArgumentCount(join));
  EXPECT_EQ(3, KORMmPartContainer::GetIntegerArgument(join, 1));
  const KORISpecObject_var expected[3] = {c, a, b};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(expected[i].GetPointer(), KORMmPartContainer::GetFeatureArgument(join, i + 2)) << i;
}
