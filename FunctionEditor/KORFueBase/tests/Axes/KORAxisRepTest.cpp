#include "KORFEAxisTestSupport.h"

#include "KOR2DLineGP.h"
#include "KOR2DViewer.h"
#include "KORDlgEditor.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORFEAxisManager.h"
#include "KORFEAxisRep.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORPolynomialFunction.h"
#include "KORXAxis.h"
#include "KORXAxisPopup.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
KORFunction* AxisTestRamp(double iSlope, double iEnd)
{
  auto* function = new KORFunction;
  new KORPolynomialFunction(function, 0.0, KORFEValues({iSlope, 0.0}));
  function->SetFunctionEnd(iEnd, 1);
  return function;
}
}

TEST(KORYAxisRep, DrawsItsLineAndTicksInPlotCoordinatesWithTheAxisStyle)
{
  KOREventLoop loop;
  auto viewer = std::make_unique<KOR2DViewer>(nullptr, "Viewer", 400, 300);
  KORYAxis axis("y", "", KORFEValues({-2.0, 0.0, 4.0}));
  axis.ComputeMinMax();
  axis.SetScaleCoefficients(0.5, 0.0, -2.0, 4.0, 1);
  axis.SetLineType(70, 1);
  axis.SetLineThickness(3, 1);
  axis.Display(viewer.get());
  ASSERT_NE(axis.GetRep(), nullptr);
  EXPECT_TRUE(viewer->HasRep(axis.GetRep()));
  const KORGraphicAttributeSet& set = axis.GetRep()->GetGraphicAttributeSet();
  EXPECT_EQ(set.GetLineType(), 1);
  EXPECT_EQ(set.GetThickness(), 3);
  const auto* line = static_cast<const KOR2DLineGP*>(axis.GetRep()->GetPrimitive(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetPoints(), (std::vector<float>{0, -1, 0, 2}));
  // The ticks, recorded by the viewer's last drawing: one segment per value, at value x magnitude.
  viewer->Draw();
  std::vector<float> tickHeights;
  for (const auto& polyline : viewer->GetRender().GetPolylines())
  {
    if (polyline.last == 2)
      for (size_t i = 1; i < polyline.points.size(); i += 4)
        tickHeights.push_back(polyline.points[i]);
  }
  EXPECT_EQ(tickHeights, (std::vector<float>{-1, 0, 2}));
  EXPECT_EQ(viewer->GetRender().GetTexts().size(), 3u);
  axis.Undisplay(nullptr);
  EXPECT_FALSE(viewer->HasRep(axis.GetRep()));
  EXPECT_EQ(axis.GetViewer(), nullptr);
}

TEST(KORFEAxisManager, ShowsOnlyTheActiveFunctionsAxis)
{
  KOREventLoop loop;
  auto* window = new KORDlgWindow(nullptr, "PlotWindow");
  auto* document = new KORXYPlotDocument(nullptr, window, "Plot");
  auto* firstAxis = new KORYAxis("a", "", nullptr);
  auto* secondAxis = new KORYAxis("b", "", nullptr);
  auto* first = new KORGraphicFunction(AxisTestRamp(1.0, 4.0), firstAxis, document);
  auto* second = new KORGraphicFunction(AxisTestRamp(-3.0, 4.0), secondAxis, document);
  KOR2DViewer* viewer = document->GetViewer();
  KORFEAxisManager* manager = document->GetAxisManager();
  document->SetActiveFunction(second);
  manager->Display(viewer);
  EXPECT_TRUE(viewer->HasRep(secondAxis->GetRep()));
  EXPECT_FALSE(firstAxis->GetViewer());
  document->SetActiveFunction(first);
  manager->Display(viewer);
  EXPECT_TRUE(viewer->HasRep(firstAxis->GetRep()));
  EXPECT_FALSE(viewer->HasRep(secondAxis->GetRep()));
  manager->Undisplay(viewer);
  EXPECT_FALSE(viewer->HasRep(firstAxis->GetRep()));
  delete second;
  delete first;
  delete window;
}

TEST(KORXAxisPopup, RenamesTheAxisAndCancelPutsBothTextsBack)
{
  KOREventLoop loop;
  KORXAxis axis(nullptr, "time", "s");
  auto* popup = new KORXAxisPopup(&axis, nullptr);
  EXPECT_EQ(popup->GetNameEditor()->GetText(), KORUnicodeString("time"));
  KORFEUpdateCounter counter;
  counter.Listen(&axis);
  for (auto [editor, text] : {std::pair{popup->GetNameEditor(), "length"}, std::pair{popup->GetUnitEditor(), "mm"}})
  {
    KORUserEvent event;
    event.kind = KORUserEvent::Modify;
    event.target = editor;
    event.text = text;
    loop.Post(event);
  }
  loop.Run();
  EXPECT_EQ(axis.GetName(), KORUnicodeString("length"));
  EXPECT_EQ(axis.GetUnit(), KORUnicodeString("mm"));
  EXPECT_EQ(counter.count, 2);
  loop.Post(KORUserEvent::On("XAxisPopup", KORUserEvent::Cancel));
  loop.Run();
  EXPECT_EQ(axis.GetName(), KORUnicodeString("time"));
  EXPECT_EQ(axis.GetUnit(), KORUnicodeString("s"));
  EXPECT_FALSE(loop.IsAlive(popup));
}
