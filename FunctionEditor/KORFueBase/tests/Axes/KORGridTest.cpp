#include "KORFEAxisTestSupport.h"

#include "KOR2DBoundingSphere.h"
#include "KOR2DLineGP.h"
#include "KORGraduationGP.h"
#include "KORGrid.h"
#include "KORGridRep.h"
#include "KORRender.h"
#include "KORXAxis.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(KORGrid, LinesAtTheSortedValuesOfBothAxes)
{
  KORXAxis x(nullptr, "x", "", KORFEValues({3.0, 1.0, 2.0}));
  KORYAxis y("y", "", KORFEValues({4.0, -2.0}));
  y.SetScaleCoefficients(0.5, 0.0, 1);
  KORGrid grid(&x, &y);
  const KOR2DLineGP* line = grid.GetRep()->GetLine();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(KORFEToVector(x.GetValuesToDisplay()), (std::vector<double>{1.0, 2.0, 3.0}));
  EXPECT_EQ(KORFEToVector(y.GetValuesToDisplay()), (std::vector<double>{-2.0, 4.0}));
  // Three vertical then two horizontal segments, y scaled by the magnitude.
  const std::vector<float> expected = {1, -1, 1, 2, 2, -1, 2, 2, 3, -1, 3, 2, 1, -1, 3, -1, 1, 2, 3, 2};
  EXPECT_EQ(line->GetPoints(), expected);
  EXPECT_EQ(line->GetFlag1(), 2);
  const auto* sphere = static_cast<const KOR2DBoundingSphere*>(grid.GetRep()->GetBoundingElement());
  ASSERT_NE(sphere, nullptr);
  EXPECT_FLOAT_EQ(sphere->GetCentre()[0], 2.f);
  EXPECT_FLOAT_EQ(sphere->GetCentre()[1], 0.5f);
  EXPECT_FLOAT_EQ(sphere->GetRadius(), std::hypot(2.f, 3.f) / 2.f);
}

TEST(KORGrid, NothingWithoutValuesOrWithoutAYAxis)
{
  KORXAxis x(nullptr, "x", "", KORFEValues({}));
  KORYAxis y("y", "", KORFEValues({0.0, 1.0}));
  KORGrid grid(&x, &y);
  EXPECT_EQ(grid.GetRep()->GetLine(), nullptr);
  KORXAxis x2(nullptr, "x", "", KORFEValues({0.0, 1.0}));
  KORGrid noY(&x2, nullptr);
  EXPECT_EQ(noY.GetRep()->GetLine(), nullptr);
  noY.SetYAxis(&y);
  noY.GetRep()->Update();
  EXPECT_NE(noY.GetRep()->GetLine(), nullptr);
}

namespace
{
// A tick primitive the test can delete itself.
class TestTicks : public KORGraduationGP
{
public:
  using KORGraduationGP::KORGraduationGP;
  ~TestTicks() override = default;
};
}

TEST(KORGraduationGP, TicksCrossTheAxisAtOneScreenSize)
{
  KORMathPoint2Df points[] = {{1.f, 2.f}, {4.f, 6.f}};
  const KORMathDirection2Df direction(0.6f, 0.8f);
  auto* ticks = new TestTicks(points, direction, 2, 3, 4);
  int h = 0, v = 0;
  ticks->GetAnchorPoint(h, v);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(v, 4);
  for (float ratio : {0.5f, 2.f})
  {
    KORRender render(ratio);
    ticks->ImmediateDraw(render, nullptr, nullptr);
    ASSERT_EQ(render.GetPolylines().size(), 1u);
    const std::vector<float>& p = render.GetPolylines()[0].points;
    ASSERT_EQ(p.size(), 8u);
    for (int i = 0; i < 2; ++i)
    {
      const float* a = &p[static_cast<size_t>(i) * 4];
      // Centred on the point, across the axis, half length = the render's ratio.
      EXPECT_NEAR((a[0] + a[2]) / 2.f, points[i].GetX(), 1e-5f);
      EXPECT_NEAR((a[1] + a[3]) / 2.f, points[i].GetY(), 1e-5f);
      EXPECT_NEAR((a[2] - a[0]) * 0.6f + (a[3] - a[1]) * 0.8f, 0.f, 1e-5f);
      EXPECT_NEAR(std::hypot(a[2] - a[0], a[3] - a[1]), 2.f * ratio, 1e-5f);
    }
  }
  ticks->Release();
  auto* none = new TestTicks(nullptr, direction, 3, 0, 0);
  KORRender render;
  none->ImmediateDraw(render, nullptr, nullptr);
  EXPECT_TRUE(render.GetPolylines().empty());
  none->Release();
}
