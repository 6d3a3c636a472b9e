#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTrigonometricRoots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <numbers>
#include <vector>

namespace
{
constexpr double kHalfTurn = std::numbers::pi;

// c0 + a1 cos(k t) + b1 sin(k t) + a2 cos(2 k t) + b2 sin(2 k t) + e3 cos(3 k t), with its exact slope.
class TrigonometricSumX : public KORMathFunctionX
{
public:
  TrigonometricSumX(double iK, double iC0, double iA1, double iB1, double iA2, double iB2, double iE3 = 0.0)
    : _k(iK), _c0(iC0), _a1(iA1), _b1(iB1), _a2(iA2), _b2(iB2), _e3(iE3)
  {
  }
  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  double Eval(const double& iT) const override
  {
    const double x = _k * iT;
    return _c0 + _a1 * std::cos(x) + _b1 * std::sin(x) + _a2 * std::cos(2 * x) + _b2 * std::sin(2 * x) +
           _e3 * std::cos(3 * x);
  }
  double EvalFirstDeriv(const double& iT) const override
  {
    const double x = _k * iT;
    return _k * (-_a1 * std::sin(x) + _b1 * std::cos(x) - 2 * _a2 * std::sin(2 * x) + 2 * _b2 * std::cos(2 * x) -
                 3 * _e3 * std::sin(3 * x));
  }
  // Counts the values read through the batch evaluation (the search's samples).
  void Eval(const KORMathInterval& iDomain, long iCount, long iMask, double* oF, double* oD1,
            double* oD2) const override
  {
    samples += iCount;
    KORMathFunctionX::Eval(iDomain, iCount, iMask, oF, oD1, oD2);
  }
  KORMathFunctionX* Duplicate() const override { return new TrigonometricSumX(*this); }

  mutable long samples = 0;

private:
  double _k, _c0, _a1, _b1, _a2, _b2, _e3;
};

// (cos x - p)(sin x - q) = sin(2x) / 2 - q cos x - p sin x + p q, x = k t: roots where cos x = p or sin x = q.
TrigonometricSumX ProductOfShiftedCosineAndSine(double iK, double iP, double iQ)
{
  return TrigonometricSumX(iK, iP * iQ, -iQ, -iP, 0.0, 0.5);
}

std::vector<double> RootsOf(const KORMathSetOfPointsND& iSet)
{
  std::vector<double> roots;
  for (long i = 0; i < iSet.GetNumberOfPoints(); ++i)
    roots.push_back(iSet.GetPoint(i)[0]);
  return roots;
}
} // namespace

// The angles x = base + 2 pi n, over every whole n, as parameters t = x / k.
std::vector<double> AnglesToParams(std::initializer_list<double> iBases, double iK)
{
  std::vector<double> params;
  for (double base : iBases)
    for (int n = -4; n <= 4; ++n)
      params.push_back((base + 2 * kHalfTurn * n) / iK);
  return params;
}

// Accepted cases: the closed-form roots (within the search's tolerance), and the very roots of the
// general search, bit for bit, over domains of several turns, negative frequencies and shifted starts.
TEST(KORMathTrigonometricRoots, GivesTheRootsOfTheGeneralSearch)
{
  const double p = 0.3, q = 0.2;
  const double c = std::acos(p), s = std::asin(q);
  struct Case
  {
    const char* name;
    double frequency;
    TrigonometricSumX function;
    int degree;
    KORMathInterval domain;
    std::vector<double> candidates;
  };
  const Case cases[] = {
    {"product over one turn", 1.0, ProductOfShiftedCosineAndSine(1.0, p, q), 2,
     KORMathInterval(0.1, 0.1 + 2 * kHalfTurn),
     AnglesToParams({c, -c, s, kHalfTurn - s}, 1.0)},
    {"half frequency, shifted", 0.5, ProductOfShiftedCosineAndSine(0.5, p, q), 2, KORMathInterval(-1.0, 9.0),
     AnglesToParams({c, -c, s, kHalfTurn - s}, 0.5)},
    {"negative frequency", -2.0, ProductOfShiftedCosineAndSine(-2.0, p, q), 2, KORMathInterval(-0.2, 1.2),
     AnglesToParams({c, -c, s, kHalfTurn - s}, -2.0)},
    {"two turns", 1.0, ProductOfShiftedCosineAndSine(1.0, p, q), 2, KORMathInterval(-6.0, 6.0),
     AnglesToParams({c, -c, s, kHalfTurn - s}, 1.0)},
    {"degree one", 3.0, TrigonometricSumX(3.0, -0.5, 1.0, 0.0, 0.0, 0.0), 1, KORMathInterval(-1.0, 1.0),
     AnglesToParams({kHalfTurn / 3.0, -kHalfTurn / 3.0}, 3.0)},
    {"no root", 1.0, TrigonometricSumX(1.0, 3.0, 1.0, 1.0, 0.5, 0.5), 2, KORMathInterval(0.0, 7.0), {}},
    {"roots closer than a sampling cell", 1.0, TrigonometricSumX(1.0, -std::cos(0.01), 1.0, 0.0, 0.0, 0.0), 1,
     KORMathInterval(-3.0, 3.0), AnglesToParams({0.01, -0.01}, 1.0)},
  };
  // With a value tolerance given, only the samples of the cells searched are read.
  const KORMathAttrDoubleValue tight(AttrFunctionXAbsoluteTolerance, 1e-9);
  const KORMathAttrList tightOptions(tight);
  for (std::size_t run = 0; run < 2 * std::size(cases); ++run)
  {
    const Case& test = cases[run % std::size(cases)];
    const KORMathAttrList* options = run < std::size(cases) ? nullptr : &tightOptions;
    SCOPED_TRACE(std::string(test.name) + (options ? ", tolerance given" : ""));
    KORMathSetOfPointsND closed(1);
    test.function.samples = 0;
    ASSERT_TRUE(KORMathTrigonometricRoots(test.function, test.frequency, test.degree, test.domain, options, closed));
    const long samplesRead = test.function.samples;
    KORMathSetOfPointsND general(1);
    test.function.samples = 0;
    ASSERT_EQ(test.function.Solve(test.domain, general, options), 0);
    if (options)
    {
      EXPECT_LT(samplesRead, test.function.samples / 2);
    }
    const std::vector<double> roots = RootsOf(closed), reference = RootsOf(general);
    ASSERT_EQ(roots.size(), reference.size()) << ::testing::PrintToString(roots);
    for (std::size_t i = 0; i < roots.size(); ++i)
      EXPECT_EQ(roots[i], reference[i]) << i;
    std::vector<double> expected;
    for (double root : test.candidates)
      if (test.domain.IsContaining(root))
        expected.push_back(root);
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(roots.size(), expected.size()) << ::testing::PrintToString(roots);
    for (std::size_t i = 0; i < roots.size(); ++i)
      EXPECT_NEAR(roots[i], expected[i], 1e-10) << i;
  }
}

// Where |f| may come near zero away from a crossing (a touching or grazing root, a root at an end), or
// the function is no such polynomial, nothing is claimed and nothing appended.
TEST(KORMathTrigonometricRoots, ClaimsNothingItCannotProve)
{
  const KORMathAttrDoubleValue wide(AttrFunctionXAbsoluteTolerance, 0.05);
  const KORMathAttrList wideOptions(wide);
  struct Case
  {
    const char* name;
    TrigonometricSumX function;
    int degree;
    KORMathInterval domain;
    const KORMathAttrList* options;
  };
  const Case cases[] = {
    {"touching root", TrigonometricSumX(1.0, -1.0, 1.0, 0.0, 0.0, 0.0), 1, KORMathInterval(-1.0, 1.0), nullptr},
    {"grazing within the tolerance", TrigonometricSumX(1.0, -0.98, 1.0, 0.0, 0.0, 0.0), 1, KORMathInterval(-1.0, 1.0),
     &wideOptions},
    {"root at an end", TrigonometricSumX(1.0, -0.5, 1.0, 0.0, 0.0, 0.0), 1, KORMathInterval(kHalfTurn / 3.0, 2.0),
     nullptr},
    {"degree above the one given", TrigonometricSumX(1.0, 0.1, 0.0, 0.0, 0.0, 0.0, 1.0), 2, KORMathInterval(0.0, 6.0),
     nullptr},
    {"degree out of range", TrigonometricSumX(1.0, 0.1, 0.0, 0.0, 0.0, 0.0, 1.0), 3, KORMathInterval(0.0, 6.0),
     nullptr},
    {"empty domain", TrigonometricSumX(1.0, -0.5, 1.0, 0.0, 0.0, 0.0), 1, KORMathInterval::Empty(), nullptr},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORMathSetOfPointsND roots(1);
    EXPECT_FALSE(KORMathTrigonometricRoots(test.function, 1.0, test.degree, test.domain, test.options, roots));
    EXPECT_EQ(roots.GetNumberOfPoints(), 0);
  }
  KORMathSetOfPointsND roots(1);
  EXPECT_FALSE(KORMathTrigonometricRoots(TrigonometricSumX(1.0, -0.5, 1.0, 0.0, 0.0, 0.0), 0.0, 1,
                                         KORMathInterval(-1.0, 1.0), nullptr, roots));
}
