#include "KORConstraintPoint.h"
#include "KORFETraces.h"
#include "KORFunction.h"
#include "KORFunctionTestSupport.h"
#include "KORListPtrKORConstraint.h"
#include "KORPolynomialFunction.h"
#include "KORTrace.h"

#include <gtest/gtest.h>

#include <string>

using korfe_test::Coefficients;

namespace
{
// Switches both traces on for one test and gives back what they wrote.
class KORFunctionTraces : public ::testing::Test
{
protected:
  void SetUp() override
  {
    _debug = KORFEDebugTrace->IsActive();
    _run = KORFERunTrace->IsActive();
    KORFEDebugTrace->SetActive(1);
    KORFERunTrace->SetActive(1);
  }
  void TearDown() override
  {
    KORFEDebugTrace->SetActive(_debug);
    KORFERunTrace->SetActive(_run);
  }
  template <class F>
  static std::string Written(F iAction)
  {
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    iAction();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
  }

private:
  int _debug = 0;
  int _run = 0;
};
} // namespace

TEST_F(KORFunctionTraces, FailuresAndDumpsWriteTheirTexts)
{
  KORFunction f;
  auto* piece = new KORPolynomialFunction(&f, 1.0, Coefficients({1, 2, 3}));
  f.SetFunctionEnd(2.5, 1);
  KORPolynomialFunction bare(nullptr, 0.0, static_cast<KORRawColldouble*>(nullptr));
  KORPolynomialFunction free(nullptr, 0.5, Coefficients({4}));
  auto* twins = new KORListPtrKORConstraint();
  twins->Append(new KORConstraintPoint(nullptr, 1.0, 1.0));
  twins->Append(new KORConstraintPoint(nullptr, 1.0, 2.0));
  struct Row
  {
    const char* what;
    std::string written;
    std::string expected;
  };
  const Row rows[] = {
    {"undefined derivative", Written([&] { bare.EvaluateDerivative(1, 0.0, 0); }),
     "Derivative evaluation failed because a derivative is not defined\n"},
    {"singular constraints", Written([&] { KORPolynomialFunction solved(nullptr, 0.0, twins); }),
     "ERROR : KORPrimaryFunction::ComputeCoefficients Matrix Inversion return value: 5"},
    {"owned piece", Written([&] { piece->Dump(); }), "KORPolynomialFunction : Order = 2, [ 1 ; 2.5 [\n"},
    {"free piece", Written([&] { free.Dump(); }), "KORPolynomialFunction : Order = 0, Function undefined, IntarvalStart = 0.5\n"},
  };
  for (const Row& row : rows)
    EXPECT_NE(row.written.find(row.expected), std::string::npos) << row.what << ": " << row.written;
  piece->SetContinuity(1, 1);
  EXPECT_NE(Written([&] { piece->Dump(); }).find("  Order of continuity at the begining : 1"), std::string::npos);
  const std::string function = Written([&] { f.Dump(); });
  for (const char* text : {"KORFunction : ", "KOREndFunction : [ 2.5 ; 2.5 [", "  Continiuty = -1",
                           "  No GraphicFunction defined", "YMin = ", ", YMax = "})
    EXPECT_NE(function.find(text), std::string::npos) << text;
}
