#include "KORMathConeImplicit.h"
#include "KORMathCylinderImplicit.h"
#include "KORMathImplicitImage.h"
#include "KORMathInterval.h"
#include "KORMathSphereImplicit.h"
#include "KORMathTorusImplicit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace
{
// One implicit form seen through its value and first partials, at a point and over a box.
struct ImplicitUnderTest
{
  const char* name;
  std::function<double(int, const double*)> atPoint;               // -1 the value, 0..2 a partial
  std::function<KORMathInterval(int, const KORMathInterval*)> overBox;
};

template <class Form>
ImplicitUnderTest Wrap(const char* iName, const Form& iForm)
{
  return {iName,
          [iForm](int iWhich, const double* iX) { return iWhich < 0 ? iForm.Eval(iX) : iForm.EvalFirstDeriv(iWhich, iX); },
          [iForm](int iWhich, const KORMathInterval* iX)
          { return iWhich < 0 ? KORMathImplicitImage(iForm, iX) : iForm.EvalFirstDeriv(iWhich, iX); }};
}

std::vector<ImplicitUnderTest> ImplicitFormsUnderTest()
{
  const KORMathPoint origin(0.3, -0.7, 1.1);
  const KORMathVector tilted(0.36, 0.48, 0.8);
  return {Wrap("sphere", KORMathSphereImplicit(origin, 1.7)),
          Wrap("cylinder", KORMathCylinderImplicit(origin, 2.5 * tilted, 0.9)),
          Wrap("cone", KORMathConeImplicit(origin, tilted, 0.8, std::cos(0.5), std::sin(0.5))),
          Wrap("cone from its apex", KORMathConeImplicit(origin, tilted, 0.0, std::cos(1.1), std::sin(1.1))),
          Wrap("torus", KORMathTorusImplicit(origin, tilted, 2.0, 0.6))};
}
} // namespace

// The rejection of boxes by the surface intersections relies on these images: every sampled value of
// the form over a random box lies inside its image, and the image, a polynomial's, stays within a
// small factor of the sampled range.
TEST(ImplicitFormEnclosure, ImagesOfRandomBoxesEncloseDenseSamplesAndStayTight)
{
  std::mt19937 generator(2026);
  std::uniform_real_distribution<double> centre(-3.0, 3.0);
  std::uniform_real_distribution<double> logSize(-4.0, 0.5);
  constexpr int n = 8;
  for (const ImplicitUnderTest& form : ImplicitFormsUnderTest())
  {
    double worstRatio = 0.0;
    for (int trial = 0; trial < 300; ++trial)
    {
      KORMathInterval box[3];
      for (KORMathInterval& side : box)
      {
        const double middle = centre(generator);
        const double half = std::pow(10.0, logSize(generator));
        side = KORMathInterval(middle - half, middle + half);
      }
      // The partials are those of the value (the images of both are checked against them below).
      const double middle[3] = {box[0].Middle(), box[1].Middle(), box[2].Middle()};
      for (int i = 0; i < 3; ++i)
      {
        const double h = 1e-6;
        double plus[3] = {middle[0], middle[1], middle[2]};
        double minus[3] = {middle[0], middle[1], middle[2]};
        plus[i] += h;
        minus[i] -= h;
        const double difference = (form.atPoint(-1, plus) - form.atPoint(-1, minus)) / (2.0 * h);
        const double partial = form.atPoint(i, middle);
        ASSERT_NEAR(partial, difference, 1e-6 * (1.0 + std::fabs(partial))) << form.name << " " << i;
      }
      for (int which = -1; which < 3; ++which)
      {
        const KORMathInterval image = form.overBox(which, box);
        double low = INFINITY;
        double high = -INFINITY;
        double magnitude = 0.0;
        for (int i = 0; i <= n; ++i)
          for (int j = 0; j <= n; ++j)
            for (int k = 0; k <= n; ++k)
            {
              const int steps[3] = {i, j, k};
              double x[3];
              for (int c = 0; c < 3; ++c)
                x[c] = std::min(box[c].GetHigh(), box[c].GetLow() + box[c].Width() * steps[c] / n);
              const double value = form.atPoint(which, x);
              low = std::min(low, value);
              high = std::max(high, value);
              magnitude = std::max(magnitude, std::fabs(value));
            }
        // The point evaluation rounds too: a few ulps of the terms' size.
        const double slack = 1e-14 * (1.0 + magnitude);
        ASSERT_LE(image.GetLow(), low + slack) << form.name << " " << which << " trial " << trial;
        ASSERT_GE(image.GetHigh(), high - slack) << form.name << " " << which << " trial " << trial;
        if (which < 0 && high - low > 1e-9 * (1.0 + magnitude))
          worstRatio = std::max(worstRatio, image.Width() / (high - low));
      }
    }
    EXPECT_LT(worstRatio, 3.0) << form.name;
  }
}

namespace
{
// The torus seen only through its single evaluations: the image takes them one by one.
struct TorusOneByOne
{
  KORMathTorusImplicit form;
  const double* GetOrigin() const { return form.GetOrigin(); }
  template <class Value>
  Value Eval(const Value iX[3]) const
  {
    return form.Eval(iX);
  }
  template <class Value>
  Value EvalFirstDeriv(long iI, const Value iX[3]) const
  {
    return form.EvalFirstDeriv(iI, iX);
  }
  template <class Value>
  Value EvalSecondDeriv(long iI, long iJ, const Value iX[3]) const
  {
    return form.EvalSecondDeriv(iI, iJ, iX);
  }
};

bool SameBits(const KORMathInterval& iA, const KORMathInterval& iB)
{
  return std::memcmp(&iA, &iB, sizeof(KORMathInterval)) == 0;
}
} // namespace

// The torus gives its value with the Hessian over a box, or with the gradient at a point, from one set
// of terms: the same bits as the single evaluations, so that the image of a box does not change.
TEST(ImplicitFormEnclosure, TorusSharedTermsGiveTheBitsOfTheSingleEvaluations)
{
  const KORMathTorusImplicit torus(KORMathPoint(0.3, -0.7, 1.1), KORMathVector(0.36, 0.48, 0.8), 2.0, 0.6);
  const TorusOneByOne oneByOne{torus};
  std::mt19937 generator(72);
  std::uniform_real_distribution<double> centre(-3.5, 3.5);
  std::uniform_real_distribution<double> logSize(-6.0, 0.5);
  for (int trial = 0; trial < 400; ++trial)
  {
    KORMathInterval box[3];
    double point[3];
    for (int c = 0; c < 3; ++c)
    {
      point[c] = centre(generator);
      const double half = std::pow(10.0, logSize(generator));
      box[c] = KORMathInterval(point[c] - half, point[c] + half);
    }
    KORMathInterval hessian[3][3];
    ASSERT_TRUE(SameBits(torus.EvalWithHessian(box, hessian), torus.Eval(box))) << trial;
    KORMathInterval gradient[3];
    ASSERT_TRUE(SameBits(torus.EvalWithGradient(box, gradient), torus.Eval(box))) << trial;
    double pointGradient[3];
    ASSERT_EQ(torus.EvalWithGradient(point, pointGradient), torus.Eval(point)) << trial;
    for (int i = 0; i < 3; ++i)
    {
      ASSERT_TRUE(SameBits(gradient[i], torus.EvalFirstDeriv(i, box))) << trial << " " << i;
      ASSERT_EQ(pointGradient[i], torus.EvalFirstDeriv(i, point)) << trial << " " << i;
      for (int j = i; j < 3; ++j)
        ASSERT_TRUE(SameBits(hessian[i][j], torus.EvalSecondDeriv(i, j, box))) << trial << " " << i << j;
    }
    ASSERT_TRUE(SameBits(KORMathImplicitImage(torus, box), KORMathImplicitImage(oneByOne, box))) << trial;
  }
}
