#ifndef KORNurbsFormTestTools_h
#define KORNurbsFormTestTools_h

#include "KORCrvEvalCommand.h"
#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPoint.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

// Forms given by hand, and their evaluation by the Cox-de Boor recursion on one polynomial piece:
// the truth the multi-form operations are checked against.
struct KORSplineData
{
  long degree;
  std::vector<double> knots;
  std::vector<long> multiplicities;
  long nbForms;
  // Pole-major: pole i of form f at i * forms + f.
  std::vector<std::array<double, 3>> poles;
  // Empty when not rational.
  std::vector<double> weights = {};
  long dimension = 3;

  KORKnotVector KnotVector() const
  {
    return KORKnotVector(degree, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data(), 0);
  }

  std::unique_ptr<KORMathNurbsMultiForm> Build() const
  {
    std::vector<KORMathPoint> points;
    for (const auto& pole : poles)
      points.emplace_back(pole[0], pole[1], pole[2]);
    const KORKnotVector knotVector = KnotVector();
    auto form = std::make_unique<KORMathNurbsMultiForm>();
    form->Set(points.data(), weights.empty() ? 0 : 1, &knotVector, dimension, nbForms,
              weights.empty() ? nullptr : weights.data());
    return form;
  }

  std::vector<double> Flat() const
  {
    std::vector<double> flat;
    for (size_t i = 0; i < knots.size(); ++i)
      flat.insert(flat.end(), static_cast<size_t>(multiplicities[i]), knots[i]);
    return flat;
  }

  // Span (flattened index) of arc a (from 0): the last occurrence of its start knot.
  int SpanOfArc(size_t iArc) const
  {
    long span = -1;
    for (size_t i = 0; i <= iArc; ++i)
      span += multiplicities[i];
    return static_cast<int>(span);
  }
};

// k-th derivative of N(i, p) on the polynomial piece of span s.
inline double KORReferenceBasis(const std::vector<double>& iFlat, int iIndex, int iDegree, int iSpan, int iOrder,
                                double iU)
{
  if (iDegree == 0)
    return iOrder == 0 && iIndex == iSpan ? 1.0 : 0.0;
  const size_t i = static_cast<size_t>(iIndex);
  const size_t p = static_cast<size_t>(iDegree);
  const double left = iFlat[i + p] - iFlat[i];
  const double right = iFlat[i + p + 1] - iFlat[i + 1];
  double value = 0.0;
  if (iOrder == 0)
  {
    if (left > 0.0)
      value += (iU - iFlat[i]) / left * KORReferenceBasis(iFlat, iIndex, iDegree - 1, iSpan, 0, iU);
    if (right > 0.0)
      value += (iFlat[i + p + 1] - iU) / right * KORReferenceBasis(iFlat, iIndex + 1, iDegree - 1, iSpan, 0, iU);
    return value;
  }
  if (left > 0.0)
    value += iDegree / left * KORReferenceBasis(iFlat, iIndex, iDegree - 1, iSpan, iOrder - 1, iU);
  if (right > 0.0)
    value -= iDegree / right * KORReferenceBasis(iFlat, iIndex + 1, iDegree - 1, iSpan, iOrder - 1, iU);
  return value;
}

// Point and first two derivatives of form f at u on the piece of arc a (from 0).
inline std::array<std::array<double, 3>, 3> KORReferenceEval(const KORSplineData& iData, size_t iForm, size_t iArc,
                                                            double iU)
{
  const std::vector<double> flat = iData.Flat();
  const int span = iData.SpanOfArc(iArc);
  const int degree = static_cast<int>(iData.degree);
  std::array<std::array<double, 4>, 3> homogeneous = {};
  for (int i = span - degree; i <= span; ++i)
  {
    const size_t index = static_cast<size_t>(i) * static_cast<size_t>(iData.nbForms) + iForm;
    const double w = iData.weights.empty() ? 1.0 : iData.weights[index];
    for (int k = 0; k < 3; ++k)
    {
      const double basis = KORReferenceBasis(flat, i, degree, span, k, iU);
      for (size_t c = 0; c < 3; ++c)
        homogeneous[static_cast<size_t>(k)][c] += basis * w * iData.poles[index][c];
      homogeneous[static_cast<size_t>(k)][3] += basis * w;
    }
  }
  std::array<std::array<double, 3>, 3> result = {};
  const auto& a = homogeneous;
  for (size_t c = 0; c < 3; ++c)
  {
    result[0][c] = a[0][c] / a[0][3];
    result[1][c] = (a[1][c] - a[1][3] * result[0][c]) / a[0][3];
    result[2][c] = (a[2][c] - 2.0 * a[1][3] * result[1][c] - a[2][3] * result[0][c]) / a[0][3];
  }
  return result;
}

// The multi-form's evaluation of form f (from 1) at a global parameter, through its own knot vector.
inline std::array<std::array<double, 3>, 3> KORFormEvalAt(const KORMathNurbsMultiForm& iForm, long iFormRank,
                                                         double iU)
{
  double local = 0.0;
  long arc = 0;
  iForm.GetKnotVector()->ConvertGlobalToLocalParameter(iU, local, arc);
  std::array<std::array<double, 3>, 3> result = {};
  iForm.Eval(local, arc, iFormRank, KORCrvEvalCommand::EvalUpToSecondDerivative, result[0].data(), result[1].data(),
             result[2].data());
  return result;
}

// Every form of iForm equals the spline iData, point and derivatives up to iOrder, at sampled
// parameters of each arc (inner fractions only for derivatives, which may jump at knots).
inline void KORExpectSameForms(const KORMathNurbsMultiForm& iForm, const KORSplineData& iData, double iTolerance,
                               int iOrder = 2, double iFrom = -1e300, double iTo = 1e300)
{
  static const double fractions[] = {0.0, 0.11, 0.37, 0.5, 0.82, 1.0};
  ASSERT_EQ(iForm.GetNumberOfForms(), iData.nbForms);
  for (size_t arc = 0; arc + 1 < iData.knots.size(); ++arc)
    for (const double fraction : fractions)
    {
      const double u = iData.knots[arc] + fraction * (iData.knots[arc + 1] - iData.knots[arc]);
      if (u < iFrom || u > iTo)
        continue;
      for (long form = 0; form < iData.nbForms; ++form)
      {
        const auto expected = KORReferenceEval(iData, static_cast<size_t>(form), arc, u);
        const auto actual = KORFormEvalAt(iForm, form + 1, u);
        const bool inner = fraction > 0.0 && fraction < 1.0;
        for (int k = 0; k <= (inner ? iOrder : 0); ++k)
          for (size_t c = 0; c < static_cast<size_t>(iData.dimension); ++c)
            EXPECT_NEAR(actual[static_cast<size_t>(k)][c], expected[static_cast<size_t>(k)][c],
                        iTolerance * (1.0 + std::fabs(expected[static_cast<size_t>(k)][c])))
              << "u " << u << " form " << form << " order " << k << " coordinate " << c;
      }
    }
}

#endif
