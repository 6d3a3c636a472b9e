#include "KORRecoverIntCrvParam.h"

#include "KORMathInterval.h"
#include "KORMathPolynomX.h"
#include "KORMathTrigonometricX.h"
#include "KORParameterPlaneLoops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
std::string RecoverWithOutput(double& oW, const double* iTargets, const KORMathFunctionX* const* iF,
                    const KORMathInterval& iDomain, double iStart)
{
  return KORTestOutputOf([&] {
    oW = KORRecoverIntCrvParam(iTargets[0], iTargets[1], iTargets[2], iTargets[3], iF[0], iF[1], iF[2], iF[3],
                               iDomain, iStart);
  });
}
} // namespace

// The parameter of a point of the curve (cos w, sin w, w^2, 2 w) comes back from a start nearby; a
// point off the curve gives the least-squares foot, a start outside the domain is refused.
TEST(KORRecoverIntCrvParamTest, ParameterOfFourCoordinates)
{
  const KORMathTrigonometricX x(1.0, 0.0, 0.0, 1.0), y(0.0, 1.0, 0.0, 1.0);
  const double square[3] = {0.0, 0.0, 1.0}, twice[2] = {0.0, 2.0};
  const KORMathPolynomX z(2, square), s(1, twice);
  const KORMathFunctionX* f[4] = {&x, &y, &z, &s};
  const KORMathInterval domain(-1.0, 2.0);
  const double w0 = 0.7;
  const double on[4] = {std::cos(w0), std::sin(w0), w0 * w0, 2.0 * w0};
  double w = 0.0;
  EXPECT_EQ(RecoverWithOutput(w, on, f, domain, 0.9), "");
  EXPECT_NEAR(w, w0, 1e-10);
  // Shifted along the last coordinate only: the foot w minimises (2 w - 2 w0 - 0.1)^2 + ... , found
  // where the gradient of the sum vanishes.
  const double off[4] = {on[0], on[1], on[2], on[3] + 0.1};
  EXPECT_EQ(RecoverWithOutput(w, off, f, domain, 0.5), "");
  double gradient = 0.0;
  for (int i = 0; i < 4; ++i)
    gradient += (f[i]->Eval(w) - off[i]) * f[i]->EvalFirstDeriv(w);
  EXPECT_NEAR(gradient, 0.0, 1e-9);
  EXPECT_GT(w, w0);
  // A target beyond the domain's end stops on it.
  const double beyond[4] = {std::cos(2.3), std::sin(2.3), 2.3 * 2.3, 4.6};
  RecoverWithOutput(w, beyond, f, domain, 1.9);
  EXPECT_DOUBLE_EQ(w, 2.0);
  EXPECT_EQ(RecoverWithOutput(w, on, f, domain, 2.5),
            "Problem in KORRecoverIntCrvParamFunction::RecoverParameter\niw0 is not in iD.\n");
  EXPECT_DOUBLE_EQ(w, 2.5);
}
