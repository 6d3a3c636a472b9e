#include "Support/KORLawTestSupport.h"

#include "KORMathFunctionX.h"
#include "KORSTypeLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// The normalised S-shape f(w) of a pair of orders and its first three derivatives in w.
struct KORSTypeShape
{
  long startOrder;
  long endOrder;
  std::function<void(double, double[4])> f;
};

const KORSTypeShape kSTypeShapes[] = {
  {0, 0,
   [](double w, double o[4]) {
     o[0] = w;
     o[1] = 1.0;
     o[2] = 0.0;
     o[3] = 0.0;
   }},
  {1, 1,
   [](double w, double o[4]) {
     o[0] = 3 * w * w - 2 * w * w * w;
     o[1] = 6 * w - 6 * w * w;
     o[2] = 6 - 12 * w;
     o[3] = -12;
   }},
  {2, 2,
   [](double w, double o[4]) {
     o[0] = 10 * std::pow(w, 3) - 15 * std::pow(w, 4) + 6 * std::pow(w, 5);
     o[1] = 30 * w * w - 60 * std::pow(w, 3) + 30 * std::pow(w, 4);
     o[2] = 60 * w - 180 * w * w + 120 * std::pow(w, 3);
     o[3] = 60 - 360 * w + 360 * w * w;
   }},
  {1, 0,
   [](double w, double o[4]) {
     o[0] = w * w;
     o[1] = 2 * w;
     o[2] = 2;
     o[3] = 0;
   }},
  {0, 2,
   [](double w, double o[4]) {
     o[0] = 1 - std::pow(1 - w, 3);
     o[1] = 3 * (1 - w) * (1 - w);
     o[2] = -6 * (1 - w);
     o[3] = 6;
   }},
};

// y0 + (y1 - y0) f((t - t0) / (t1 - t0)) and its derivatives, times a scaling.
void KORExpectSTypeShape(const KORSTypeLaw* iLaw, const KORSTypeShape& iShape, double iScale)
{
  const double t0 = 1.0;
  const double t1 = 3.0;
  const double y0 = 2.0;
  const double y1 = -1.0;
  const double span = t1 - t0;
  for (double w : {0.0, 0.2, 0.5, 0.9, 1.0})
  {
    double f[4];
    iShape.f(w, f);
    const KORLawSample sample = KORLawAt(iLaw, t0 + w * span);
    const double tolerance = 1e-12 * (1.0 + std::fabs(iScale)) * 100.0;
    const char* label = "orders";
    EXPECT_NEAR(sample.value, iScale * (y0 + (y1 - y0) * f[0]), tolerance)
      << label << " " << iShape.startOrder << iShape.endOrder << " w " << w;
    EXPECT_NEAR(sample.d1, iScale * (y1 - y0) * f[1] / span, tolerance) << iShape.startOrder << iShape.endOrder;
    EXPECT_NEAR(sample.d2, iScale * (y1 - y0) * f[2] / (span * span), tolerance)
      << iShape.startOrder << iShape.endOrder;
    EXPECT_NEAR(sample.d3, iScale * (y1 - y0) * f[3] / (span * span * span), tolerance)
      << iShape.startOrder << iShape.endOrder;
  }
}

using KORSTypeLawTOVTest = KORLawTest;
} // namespace

TEST_F(KORSTypeLawTOVTest, TheLawIsTheSShapeOfItsOrdersBetweenItsValues)
{
  for (const KORSTypeShape& shape : kSTypeShapes)
  {
    const KORSTypeLaw* law = Factory()->CreateSTypeLaw(1.0, 2.0, shape.startOrder, 3.0, -1.0, shape.endOrder);
    KORExpectSTypeShape(law, shape, 1.0);
  }
  // The classical case: halfway at the middle, flat at both ends, third derivative -12.
  const KORSTypeLaw* law = Factory()->CreateSTypeLaw(0.0, 0.0, 1, 1.0, 1.0, 1);
  EXPECT_NEAR(law->Eval(0.5), 0.5, 1e-15);
  EXPECT_NEAR(law->EvalFirstDeriv(0.0), 0.0, 1e-14);
  EXPECT_NEAR(law->EvalFirstDeriv(1.0), 0.0, 1e-14);
  EXPECT_NEAR(law->EvalFirstDeriv(0.5), 1.5, 1e-14);
  EXPECT_NEAR(law->EvalThirdDeriv(0.3), -12.0, 1e-11);
}

TEST_F(KORSTypeLawTOVTest, ChangesRebuildTheLawAndScalingKeepsTheStoredValues)
{
  KORSTypeLaw* law = Factory()->CreateSTypeLaw(1.0, 2.0, 1, 3.0, -1.0, 1);
  law->SetLimitNullDerivOrder(0, 2);
  long k0 = 0;
  long k1 = 0;
  law->GetLimitNullDerivOrder(k0, k1);
  EXPECT_EQ(k0, 0);
  EXPECT_EQ(k1, 2);
  KORExpectSTypeShape(law, kSTypeShapes[4], 1.0);

  law->ApplyScaling(3.0);
  KORExpectSTypeShape(law, kSTypeShapes[4], 3.0);
  double low = 0.0;
  double high = 0.0;
  law->GetExtremums(low, high);
  EXPECT_EQ(low, -3.0);
  EXPECT_EQ(high, 6.0);
  double t0 = 0.0;
  double y0 = 0.0;
  double t1 = 0.0;
  double y1 = 0.0;
  law->GetLimitConstraints(t0, y0, t1, y1);
  EXPECT_EQ(y0, 2.0);
  EXPECT_EQ(y1, -1.0);

  // New limits keep the orders and the scaling.
  law->SetLimitConstraints(0.0, 1.0, 4.0, 1.0);
  EXPECT_NEAR(law->Eval(2.5), 3.0, 1e-13);
  EXPECT_EQ(law->GetScalingValue(), 3.0);

  // Negative orders mean nothing: refused, the law kept.
  EXPECT_EQ(KORRaisedBy([&] { law->SetLimitNullDerivOrder(-1, 1); }).id, 0x20006u);
  law->GetLimitNullDerivOrder(k0, k1);
  EXPECT_EQ(k1, 2);
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateSTypeLaw(0.0, 0.0, 1, 1.0, 1.0, -2); }).id, 0x20006u);
}

TEST_F(KORSTypeLawTOVTest, TheArcEquationIsInTheLocalParameterAndTheGlobalOneInTheLaws)
{
  KORSTypeLaw* law = Factory()->CreateSTypeLaw(1.0, 2.0, 2, 3.0, -1.0, 1);
  law->ApplyScaling(-2.0);
  law->OpenEquation();
  const KORMathFunctionX* arc = nullptr;
  const KORMathFunctionX* global = nullptr;
  law->GetEquation(1, arc);
  law->GetGlobalEquation(global);
  for (double t : {1.0, 1.4, 2.0, 3.0})
  {
    const KORLawSample sample = KORLawAt(law, t);
    EXPECT_NEAR(arc->Eval(t - 1.0), sample.value, 1e-12) << t;
    EXPECT_NEAR(arc->EvalSecondDeriv(t - 1.0), sample.d2, 1e-11) << t;
    EXPECT_NEAR(global->Eval(t), sample.value, 1e-12) << t;
    EXPECT_NEAR(global->EvalFirstDeriv(t), sample.d1, 1e-11) << t;
  }
  law->CloseEquation();
}
