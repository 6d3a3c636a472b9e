#ifndef FrFTestTools_h
#define FrFTestTools_h

#include "KORFrFNurbsMultiForm.h"
#include "Support/KORNurbsFormTestTools.h"
#include "Support/KORNurbsNumericsTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Truth for the free-form forms: Bezier polynomials by de Casteljau (valid for any parameter, so also
// outside [0, 1]), and comparisons of shapes through evaluation.

using FrFPoint = std::array<double, 3>;

// The Bezier polygon of a space cubic that the free-form tests split, extrapolate and optimise.
inline const std::vector<FrFPoint> FrFCubic = {{0, 0, 0}, {1, 2, 0}, {3, 3, 1}, {4, 0, 2}};

// Point of the Bezier polygon at the normalised parameter t (any real).
inline FrFPoint FrFDeCasteljau(std::vector<FrFPoint> iPoles, double iT)
{
  for (size_t level = 1; level < iPoles.size(); ++level)
    for (size_t k = 0; k + level < iPoles.size(); ++k)
      for (size_t c = 0; c < 3; ++c)
        iPoles[k][c] = (1.0 - iT) * iPoles[k][c] + iT * iPoles[k + 1][c];
  return iPoles[0];
}

// The two Bezier polygons of a split at t.
inline std::pair<std::vector<FrFPoint>, std::vector<FrFPoint>> FrFSplitBezier(std::vector<FrFPoint> iPoles, double iT)
{
  std::vector<FrFPoint> left = {iPoles.front()};
  std::vector<FrFPoint> right = {iPoles.back()};
  for (size_t level = 1; level < iPoles.size(); ++level)
  {
    for (size_t k = 0; k + level < iPoles.size(); ++k)
      for (size_t c = 0; c < 3; ++c)
        iPoles[k][c] = (1.0 - iT) * iPoles[k][c] + iT * iPoles[k + 1][c];
    left.push_back(iPoles.front());
    right.insert(right.begin(), iPoles[iPoles.size() - 1 - level]);
  }
  return {left, right};
}

// A single-form Bezier multi-form on [iStart, iEnd].
inline KORSplineData FrFBezier(const std::vector<FrFPoint>& iPoles, double iStart = 0.0, double iEnd = 1.0)
{
  const long degree = static_cast<long>(iPoles.size()) - 1;
  return KORSplineData{degree, {iStart, iEnd}, {degree + 1, degree + 1}, 1, iPoles};
}

inline FrFPoint FrFPointOf(const KORMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }

inline void FrFExpectNear(const FrFPoint& iActual, const FrFPoint& iExpected, double iTolerance, const char* iWhat = "")
{
  for (size_t c = 0; c < 3; ++c)
    EXPECT_NEAR(iActual[c], iExpected[c], iTolerance) << iWhat << " coordinate " << c;
}

// The point of form iFormRank (from 1) at a global parameter.
inline FrFPoint FrFPointAt(const KORMathNurbsMultiForm& iForm, long iFormRank, double iU)
{
  return KORFormEvalAt(iForm, iFormRank, iU)[0];
}

// Both forms give the same points at iCount parameters across [iStart, iEnd], the second parameter
// being iScale x the first plus iShift.
inline void FrFExpectSameShape(const KORMathNurbsMultiForm& iActual, const KORMathNurbsMultiForm& iExpected,
                               double iStart, double iEnd, double iTolerance, double iScale = 1.0, double iShift = 0.0)
{
  ASSERT_EQ(iActual.GetNumberOfForms(), iExpected.GetNumberOfForms());
  const int count = 23;
  for (int k = 0; k <= count; ++k)
  {
    const double u = iStart + (iEnd - iStart) * k / count;
    for (long form = 1; form <= iActual.GetNumberOfForms(); ++form)
      FrFExpectNear(FrFPointAt(iActual, form, u), FrFPointAt(iExpected, form, iScale * u + iShift), iTolerance);
  }
}

#endif
