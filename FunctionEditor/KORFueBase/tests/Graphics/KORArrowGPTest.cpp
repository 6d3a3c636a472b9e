#include "KORArrowGP.h"
#include "KORRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace arrow_test
{
// Draws a new arrow into a render at ratio r and answers the six recorded points.
std::vector<float> DrawnOutline(KORMathPoint2Df iOrigin, KORMathDirection2Df iDirection, int iLength, float iRatio,
                                int* oLast = nullptr)
{
  KORRender render(iRatio);
  auto* arrow = new KORArrowGP(iOrigin, iDirection, iLength);
  render.Draw2DPrimitive(arrow);
  KORGraphicPrimitive::Destroy(arrow);
  if (render.GetPolylines().size() != 1)
    return {};
  if (oLast)
    *oLast = render.GetPolylines()[0].last;
  return render.GetPolylines()[0].points;
}
} // namespace arrow_test

TEST(KORArrowGP, OutlineOfTheTenMillimetreArrowAtRatiosOneAndTwo)
{
  struct Case
  {
    float ratio;
    int length;
    std::vector<float> expected;
  };
  const Case cases[] = {
    {1.f, 10, {0, 0, 10, 0, 10, -1, 13, 0, 10, 1, 10, 0}},
    // Twice the model size: the same size on the screen.
    {2.f, 10, {0, 0, 20, 0, 20, -2, 26, 0, 20, 2, 20, 0}},
    // No shaft: only the head, from the origin to 3 mm ahead.
    {1.f, 0, {0, 0, 0, 0, 0, -1, 3, 0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases)
  {
    int last = -1;
    const std::vector<float> outline =
      arrow_test::DrawnOutline(KORMathPoint2Df(0, 0), KORMathDirection2Df(1, 0), c.length, c.ratio, &last);
    ASSERT_EQ(outline.size(), 12u) << "ratio " << c.ratio;
    for (size_t i = 0; i < 12; ++i)
      EXPECT_FLOAT_EQ(outline[i], c.expected[i]) << "ratio " << c.ratio << " length " << c.length << " at " << i;
    EXPECT_EQ(last, 0);
  }
}

TEST(KORArrowGP, TiltedArrowOffTheOriginKeepsItsShapeInMillimetres)
{
  const KORMathPoint2Df origin(3.5f, -2.25f);
  const KORMathDirection2Df direction(3.f, 4.f); // made unit: (0.6, 0.8)
  const float dx = direction.GetX();
  const float dy = direction.GetY();
  for (const float r : {0.125f, 0.5f, 3.f})
  {
    const std::vector<float> p = arrow_test::DrawnOutline(origin, direction, 7, r);
    ASSERT_EQ(p.size(), 12u);
    const float tol = 1e-5f * (1.f + 10.f * r);
    EXPECT_NEAR(p[0], 3.5f, tol);
    EXPECT_NEAR(p[1], -2.25f, tol);
    // Shaft end and tip along the direction, 7 mm and 10 mm out.
    EXPECT_NEAR(p[2], 3.5f + 7 * r * dx, tol);
    EXPECT_NEAR(p[3], -2.25f + 7 * r * dy, tol);
    EXPECT_NEAR(p[6], 3.5f + 10 * r * dx, tol);
    EXPECT_NEAR(p[7], -2.25f + 10 * r * dy, tol);
    // Head corners 1 mm on each side of the shaft end, square to it, the first on the right.
    for (const int corner : {4, 8})
    {
      const float ox = p[corner] - p[2];
      const float oy = p[corner + 1] - p[3];
      EXPECT_NEAR(std::hypot(ox, oy), r, tol);
      EXPECT_NEAR(ox * dx + oy * dy, 0.f, tol);
      EXPECT_EQ(dx * oy - dy * ox < 0.f, corner == 4);
    }
    EXPECT_FLOAT_EQ(p[10], p[2]);
    EXPECT_FLOAT_EQ(p[11], p[3]);
  }
}
