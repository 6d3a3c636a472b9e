#include "KORConstraintPoint.h"
#include "KORFunction.h"
#include "KORFunctionPtPt.h"
#include "KORFunctionTestSupport.h"
#include "KORListPtrKORConstraint.h"
#include "KORPolynomialFunction.h"
#include "KORSineFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace korfe_test;

// The function's evaluation reads a dense copy of its pieces; after every kind of edit it must still
// give, bit for bit, what the covering piece gives.
namespace
{
bool CacheSameBits(double iA, double iB)
{
  return (std::isnan(iA) && std::isnan(iB)) || std::memcmp(&iA, &iB, sizeof(double)) == 0;
}

std::vector<double> CacheSamples(KORFunction& iFunction)
{
  std::mt19937 random(29);
  const double start = iFunction.GetFunctionStart();
  const double end = iFunction.GetFunctionEnd();
  std::uniform_real_distribution<double> where(start - 1.0, end + 1.0);
  std::vector<double> samples(4000);
  for (double& x : samples)
    x = where(random);
  for (KORPrimaryFunction* piece : *iFunction.GetPrimaryFunctions())
  {
    samples.push_back(piece->GetIntervalStart());
    samples.push_back(std::nextafter(piece->GetIntervalStart(), -1e300));
  }
  samples.push_back(std::numeric_limits<double>::quiet_NaN());
  return samples;
}

void CacheExpectPiecesAnswer(KORFunction& iFunction, const std::string& iWhat)
{
  int wrong = 0;
  for (const double x : CacheSamples(iFunction))
  {
    KORPrimaryFunction* piece = iFunction.GetPrimaryFunction(x);
    const double expected = piece ? piece->Evaluate(x, 0) : 0.0;
    const double value = iFunction.Evaluate(x, 0);
    if (!CacheSameBits(value, expected) && ++wrong <= 3)
      ADD_FAILURE() << iWhat << ": at x = " << x << " the function gives " << value << ", its piece " << expected;
  }
}

void CacheEvaluateEverywhere(KORFunction& iFunction)
{
  for (const double x : CacheSamples(iFunction))
    iFunction.Evaluate(x, 0);
}

// Pieces of degrees 0 to 8 (the last two longer than the dense copy holds), one sine piece (rank 8), off the origin.
void CacheFill(KORFunction& oFunction)
{
  std::mt19937 random(5);
  std::uniform_real_distribution<double> coefficient(-2.0, 2.0);
  const int pieces = 30;
  oFunction.AddPrimaryFunction(new KORPolynomialFunction(nullptr, 3.5, Coefficients({1.5})), 1);
  oFunction.SetFunctionEnd(3.5 + 0.75 * pieces, 1);
  for (int i = 1; i < pieces; ++i)
  {
    const double start = 3.5 + 0.75 * i;
    if (i == 7)
    {
      oFunction.AddPrimaryFunction(new KORSineFunction(nullptr, start, nullptr), 1);
      continue;
    }
    std::vector<double> values(static_cast<size_t>(i % 9 + 1));
    for (double& value : values)
      value = coefficient(random);
    oFunction.AddPrimaryFunction(new KORPolynomialFunction(nullptr, start, Coefficients(values)), 1);
  }
}

KORPrimaryFunction* CachePieceAt(KORFunction& iFunction, int iRank) { return (*iFunction.GetPrimaryFunctions())[iRank]; }
} // namespace

TEST(KORFunctionEvaluationCache, EveryEditIsSeenByTheEvaluation)
{
  const std::vector<std::pair<std::string, std::function<void(KORFunction&)>>> edits = {
    {"start moved silently", [](KORFunction& f) { CachePieceAt(f, 11)->SetIntervalStart(CachePieceAt(f, 11)->GetIntervalStart() + 0.3, 1); }},
    {"start moved", [](KORFunction& f) { CachePieceAt(f, 11)->SetIntervalStart(CachePieceAt(f, 11)->GetIntervalStart() - 0.3, 0); }},
    {"end moved", [](KORFunction& f) { f.SetFunctionEnd(f.GetFunctionEnd() + 2.0, 1); }},
    {"coefficients replaced silently", [](KORFunction& f) { CachePieceAt(f, 4)->SetCoefficients(Coefficients({3, -1, 2}), 1); }},
    {"coefficients replaced", [](KORFunction& f) { CachePieceAt(f, 4)->SetCoefficients(Coefficients({-3, 1}), 0); }},
    {"lent collection edited, then Update",
     [](KORFunction& f) {
       (*CachePieceAt(f, 5)->GetCoefficients())[1] += 3.0;
       CachePieceAt(f, 5)->Update(1);
     }},
    {"lent collection edited later, never announced",
     [](KORFunction& f) {
       KORRawColldouble* coefficients = CachePieceAt(f, 6)->GetCoefficients();
       CacheEvaluateEverywhere(f);
       (*coefficients)[1] -= 5.0;
     }},
    {"given collection edited, then the piece's Update",
     [](KORFunction& f) {
       KORRawColldouble* coefficients = Coefficients({1, 2, 3});
       CachePieceAt(f, 10)->SetCoefficients(coefficients, 1);
       CacheEvaluateEverywhere(f);
       (*coefficients)[2] = 9.0;
       CachePieceAt(f, 10)->Update(1);
     }},
    {"given collection edited, then the function's Update",
     [](KORFunction& f) {
       KORRawColldouble* coefficients = Coefficients({1, 2, 3});
       CachePieceAt(f, 13)->SetCoefficients(coefficients, 1);
       CacheEvaluateEverywhere(f);
       (*coefficients)[1] = -4.0;
       f.Update();
     }},
    {"constraints solved",
     [](KORFunction& f) {
       KORPrimaryFunction* piece = CachePieceAt(f, 3);
       const double x = piece->GetIntervalStart();
       auto* constraints = new KORListPtrKORConstraint();
       constraints->Append(new KORConstraintPoint(piece, x, 1.0));
       constraints->Append(new KORConstraintPoint(piece, x + 0.25, -2.0));
       constraints->Append(new KORConstraintPoint(piece, x + 0.5, 4.0));
       piece->SetConstraints(constraints, 1);
       CacheEvaluateEverywhere(f);
       piece->ComputeCoefficients();
     }},
    {"degree raised past the dense copy",
     [](KORFunction& f) { CachePieceAt(f, 2)->SetCoefficients(Coefficients({1, 0, 0, 0, 0, 0, 0, 0, -1}), 1); }},
    {"piece added inside", [](KORFunction& f) { f.AddPrimaryFunction(new KORPolynomialFunction(nullptr, 6.1, Coefficients({7, 1})), 1); }},
    {"piece added past the end",
     [](KORFunction& f) { f.AddPrimaryFunction(new KORPolynomialFunction(nullptr, f.GetFunctionEnd() + 1.0, Coefficients({2, 2})), 1); }},
    {"piece added before the start",
     [](KORFunction& f) { f.AddPrimaryFunction(new KORPolynomialFunction(nullptr, 1.0, Coefficients({-1, 0, 5})), 1); }},
    {"piece deleted", [](KORFunction& f) { f.DelPrimaryFunction(CachePieceAt(f, 12)); }},
    {"assigned another function",
     [](KORFunction& f) {
       KORFunction other;
       other.AddPrimaryFunction(new KORPolynomialFunction(nullptr, 4.0, Coefficients({1, -2, 1})), 1);
       other.AddPrimaryFunction(new KORPolynomialFunction(nullptr, 9.0, Coefficients({3})), 1);
       f = other;
     }},
  };
  for (const auto& [what, edit] : edits)
  {
    KORFunction function;
    CacheFill(function);
    CacheExpectPiecesAnswer(function, what + " (before)");
    edit(function);
    CacheExpectPiecesAnswer(function, what);
  }
}

TEST(KORFunctionEvaluationCache, PointsAddedAndDeletedAreSeen)
{
  const double x[] = {-3.0, -1.5, 0.25, 2.0, 4.5};
  const double y[] = {1.0, -2.0, 0.5, 3.0, -1.0};
  KORFunctionPtPt function(x, y, 5, 0);
  CacheExpectPiecesAnswer(function, "built");
  function.AddPoint(1.0, 6.0);
  CacheExpectPiecesAnswer(function, "point added");
  function.DelPoint(-1.5);
  CacheExpectPiecesAnswer(function, "point deleted");
  const double more[] = {0.25, 3.0};
  const double values[] = {-7.0, 2.5};
  function.AddPoint(more, values, 2);
  CacheExpectPiecesAnswer(function, "points merged");
}
