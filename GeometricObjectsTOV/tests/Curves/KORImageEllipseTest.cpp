#include "KORImageEllipse.h"

#include "KORMathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
struct Image
{
  double r1 = 0.0;
  double r2 = 0.0;
  double theta = 0.0;
  double b0 = 0.0;
  double b1 = 0.0;
};

// The point of eccentric angle b of the image ellipse.
void PointOf(const Image& iImage, double iB, double& oX, double& oY)
{
  const double c = std::cos(iImage.theta);
  const double s = std::sin(iImage.theta);
  const double along = iImage.r1 * std::cos(iB);
  const double across = iImage.r2 * std::sin(iB);
  oX = c * along - s * across;
  oY = s * along + c * across;
}
} // namespace

TEST(KORImageEllipseTest, AxisAlignedStretchesGiveTheirAxesAndAngles)
{
  Image image;
  ASSERT_EQ(KORImageEllipse::Compute(2.0, 0.0, 0.0, 1.0, 0.0, KORPIBY2, image.r1, image.r2, image.theta, image.b0,
                                     image.b1, 0, nullptr),
            0);
  EXPECT_DOUBLE_EQ(image.r1, 2.0);
  EXPECT_DOUBLE_EQ(image.r2, 1.0);
  EXPECT_DOUBLE_EQ(image.theta, 0.0);
  EXPECT_DOUBLE_EQ(image.b0, 0.0);
  EXPECT_DOUBLE_EQ(image.b1, KORPIBY2);

  // The start direction (1, 0) lies on the minor axis of the image.
  ASSERT_EQ(KORImageEllipse::Compute(1.0, 0.0, 0.0, 2.0, 0.0, KORPIBY2, image.r1, image.r2, image.theta, image.b0,
                                     image.b1, 0, nullptr),
            0);
  EXPECT_DOUBLE_EQ(image.r1, 2.0);
  EXPECT_DOUBLE_EQ(image.r2, 1.0);
  EXPECT_DOUBLE_EQ(image.theta, KORPIBY2);
  EXPECT_NEAR(image.b0, 1.5 * KORPI, 1e-15);
  EXPECT_NEAR(image.b1, KOR2PI, 1e-15);

  // A map of rank 1 has no ellipse.
  EXPECT_EQ(KORImageEllipse::Compute(1.0, 2.0, 2.0, 4.0, 0.0, 1.0, image.r1, image.r2, image.theta, image.b0, image.b1,
                                     0, nullptr),
            3);
}

TEST(KORImageEllipseTest, TheImageOfEveryPointOfTheArcLiesAtItsConvertedAngle)
{
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coefficient(-3.0, 3.0);
  std::uniform_real_distribution<double> angle(-10.0, 10.0);
  for (int trial = 0; trial < 200; ++trial)
  {
    const double m11 = coefficient(random);
    const double m21 = coefficient(random);
    const double m12 = coefficient(random);
    const double m22 = coefficient(random);
    if (std::fabs(m11 * m22 - m12 * m21) < 0.1)
      continue;
    const double e0 = angle(random);
    const double e1 = e0 + (trial % 5 == 0 ? KOR2PI : 0.1 + std::fabs(angle(random)) / 2.0);
    std::vector<double> angles;
    for (int i = 0; i <= 10; ++i)
      angles.push_back(e0 + (e1 - e0) * i / 10.0);
    const std::vector<double> given = angles;
    Image image;
    ASSERT_EQ(KORImageEllipse::Compute(m11, m21, m12, m22, e0, e1, image.r1, image.r2, image.theta, image.b0,
                                       image.b1, static_cast<long>(angles.size()), angles.data()),
              0);
    EXPECT_GE(image.r1, image.r2);
    EXPECT_GE(image.b0, 0.0);
    EXPECT_LT(image.b0, KOR2PI);
    EXPECT_GT(image.b1, image.b0);
    const double scale = std::fabs(m11) + std::fabs(m12) + std::fabs(m21) + std::fabs(m22);
    for (std::size_t i = 0; i < given.size(); ++i)
    {
      double x = 0.0;
      double y = 0.0;
      PointOf(image, angles[i], x, y);
      EXPECT_NEAR(x, m11 * std::cos(given[i]) + m12 * std::sin(given[i]), 1e-12 * scale) << trial << " " << i;
      EXPECT_NEAR(y, m21 * std::cos(given[i]) + m22 * std::sin(given[i]), 1e-12 * scale) << trial << " " << i;
    }
    // The converted angles run through the image arc, from b0 to b1 (b1 to b0 for a reversing map).
    const bool direct = m11 * m22 - m12 * m21 > 0.0;
    EXPECT_NEAR(angles.front(), direct ? image.b0 : image.b1, 1e-9) << trial;
    EXPECT_NEAR(angles.back(), direct ? image.b1 : image.b0, 1e-9) << trial;
  }
}
