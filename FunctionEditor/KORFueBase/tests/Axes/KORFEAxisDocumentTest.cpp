#include "KORFEAxisTestSupport.h"

#include "KOR2DViewer.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORFEAxisManager.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORGrid.h"
#include "KORGridRep.h"
#include "KORPolynomialFunction.h"
#include "KORXAxis.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

namespace
{
// A plot of y = x on [0, 10] and y = x - 5 on [0, 10], each on its own Y axis.
class AxisPlotFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    window = new KORDlgWindow(nullptr, "PlotWindow");
    document = new KORXYPlotDocument(nullptr, window, "Plot");
    document->GetViewer()->SetGraphicSize(400, 300);
    positive = new KORYAxis("p", "", nullptr);
    symmetric = new KORYAxis("s", "", nullptr);
    first = new KORGraphicFunction(Line(-0.0), positive, document);
    second = new KORGraphicFunction(Line(-5.0), symmetric, document);
  }
  void TearDown() override
  {
    delete second;
    delete first;
    delete window;
    loop.FlushDelayedDestruction();
  }
  static KORFunction* Line(double iShift)
  {
    auto* function = new KORFunction;
    new KORPolynomialFunction(function, 0.0, KORFEValues({1.0, iShift}));
    function->SetFunctionEnd(10.0, 1);
    return function;
  }
  // The common range's high limit for a square-pixel plot of ratio r over x in [0, 10], normalised
  // range [-1, 1].
  static double High(double iRatio) { return 10.0 * iRatio * 1.0 / 2.0; }

  KOREventLoop loop;
  KORDlgWindow* window = nullptr;
  KORXYPlotDocument* document = nullptr;
  KORYAxis* positive = nullptr;
  KORYAxis* symmetric = nullptr;
  KORGraphicFunction* first = nullptr;
  KORGraphicFunction* second = nullptr;
};
}

TEST_F(AxisPlotFixture, LayoutKeepsEqualUnitsOnBothDirections)
{
  KORXAxis* x = document->GetXAxis();
  ASSERT_NE(x, nullptr);
  EXPECT_DOUBLE_EQ(x->GetMin(), 0.0);
  EXPECT_DOUBLE_EQ(x->GetMax(), 10.0);
  EXPECT_DOUBLE_EQ(positive->GetMax(), 10.0);
  EXPECT_DOUBLE_EQ(symmetric->GetMin(), -5.0);
  KORFEAxisManager* manager = document->GetAxisManager();
  // The X axis' label "X" makes a margin of 81 pixels.
  const double high = High(235.0 / 319.0);
  EXPECT_DOUBLE_EQ(manager->GetMax(), high);
  EXPECT_DOUBLE_EQ(manager->GetMin(), -high);
  EXPECT_DOUBLE_EQ(positive->GetScaleMagnitude(), high / 10.0);
  EXPECT_DOUBLE_EQ(symmetric->GetScaleMagnitude(), high / 5.0);
}

TEST_F(AxisPlotFixture, ViewersWithoutWidthOrAsWideAsTheMarginKeepASquarePlot)
{
  KORFEAxisManager* manager = document->GetAxisManager();
  const int sizes[][2] = {{0, 300}, {81, 300}, {200, 65}, {0, 0}};
  for (const auto& size : sizes)
  {
    document->GetViewer()->SetGraphicSize(size[0], size[1]);
    manager->Update();
    EXPECT_DOUBLE_EQ(manager->GetMax(), High(1.0)) << size[0] << " x " << size[1];
    EXPECT_DOUBLE_EQ(manager->GetMin(), -High(1.0));
    EXPECT_DOUBLE_EQ(positive->GetScaleMagnitude(), High(1.0) / 10.0);
  }
  // A viewer lower than 65 pixels uses the plain ratio H/W.
  document->GetViewer()->SetGraphicSize(200, 50);
  manager->Update();
  EXPECT_DOUBLE_EQ(manager->GetMax(), High(0.25));
}

TEST_F(AxisPlotFixture, TheXAxisFollowsItsFunctions)
{
  KORXAxis* x = document->GetXAxis();
  KORFEUpdateCounter counter;
  counter.Listen(x);
  second->GetFunction()->SetFunctionEnd(23.0, 0);
  EXPECT_DOUBLE_EQ(x->GetMax(), 25.0);
  EXPECT_DOUBLE_EQ(x->GetMaxToDisplay(), 25.0);
  EXPECT_EQ(counter.count, 1);
  // A change that keeps the range says nothing.
  second->GetFunction()->SetFunctionEnd(24.0, 0);
  EXPECT_EQ(counter.count, 1);
}
