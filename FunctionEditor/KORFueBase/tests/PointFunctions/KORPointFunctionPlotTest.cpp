#include "KOR2DBagRep.h"
#include "KORDlgWindow.h"
#include "KORFunctionPtPt.h"
#include "KORFunctionPtPt2.h"
#include "KORGraphicFunction.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"
#include "PointFunctions/KORPointFunctionTestHelpers.h"

#include <gtest/gtest.h>

using kor_ptpt_test::ExpectPolyline;

namespace
{
// A point-by-point curve shown in a plot document: its pieces' marks follow every edit of the points.
struct KORPtPtPlot : ::testing::Test
{
  KORPtPtPlot()
  {
    window = new KORDlgWindow(nullptr, "Window");
    document = new KORXYPlotDocument(nullptr, window, "KORXYPlotDocument", 0);
  }
  ~KORPtPtPlot() override
  {
    delete curve;
    delete window;
  }
  void Show(KORFunction* iFunction)
  {
    curve = new KORGraphicFunction(iFunction, new KORYAxis("y", "", nullptr), document);
    curve->Display(document->GetViewer());
  }
  size_t Lines() { return curve->GetBagRepLine()->GetChildList().size(); }
  size_t Markers() { return curve->GetBagRepPoint()->GetChildList().size(); }
  KORDlgWindow* window = nullptr;
  KORXYPlotDocument* document = nullptr;
  KORGraphicFunction* curve = nullptr;
};
} // namespace

TEST_F(KORPtPtPlot, MarksFollowThePoints)
{
  auto* function = new KORFunctionPtPt();
  Show(function);
  const double x[] = {0, 1, 3};
  const double y[] = {0, 2, 2};
  ASSERT_EQ(function->AddPoint(x, y, 3), 0);
  ASSERT_EQ(curve->IsBagRepDefine(), 1);
  // One curve and one marker per point (the end marker's curve draws nothing).
  EXPECT_EQ(Lines(), 3u);
  EXPECT_EQ(Markers(), 3u);
  function->AddPoint(4.0, 2.0);
  function->AddPoint(2.0, 5.0);
  EXPECT_EQ(Lines(), 5u);
  EXPECT_EQ(Markers(), 5u);
  function->DelPoint(4.0);
  function->DelPoint(0.0);
  ExpectPolyline(*function, {{1, 2}, {2, 5}, {3, 2}});
  EXPECT_EQ(Lines(), 3u);
  EXPECT_EQ(Markers(), 3u);
  // A merged table rebuilds every piece; the marks are the new pieces'.
  const double x2[] = {0, 2.5};
  const double y2[] = {1, 1};
  function->AddPoint(x2, y2, 2);
  EXPECT_EQ(Markers(), 5u);
  EXPECT_EQ(Lines(), 5u);
  EXPECT_EQ(function->GetYMax(), 5.0);
}

TEST_F(KORPtPtPlot, ARangeFunctionShowsOneCurveAndItsPoints)
{
  const double x[] = {0, 1, 2, 3};
  const double y[] = {1, 4, 2, 3};
  auto* function = new KORFunctionPtPt2(0.0, 3.0, x, y, 4);
  Show(function);
  EXPECT_EQ(Lines(), 1u);
  EXPECT_EQ(Markers(), 1u);
  const double x2[] = {0, 3};
  function->SetPoint(0.0, 3.0, x2, x2, 2);
  EXPECT_EQ(Lines(), 1u);
  EXPECT_EQ(function->Evaluate(1.5, 0), 1.5);
}
