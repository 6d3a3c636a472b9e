#include "KOR2DBagRep.h"
#include "KOR2DIndication.h"
#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORFEAxisManager.h"
#include "KORFECloseNotification.h"
#include "KORFunction.h"
#include "KORFunctionDescriptionRep.h"
#include "KORPolynomialFunctionRep.h"
#include "KORRender.h"
#include "KORFunctionTestSupport.h"
#include "KORGraphicFunction.h"
#include "KORGrid.h"
#include "KORXAxis.h"
#include "KORPolynomialFunction.h"
#include "KORRuler.h"
#include "KORRulerPopup.h"
#include "KORRulerRep.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace plot_test
{
using korfe_test::Coefficients;

class XYPlotDocumentTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    window = new KORDlgWindow(nullptr, "Window");
    document = new KORXYPlotDocument(nullptr, window, "KORXYPlotDocument", 0);
  }
  void TearDown() override
  {
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
      delete *it;
    delete window;
    KOREventLoop::Current().FlushDelayedDestruction();
  }
  // A curve y = a x + b on [0, 4], added to the document unless told otherwise.
  KORGraphicFunction* Curve(const char* iName, double iSlope = 1.0, KORXYPlotDocument* iEditor = nullptr, bool iAdd = true)
  {
    auto* function = new KORFunction();
    new KORPolynomialFunction(function, 0.0, Coefficients({iSlope, 1.0}));
    function->SetFunctionEnd(4.0, 1);
    auto* curve = new KORGraphicFunction(function, new KORYAxis(iName, "", nullptr),
                                         iAdd ? (iEditor ? iEditor : document) : nullptr);
    curve->SetName(iName, 1);
    owned.push_back(curve);
    return curve;
  }
  std::vector<KORGraphicFunction*> Listed()
  {
    std::vector<KORGraphicFunction*> list;
    for (KORGraphicFunction* curve : *document->GetGraphicFunctions())
      list.push_back(curve);
    return list;
  }
  KORDlgWindow* window = nullptr;
  KORXYPlotDocument* document = nullptr;
  std::vector<KORGraphicFunction*> owned;
};
} // namespace plot_test

using namespace plot_test;

TEST_F(XYPlotDocumentTest, ANewDocumentIsEmptyUnlockedAndNamesItsResources)
{
  EXPECT_EQ(document->GetGraphicFunctions()->Size(), 0);
  EXPECT_EQ(document->GetActiveFunction(), nullptr);
  EXPECT_NE(document->GetViewer(), nullptr);
  EXPECT_NE(document->GetCaptionViewer(), nullptr);
  EXPECT_NE(document->GetXAxis(), nullptr);
  EXPECT_NE(document->GetAxisManager(), nullptr);
  EXPECT_EQ(document->GetGrid(), nullptr);
  EXPECT_EQ(document->GetDialogFrame(), nullptr);
  EXPECT_EQ(document->GetLockState(), 0);
  EXPECT_EQ(document->GetResourceFilename(0), "KORXYPlotDocument");
  EXPECT_NE(document->GetFECloseNotification(), nullptr);
  EXPECT_NE(document->GetFEEndFirstCleanNotification(), nullptr);
  document->SetLockState(5);
  EXPECT_EQ(document->GetLockState(), 1);
  document->SetLockState(0);
  KORXYPlotDocument editor(nullptr, window, "Editor", 1);
  EXPECT_NE(editor.GetDialogFrame(), nullptr);
}

TEST_F(XYPlotDocumentTest, AddFunctionTakesEachCurveOnceAndMakesItActive)
{
  KORGraphicFunction* first = Curve("first");
  EXPECT_EQ(first->GetEditor(), document);
  EXPECT_NE(document->GetGrid(), nullptr);
  EXPECT_NE(document->GetLineManipulator(first), nullptr);
  EXPECT_NE(document->GetPointManipulator(first), nullptr);
  EXPECT_EQ(document->GetAxisManager()->LocateAxis(first->GetYAxis()), 1);
  KORGraphicFunction* second = Curve("second", 2.0);
  EXPECT_EQ(Listed(), (std::vector<KORGraphicFunction*>{second, first}));
  EXPECT_EQ(document->GetEditSubscriber(), second);

  // Null, a listed curve and a curve of another document are ignored.
  document->AddFunction(nullptr);
  document->AddFunction(first);
  KORXYPlotDocument other(nullptr, window, "Other", 0);
  KORGraphicFunction* foreign = Curve("foreign", 1.0, &other);
  document->AddFunction(foreign);
  EXPECT_EQ(Listed(), (std::vector<KORGraphicFunction*>{second, first}));
  EXPECT_EQ(foreign->GetEditor(), &other);
  other.RemFunction(foreign);
}

TEST_F(XYPlotDocumentTest, ClicksOnACurveMakeItActiveUnlessLocked)
{
  KORGraphicFunction* first = Curve("first");
  KORGraphicFunction* second = Curve("second");
  ASSERT_EQ(document->GetActiveFunction(), second);
  document->GetPointManipulator(first)->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(Listed(), (std::vector<KORGraphicFunction*>{first, second}));
  EXPECT_EQ(document->GetEditSubscriber(), first);
  EXPECT_EQ(document->GetLockState(), 0);
  document->SetLockState(1);
  document->GetLineManipulator(second)->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(document->GetActiveFunction(), first);
  document->SetLockState(0);
  document->GetLineManipulator(second)->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(document->GetActiveFunction(), second);
  // A curve not listed changes nothing.
  KORGraphicFunction* loose = Curve("loose", 1.0, nullptr, false);
  document->SetActiveFunction(loose);
  document->ChangeActiveFunction(nullptr, nullptr, loose);
  EXPECT_EQ(Listed(), (std::vector<KORGraphicFunction*>{second, first}));
}

TEST_F(XYPlotDocumentTest, RemFunctionPassesTheActivityOnAndKeepsTheCurve)
{
  KORGraphicFunction* first = Curve("first");
  KORGraphicFunction* second = Curve("second");
  KORGraphicFunction* third = Curve("third");
  KOR2DManipulator* manipulator = document->GetLineManipulator(third);
  document->RemFunction(third);
  EXPECT_EQ(Listed(), (std::vector<KORGraphicFunction*>{second, first}));
  EXPECT_EQ(document->GetEditSubscriber(), second);
  EXPECT_EQ(third->GetEditor(), nullptr);
  EXPECT_EQ(document->GetLineManipulator(third), nullptr);
  EXPECT_EQ(manipulator->IsDestructionRequested(), 1);
  EXPECT_EQ(document->GetAxisManager()->LocateAxis(third->GetYAxis()), 0);
  EXPECT_FALSE(document->GetViewer()->HasRep(third->GetBagRepLine()));
  // Not listed: nothing.
  document->RemFunction(third);
  document->RemFunction(nullptr);
  document->RemFunction(first);
  EXPECT_EQ(Listed(), (std::vector<KORGraphicFunction*>{second}));
  EXPECT_NE(document->GetGrid(), nullptr);
  document->RemFunction(second);
  EXPECT_EQ(document->GetActiveFunction(), nullptr);
  EXPECT_EQ(document->GetGrid(), nullptr);
  EXPECT_EQ(document->GetEditSubscriber(), nullptr);
  // A removed curve can join again.
  document->AddFunction(first);
  EXPECT_EQ(document->GetActiveFunction(), first);
}

TEST_F(XYPlotDocumentTest, RefreshAndReframeDrawTheCurvesInTheMainViewer)
{
  KORGraphicFunction* curve = Curve("c", 0.5);
  KOR2DViewer* viewer = document->GetViewer();
  const int draws = viewer->GetDrawCount();
  document->Refresh();
  EXPECT_GT(viewer->GetDrawCount(), draws);
  EXPECT_TRUE(viewer->HasRep(curve->GetBagRepLine()));
  bool drawn = false;
  for (const KORRender::Polyline& line : viewer->GetRender().GetPolylines())
    drawn = drawn || (line.points.size() == 4 && line.points[0] == 0.f && line.points[2] == 4.f);
  EXPECT_TRUE(drawn);
  const int frames = viewer->GetReframeCount();
  document->Reframe();
  EXPECT_EQ(viewer->GetReframeCount(), frames + 1);
  // Framed on the X axis' range and the axis manager's common range.
  const KORMathPoint2Df origin = viewer->GetMain2DViewpoint()->GetOrigin();
  EXPECT_FLOAT_EQ(origin.GetX(), static_cast<float>(document->GetXAxis()->GetMin()));
  EXPECT_FLOAT_EQ(origin.GetY(), static_cast<float>(document->GetAxisManager()->GetMin()));
  EXPECT_LE(document->GetXAxis()->GetMin(), 0.0);
  EXPECT_GE(document->GetXAxis()->GetMax(), 4.0);
}

TEST_F(XYPlotDocumentTest, ContextPopUpsLockTheDocumentAndWaitWhileLocked)
{
  KORGraphicFunction* curve = Curve("c");
  const size_t children = document->GetChildren().size();
  document->GetLineManipulator(curve)->Fire(KOR2DManipulator::Context);
  EXPECT_EQ(document->GetLockState(), 1);
  EXPECT_EQ(document->GetChildren().size(), children + 1);
  document->GetPointManipulator(curve)->Fire(KOR2DManipulator::Context);
  EXPECT_EQ(document->GetChildren().size(), children + 1);
}

TEST_F(XYPlotDocumentTest, DestroyXYPlotRemovesEveryCurveAndEndsTheDocument)
{
  KORGraphicFunction* first = Curve("first");
  KORGraphicFunction* second = Curve("second");
  document->DestroyXYPlot();
  EXPECT_EQ(document->GetGraphicFunctions()->Size(), 0);
  EXPECT_EQ(first->GetEditor(), nullptr);
  EXPECT_EQ(second->GetEditor(), nullptr);
  EXPECT_EQ(document->GetVisibility(), 4);
  EXPECT_EQ(document->IsDestructionRequested(), 1);
  KOREventLoop::Current().FlushDelayedDestruction();
  EXPECT_TRUE(window->GetChildren().empty());
}

TEST_F(XYPlotDocumentTest, RulersFollowTheirCurveAndStayWithinIt)
{
  KORGraphicFunction* curve = Curve("c", 2.0);
  const double m = curve->GetYAxis()->GetScaleMagnitude();
  auto* ruler = new KORRuler(curve, 1.5f);
  curve->GetRulers()->Append(ruler);
  ASSERT_NE(ruler->GetRep(), nullptr);
  EXPECT_TRUE(document->GetViewer()->HasRep(ruler->GetRep()));
  EXPECT_DOUBLE_EQ(ruler->GetValue(), 4.0);
  EXPECT_FLOAT_EQ(ruler->GetRep()->GetY(), static_cast<float>(4.0 * m));
  // Moved by its manipulator, held within [0, 4].
  KOR2DManipulator manipulator("RulerManip", ruler->GetRep(), document, 2, 0);
  manipulator.FireManipulate(10.0, 0.0);
  KORRuler::ManipulateRuler(&manipulator, nullptr, reinterpret_cast<void**>(ruler));
  EXPECT_FLOAT_EQ(ruler->GetX(), 4.f);
  ruler->SetPosition(-3.f);
  EXPECT_FLOAT_EQ(ruler->GetX(), 0.f);
  EXPECT_DOUBLE_EQ(ruler->GetValue(), 1.0);
  // The curve's change moves the ruler's point.
  KORPrimaryFunction* piece = (*curve->GetFunction()->GetPrimaryFunctions())[1];
  piece->SetCoefficients(Coefficients({2.0, 3.0}), 0);
  EXPECT_DOUBLE_EQ(ruler->GetValue(), 3.0);
  EXPECT_FLOAT_EQ(ruler->GetRep()->GetY(), static_cast<float>(3.0 * curve->GetYAxis()->GetScaleMagnitude()));
  // The pop-up moves it to a typed abscissa.
  KORRuler::EditRuler(&manipulator, nullptr, reinterpret_cast<void**>(ruler));
  auto* popup = static_cast<KORRulerPopup*>(document->GetChildren().back());
  ASSERT_EQ(popup->GetRuler(), ruler);
  popup->SetX(2.5);
  popup->Apply();
  EXPECT_FLOAT_EQ(ruler->GetX(), 2.5f);
  manipulator.RemoveRepToManipulate(ruler->GetRep());
}

TEST_F(XYPlotDocumentTest, BadInputChangesNothing)
{
  KORGraphicFunction* curve = Curve("c");
  // Null curves, rulers and legend entries.
  document->ChangeActiveFunction(nullptr, nullptr, nullptr);
  document->SetActiveFunction(nullptr);
  EXPECT_EQ(document->GetActiveFunction(), curve);
  EXPECT_EQ(document->GetLineManipulator(nullptr), nullptr);
  KORRuler lost(nullptr, 1.f);
  EXPECT_EQ(lost.GetRep(), nullptr);
  lost.SetPosition(2.f);
  EXPECT_DOUBLE_EQ(lost.GetValue(), 0.0);
  KORRuler::ManipulateRuler(nullptr, nullptr, nullptr);
  KORRuler::EditRuler(nullptr, nullptr, nullptr);
  KORFunctionDescriptionRep entry(nullptr, 0.0, 0.0, 10.0, 16.0);
  KORRender render;
  entry.DrawShading(render, 1);
  EXPECT_TRUE(render.GetTexts().empty());
  // A ruler moved to a position that is no number stays where it is.
  auto* ruler = new KORRuler(curve, 2.f);
  curve->GetRulers()->Append(ruler);
  ruler->SetPosition(NAN);
  EXPECT_FLOAT_EQ(ruler->GetX(), 2.f);
  // A piece whose values are not numbers draws no curve rather than a broken one.
  KORPrimaryFunction* piece = (*curve->GetFunction()->GetPrimaryFunctions())[1];
  piece->SetCoefficients(Coefficients({NAN, 1.0}), 0);
  EXPECT_EQ(piece->GetRep()->GetGP(), nullptr);
  document->Refresh();
}
