#include "KOR2DBagRep.h"
#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KOR2DViewer.h"
#include "KORDlgWindow.h"
#include "KOREndFunction.h"
#include "KORFEUpdateNotification.h"
#include "KORFunction.h"
#include "KORFunctionDescriptionGP.h"
#include "KORFunctionDescriptionRep.h"
#include "KORFunctionPtPt.h"
#include "KORFunctionPtPt2.h"
#include "KORFunctionTestSupport.h"
#include "KORGraphicFunction.h"
#include "KORPolynomialFunction.h"
#include "KORPolynomialFunctionRep.h"
#include "KORPrimaryFunctionPtPt.h"
#include "KORPrimaryFunctionPtPtRep.h"
#include "KORPrimaryFunctionPtPtStartRep.h"
#include "KORPrimaryFunctionStartRep.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace graphic_test
{
using korfe_test::Coefficients;
using korfe_test::PowerSum;

// A plot document in its window; curves made on it are deleted before the document.
class GraphicFunctionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    window = new KORDlgWindow(nullptr, "Window");
    document = new KORXYPlotDocument(nullptr, window, "KORXYPlotDocument", 0);
  }
  void TearDown() override
  {
    for (auto it = curves.rbegin(); it != curves.rend(); ++it)
      delete *it;
    delete window;
  }
  KORGraphicFunction* MakeCurve(KORFunction* iFunction, const char* iName = nullptr, KORXYPlotDocument* iEditor = nullptr)
  {
    auto* curve = new KORGraphicFunction(iFunction, new KORYAxis("y", "", nullptr), iEditor ? iEditor : document);
    if (iName)
      curve->SetName(iName, 0);
    curves.push_back(curve);
    return curve;
  }
  KORDlgWindow* window = nullptr;
  KORXYPlotDocument* document = nullptr;
  std::vector<KORGraphicFunction*> curves;
};

struct PieceDef
{
  double start;
  std::vector<double> coefficients;
};

KORFunction* MakeFunction(const std::vector<PieceDef>& iPieces, double iEnd)
{
  auto* function = new KORFunction();
  for (const PieceDef& piece : iPieces)
    new KORPolynomialFunction(function, piece.start, Coefficients(piece.coefficients));
  function->SetFunctionEnd(iEnd, 1);
  return function;
}

std::vector<float> LinePoints(KORPrimaryFunction* iPiece)
{
  auto* rep = iPiece->GetRep();
  if (!rep || !rep->GetGP() || rep->GetGP()->GetType() != KORGraphicPrimitive::Type::Line2D)
    return {};
  return static_cast<const KOR2DLineGP*>(rep->GetGP())->GetPoints();
}

std::vector<float> MarkerPoints(KORPrimaryFunction* iPiece, int* oSymbol = nullptr)
{
  auto* rep = iPiece->GetStartRep();
  if (!rep || !rep->GetGP() || rep->GetGP()->GetType() != KORGraphicPrimitive::Type::Marker2D)
    return {};
  const auto* markers = static_cast<const KOR2DMarkerGP*>(rep->GetGP());
  if (oSymbol)
    *oSymbol = markers->GetSymbol();
  return markers->GetPoints();
}

// Counts the updates an object dispatches.
class UpdateCount : public KORFECommand
{
public:
  explicit UpdateCount(KORFECommand* iPublisher) { AddCallback(iPublisher, UPDATE_EVENT(), &UpdateCount::Receive, nullptr); }
  void Receive(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { ++count; }
  int count = 0;
};
} // namespace graphic_test

using namespace graphic_test;

TEST_F(GraphicFunctionTest, PolynomialCurvesFollowTheirPiecesAtTheAxisMagnitude)
{
  // Degrees 0 to 4 on uneven pieces away from the origin.
  const std::vector<PieceDef> pieces = {{-3.25, {2.5}},
                                        {-1.5, {-0.75, 4.0}},
                                        {0.125, {1.0, -2.0, 0.5}},
                                        {2.0, {0.25, 0.0, -1.0, 3.0}},
                                        {3.75, {-0.1, 0.3, 0.0, 2.0, -5.0}}};
  const double end = 6.5;
  KORGraphicFunction* curve = MakeCurve(MakeFunction(pieces, end), "poly");
  const double magnitude = curve->GetYAxis()->GetScaleMagnitude();
  ASSERT_GT(magnitude, 0.0);
  KORListPtrKORPrimaryFunction* list = curve->GetFunction()->GetPrimaryFunctions();
  ASSERT_EQ(list->Size(), 6);
  for (int i = 0; i < 5; ++i)
  {
    KORPrimaryFunction* piece = (*list)[i + 1];
    const double start = pieces[i].start;
    const double stop = i + 1 < 5 ? pieces[i + 1].start : end;
    const int degree = static_cast<int>(pieces[i].coefficients.size()) - 1;
    const int n = degree < 2 ? 2 : 50;
    const std::vector<float> points = LinePoints(piece);
    ASSERT_EQ(points.size(), 2u * n) << "piece " << i;
    for (int k = 0; k < n; ++k)
    {
      const double x = k == n - 1 ? stop : start + k * (stop - start) / (n - 1);
      const double y = PowerSum(pieces[i].coefficients, x - start) * magnitude;
      EXPECT_FLOAT_EQ(points[2 * k], static_cast<float>(x)) << "piece " << i << " point " << k;
      EXPECT_NEAR(points[2 * k + 1], y, 1e-5 * (1.0 + std::abs(y))) << "piece " << i << " point " << k;
    }
    // The last point lies exactly on the next start; the start marker on the piece's own start.
    EXPECT_EQ(points[2 * n - 2], static_cast<float>(stop));
    const std::vector<float> marker = MarkerPoints(piece);
    ASSERT_EQ(marker.size(), 2u);
    EXPECT_EQ(marker[0], static_cast<float>(start));
    EXPECT_NEAR(marker[1], PowerSum(pieces[i].coefficients, 0.0) * magnitude, 1e-5);
  }
  // The end marker draws no curve; its start rep marks the function's last point.
  KORPrimaryFunction* endMarker = (*list)[6];
  EXPECT_TRUE(LinePoints(endMarker).empty());
  const std::vector<float> last = MarkerPoints(endMarker);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0], static_cast<float>(end));
  EXPECT_NEAR(last[1], PowerSum(pieces[4].coefficients, end - 3.75) * magnitude, 1e-4);
}

TEST_F(GraphicFunctionTest, CurvesFollowAMovedStartAndTheBagsBoundEveryPiece)
{
  KORGraphicFunction* curve = MakeCurve(MakeFunction({{0.0, {1.0, 0.0}}, {2.0, {-1.0, 2.0}}}, 5.0), "moved");
  curve->Display(document->GetViewer());
  KORListPtrKORPrimaryFunction* list = curve->GetFunction()->GetPrimaryFunctions();
  (*list)[2]->SetIntervalStart(3.0, 0);
  const double m = curve->GetYAxis()->GetScaleMagnitude();
  const std::vector<float> first = LinePoints((*list)[1]);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_FLOAT_EQ(first[2], 3.f);
  EXPECT_NEAR(first[3], 3.0 * m, 1e-6);
  const std::vector<float> second = LinePoints((*list)[2]);
  ASSERT_EQ(second.size(), 4u);
  EXPECT_FLOAT_EQ(second[0], 3.f);
  EXPECT_NEAR(second[1], 2.0 * m, 1e-6);
  // The line bag holds the three curve reps (the end marker's draws nothing) and the point bag the
  // three markers.
  EXPECT_EQ(curve->IsBagRepDefine(), 1);
  EXPECT_EQ(curve->GetBagRepLine()->GetChildList().size(), 3u);
  EXPECT_EQ(curve->GetBagRepPoint()->GetChildList().size(), 3u);
  // A piece added later joins the bags; one deleted leaves them.
  auto* extra = new KORPolynomialFunction(curve->GetFunction(), 4.0, Coefficients({1.0}));
  EXPECT_EQ(curve->GetBagRepLine()->GetChildList().size(), 4u);
  curve->GetFunction()->DelPrimaryFunction(extra);
  EXPECT_EQ(curve->GetBagRepLine()->GetChildList().size(), 3u);
  EXPECT_EQ(curve->GetBagRepPoint()->GetChildList().size(), 3u);
}

TEST_F(GraphicFunctionTest, PointByPointCurvesFollowTheirTables)
{
  // Linear pieces through (0, 0), (1, 2), (3, 2): slopes 2 and 0.
  const double x[] = {0.0, 1.0, 3.0};
  const double y[] = {0.0, 2.0, 2.0};
  KORGraphicFunction* linear = MakeCurve(new KORFunctionPtPt(x, y, 3, 0), "lin");
  const double m = linear->GetYAxis()->GetScaleMagnitude();
  KORListPtrKORPrimaryFunction* list = linear->GetFunction()->GetPrimaryFunctions();
  ASSERT_EQ(list->Size(), 3);
  const float expected[2][4] = {{0.f, 0.f, 1.f, 2.f}, {1.f, 2.f, 3.f, 2.f}};
  for (int i = 0; i < 2; ++i)
  {
    const std::vector<float> points = LinePoints((*list)[i + 1]);
    ASSERT_EQ(points.size(), 4u);
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(points[k], k % 2 ? expected[i][k] * m : expected[i][k], 1e-6) << "piece " << i;
  }
  // A table over [10, 13]: the polyline through (start + x, y x magnitude), markers on every point.
  const double tx[] = {10.0, 10.5, 12.0, 13.0};
  const double ty[] = {1.0, -1.0, 4.0, 0.5};
  KORGraphicFunction* table = MakeCurve(new KORFunctionPtPt2(10.0, 13.0, tx, ty, 4), "table");
  const double tm = table->GetYAxis()->GetScaleMagnitude();
  KORPrimaryFunction* piece = (*table->GetFunction()->GetPrimaryFunctions())[1];
  ASSERT_NE(piece, nullptr);
  const std::vector<float> line = LinePoints(piece);
  int symbol = 0;
  const std::vector<float> markers = MarkerPoints(piece, &symbol);
  ASSERT_EQ(line.size(), 8u);
  ASSERT_EQ(markers, line);
  EXPECT_EQ(symbol, table->GetPointType());
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_FLOAT_EQ(line[2 * i], static_cast<float>(tx[i]));
    EXPECT_NEAR(line[2 * i + 1], ty[i] * tm, 1e-6);
  }
}

TEST_F(GraphicFunctionTest, LongTablesStartWithTheirPointsHidden)
{
  for (const int count : {20, 21})
  {
    std::vector<double> x(count), y(count);
    for (int i = 0; i < count; ++i)
    {
      x[i] = i;
      y[i] = std::sin(i);
    }
    KORGraphicFunction* curve = MakeCurve(new KORFunctionPtPt2(0.0, count - 1.0, x.data(), y.data(), count));
    EXPECT_EQ((curve->GetVisibility() & KORGraphicObj::VisibilityPoints) != 0, count == 20) << count << " points";
  }
}

TEST_F(GraphicFunctionTest, NamesAreMadeUniqueInTheirDocument)
{
  KORGraphicFunction* first = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "speed");
  KORGraphicFunction* second = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "speed");
  KORGraphicFunction* third = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "speed");
  KORGraphicFunction* other = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "spee");
  KORGraphicFunction* unnamed = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0));
  EXPECT_EQ(first->GetName(), KORUnicodeString("speed"));
  EXPECT_EQ(second->GetName(), KORUnicodeString("speed_2"));
  EXPECT_EQ(third->GetName(), KORUnicodeString("speed_3"));
  // "speed" is one character longer than "spee": not a suffix of it.
  EXPECT_EQ(other->GetName(), KORUnicodeString("spee"));
  EXPECT_EQ(unnamed->GetName(), KORUnicodeString("no name"));
  // Without a document the name is kept as given.
  KORGraphicFunction alone(MakeFunction({{0.0, {1.0}}}, 1.0), new KORYAxis("y", "", nullptr), nullptr);
  alone.SetName("speed", 0);
  EXPECT_EQ(alone.GetName(), KORUnicodeString("speed"));
}

TEST_F(GraphicFunctionTest, CaptionOrderIsVisualOrderThenLowerCaseName)
{
  KORGraphicFunction* a = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "Zeta");
  KORGraphicFunction* b = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "alpha");
  a->SetVisuOrder(2, 0);
  b->SetVisuOrder(10, 0);
  EXPECT_LT(KORGraphicFunction::Compare(a, b), 0);
  EXPECT_GT(KORGraphicFunction::Compare(b, a), 0);
  b->SetVisuOrder(2, 0);
  EXPECT_LT(KORGraphicFunction::Compare(b, a), 0); // "alpha" before "zeta"
  EXPECT_EQ(a->GetCaptionKey(), "    2zeta");
  // Out of range orders are ignored.
  a->SetVisuOrder(100000, 0);
  a->SetVisuOrder(-1, 0);
  EXPECT_EQ(a->GetVisuOrder(), 2);
}

TEST_F(GraphicFunctionTest, SettersCheckTheirRangesAndNotifyOnce)
{
  KORGraphicFunction* curve = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "c");
  UpdateCount updates(curve);
  curve->SetColor(KORFEColor(256, 0, 0), 0);
  curve->SetColorLine(KORFEColor(0, -1, 0), 0);
  curve->SetLineThickness(7, 0);
  curve->SetLineThickness(0, 0);
  EXPECT_EQ(updates.count, 0);
  EXPECT_EQ(curve->GetColorLine(), KORFEColor(150, 150, 150));
  EXPECT_EQ(curve->GetLineThickness(), 1);
  curve->SetColor(KORFEColor(10, 20, 30), 0);
  EXPECT_EQ(updates.count, 1);
  curve->SetColorPoint(KORFEColor(1, 2, 3), 1);
  EXPECT_EQ(updates.count, 1);
  EXPECT_EQ(curve->GetColorLine(), KORFEColor(10, 20, 30));
  // The display colour is the line colour unless only points are shown.
  EXPECT_EQ(curve->GetColor(), KORFEColor(10, 20, 30));
  curve->SetVisibility(KORGraphicObj::VisibilityShown | KORGraphicObj::VisibilityPoints, 1);
  EXPECT_EQ(curve->GetColor(), KORFEColor(1, 2, 3));
}

TEST_F(GraphicFunctionTest, DisplayDrawsTheShownBagsInTheirColours)
{
  KORGraphicFunction* curve = MakeCurve(MakeFunction({{1.0, {2.0, -1.0}}}, 3.0), "d");
  curve->SetColorLine(KORFEColor(200, 10, 20), 1);
  curve->SetColorPoint(KORFEColor(5, 6, 7), 1);
  curve->SetLineType(70, 1); // drawn as 1
  KOR2DViewer* viewer = document->GetViewer();
  curve->Display(viewer);
  EXPECT_EQ(curve->GetViewer(), viewer);
  EXPECT_TRUE(viewer->HasRep(curve->GetBagRepLine()));
  EXPECT_TRUE(viewer->HasRep(curve->GetBagRepPoint()));
  const KORRender& render = viewer->GetRender();
  ASSERT_FALSE(render.GetPolylines().empty());
  unsigned r, g, b, a;
  const std::vector<float> piece = LinePoints((*curve->GetFunction()->GetPrimaryFunctions())[1]);
  ASSERT_EQ(piece.size(), 4u);
  EXPECT_FLOAT_EQ(piece[0], 1.f);
  EXPECT_FLOAT_EQ(piece[2], 3.f);
  bool found = false;
  for (const KORRender::Polyline& line : render.GetPolylines())
  {
    if (line.points != piece)
      continue;
    found = true;
    line.attributes.GetColorRGBA(r, g, b, a);
    EXPECT_EQ(std::vector<unsigned>({r, g, b, a}), std::vector<unsigned>({200, 10, 20, 255}));
    EXPECT_EQ(line.attributes.GetLineType(), 1);
  }
  EXPECT_TRUE(found);
  const std::vector<float> marker = MarkerPoints((*curve->GetFunction()->GetPrimaryFunctions())[1]);
  found = false;
  for (const KORRender::Markers& markers : render.GetMarkers())
  {
    if (markers.points != marker)
      continue;
    found = true;
    markers.attributes.GetColorRGBA(r, g, b, a);
    EXPECT_EQ(std::vector<unsigned>({r, g, b}), std::vector<unsigned>({5, 6, 7}));
  }
  EXPECT_TRUE(found);
  // Lines hidden: the line bag leaves the viewer on the next display.
  curve->SetVisibility(KORGraphicObj::VisibilityShown | KORGraphicObj::VisibilityPoints, 0);
  EXPECT_FALSE(viewer->HasRep(curve->GetBagRepLine()));
  EXPECT_TRUE(viewer->HasRep(curve->GetBagRepPoint()));
  curve->Undisplay(viewer);
  EXPECT_FALSE(viewer->HasRep(curve->GetBagRepPoint()));
  EXPECT_EQ(curve->GetViewer(), nullptr);
}

TEST_F(GraphicFunctionTest, ChangesRedrawACurveOnlyWhereItIsShown)
{
  // A curve of no document is shown nowhere: its changes put nothing in the current viewer.
  ASSERT_EQ(KOR2DViewer::GetCurrentViewer(), document->GetViewer());
  auto* loose = new KORGraphicFunction(MakeFunction({{0.0, {1.0}}}, 1.0), new KORYAxis("y", "", nullptr), nullptr);
  loose->SetName("loose", 0);
  loose->SetColor(KORFEColor(1, 2, 3), 0);
  EXPECT_EQ(loose->GetViewer(), nullptr);
  EXPECT_FALSE(document->GetViewer()->HasRep(loose->GetBagRepLine()));
  // Shown, then destroyed: it leaves the viewer, which draws on without it.
  loose->Display(document->GetViewer());
  ASSERT_TRUE(document->GetViewer()->HasRep(loose->GetBagRepLine()));
  const KOR2DBagRep* bag = loose->GetBagRepLine();
  delete loose;
  EXPECT_FALSE(document->GetViewer()->HasRep(bag));
  document->GetViewer()->Draw();

  // A curve whose reps were dropped with its editor draws again in its next document.
  KORGraphicFunction* curve = MakeCurve(MakeFunction({{0.0, {2.0, 1.0}}}, 2.0), "again");
  curve->ResetEditor();
  EXPECT_FALSE(document->GetViewer()->HasRep(curve->GetBagRepLine()));
  document->RemFunction(curve);
  KORXYPlotDocument next(nullptr, window, "Next", 0);
  next.AddFunction(curve);
  ASSERT_EQ(curve->GetEditor(), &next);
  EXPECT_TRUE(next.GetViewer()->HasRep(curve->GetBagRepLine()));
  EXPECT_EQ(curve->GetBagRepLine()->GetChildList().size(), 2u);
  EXPECT_FALSE(LinePoints((*curve->GetFunction()->GetPrimaryFunctions())[1]).empty());
  next.RemFunction(curve);
}

TEST_F(GraphicFunctionTest, IncompleteGraphicFunctionsDrawNothing)
{
  KORFunction* kept = MakeFunction({{0.0, {1.0}}}, 1.0);
  KORGraphicFunction noAxis(kept, nullptr, document);
  EXPECT_FALSE(noAxis.IsComplete());
  EXPECT_EQ(document->GetGraphicFunctions()->Size(), 0);
  noAxis.Display(document->GetViewer());
  EXPECT_FALSE(document->GetViewer()->HasRep(noAxis.GetBagRepLine()));
  EXPECT_EQ(kept->GetGraphicFunction(), nullptr);
  delete kept; // not owned by an incomplete curve
  KORGraphicFunction noFunction(nullptr, nullptr, nullptr);
  noFunction.Display(nullptr);
  EXPECT_EQ(noFunction.GetFunction(), nullptr);

  // A function already drawn by another curve is refused.
  KORGraphicFunction* owner = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "owner");
  auto* axis = new KORYAxis("y2", "", nullptr);
  {
    KORGraphicFunction second(owner->GetFunction(), axis, document);
    EXPECT_FALSE(second.IsComplete());
    EXPECT_EQ(owner->GetFunction()->GetGraphicFunction(), owner);
  }
  delete axis;
  EXPECT_EQ(document->GetGraphicFunctions()->Size(), 1);
}

TEST_F(GraphicFunctionTest, CurvesSharingAnAxisKeepItUntilTheLastGoes)
{
  auto* shared = new KORYAxis("shared", "", nullptr);
  auto* first = new KORGraphicFunction(MakeFunction({{0.0, {1.0}}}, 1.0), shared, document);
  auto* second = new KORGraphicFunction(MakeFunction({{0.0, {2.0}}}, 1.0), shared, document);
  EXPECT_EQ(shared->GetAttachedFunction()->Size(), 2);
  delete first;
  ASSERT_EQ(shared->GetAttachedFunction()->Size(), 1);
  EXPECT_EQ((*shared->GetAttachedFunction())[1], second);
  delete second; // takes the axis with it (the sanitizer sees a leak otherwise)
  EXPECT_EQ(document->GetGraphicFunctions()->Size(), 0);
}

TEST_F(GraphicFunctionTest, LegendEntryAroundItsPosition)
{
  KORGraphicFunction* inactive = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "first");
  KORGraphicFunction* active = MakeCurve(MakeFunction({{0.0, {1.0}}}, 1.0), "second");
  active->SetPointType(4, 1);
  ASSERT_EQ(document->GetActiveFunction(), active);
  for (KORGraphicFunction* curve : {inactive, active})
  {
    KORFunctionDescriptionRep entry(curve, 12.5, -40.0, 100.0, 16.0);
    const KOR2DLineGP* line = entry.GetLineGP();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetPoints(), (std::vector<float>{15.5f, -32.f, 55.5f, -32.f}));
    EXPECT_EQ(entry.GetMarkerGP()->GetPoints(), (std::vector<float>{35.5f, -32.f}));
    EXPECT_EQ(entry.GetMarkerGP()->GetSymbol(), curve->GetPointType());
    const KORFunctionDescriptionGP* text = entry.GetTextGP();
    EXPECT_FLOAT_EQ(text->GetX(), 62.5f);
    EXPECT_FLOAT_EQ(text->GetY(), -37.f);
    EXPECT_EQ(text->GetText(), curve->GetName());
    EXPECT_EQ(text->GetMode(), curve == active ? 1 : 0);
    // Negative values keep their own.
    entry.Update(-1.0, 0.0, -1.0, -1.0);
    EXPECT_DOUBLE_EQ(entry.GetX(), 12.5);
    EXPECT_DOUBLE_EQ(entry.GetY(), 0.0);
    // Drawn: the name in the display colour, the line and the marker as shown.
    KORRender render;
    entry.DrawShading(render, 1);
    ASSERT_EQ(render.GetTexts().size(), 1u);
    EXPECT_EQ(render.GetTexts()[0].mode, curve == active ? 1 : 0);
    EXPECT_EQ(render.GetPolylines().size(), 1u);
    EXPECT_EQ(render.GetMarkers().size(), 1u);
  }
}
