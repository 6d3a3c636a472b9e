#ifndef KORNurbsNumericsTestTools_h
#define KORNurbsNumericsTestTools_h

#include "KORGeometricObjectsInternalError.h"
#include "KORKnotVector.h"
#include "KORKnotVectorTestTools.h"
#include "KORNurbsFormTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Truth for the NURBS numerics: the basis by the Cox-de Boor recursion on the flattened knots of a
// clamped knot vector, and integrals by Gauss-Legendre quadrature (exact up to degree 9).

inline KORKnotVector KORClampedKnotVector(long iDegree, const std::vector<double>& iKnots,
                                          const std::vector<long>& iInnerMultiplicities)
{
  std::vector<long> multiplicities = {iDegree + 1};
  multiplicities.insert(multiplicities.end(), iInnerMultiplicities.begin(), iInnerMultiplicities.end());
  multiplicities.push_back(iDegree + 1);
  return KORKnotVector(iDegree, 0, static_cast<long>(iKnots.size()), iKnots.data(), multiplicities.data(), 0);
}

inline std::vector<double> KORFlatKnots(const KORKnotVector& iKnotVector)
{
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  std::vector<double> flat;
  for (long rank = 1; rank <= iKnotVector.GetNumberOfKnots(); ++rank)
    flat.insert(flat.end(), static_cast<size_t>(iKnotVector.GetKnotMultiplicity(rank)), knots[rank - 1]);
  return flat;
}

// Derivative iOrder of every basis function at u, taken on arc iArc (from 0) of a clamped vector.
inline std::vector<double> KORReferenceBasisRow(const KORKnotVector& iKnotVector, size_t iArc, int iOrder, double iU)
{
  const std::vector<double> flat = KORFlatKnots(iKnotVector);
  int span = -1;
  for (size_t i = 0; i <= iArc; ++i)
    span += static_cast<int>(iKnotVector.GetKnotMultiplicity(static_cast<long>(i) + 1));
  std::vector<double> row(static_cast<size_t>(iKnotVector.GetNumberOfControlPoints()), 0.0);
  const int degree = iKnotVector.GetDegree();
  for (int i = span - degree; i <= span; ++i)
    row[static_cast<size_t>(i)] = KORReferenceBasis(flat, i, degree, span, iOrder, iU);
  return row;
}

// Value (derivative iOrder) at u on arc iArc of the curve of scalar poles iPoles[k x iStride].
inline double KORReferenceCurve(const KORKnotVector& iKnotVector, const std::vector<double>& iPoles, size_t iArc,
                                int iOrder, double iU, size_t iStride = 1, size_t iOffset = 0)
{
  const std::vector<double> row = KORReferenceBasisRow(iKnotVector, iArc, iOrder, iU);
  double value = 0.0;
  for (size_t k = 0; k < row.size(); ++k)
    value += row[k] * iPoles[k * iStride + iOffset];
  return value;
}

// Integral over [iA, iB] of a polynomial of degree at most 9.
inline double KORGaussIntegral(double iA, double iB, const std::function<double(double)>& iFunction)
{
  static const double nodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                  0.9061798459386640};
  static const double weights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                    0.2369268850561891};
  double sum = 0.0;
  for (int k = 0; k < 5; ++k)
    sum += weights[k] * iFunction(0.5 * (iA + iB) + 0.5 * (iB - iA) * nodes[k]);
  return 0.5 * (iB - iA) * sum;
}

inline void KORExpectInternalRefusal(const std::function<void()>& iCall, const char* iText)
{
  try
  {
    iCall();
    ADD_FAILURE() << "no error raised";
  }
  catch (const KORGeometricObjectsInternalError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20002u);
    ASSERT_EQ(error.GetStringParameterCount(), 1);
    EXPECT_STREQ(error.GetStringParameter(1), iText);
  }
}

inline std::array<double, 3> KORCoordinates(const KORMathPoint& iPoint)
{
  return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
}

#endif
