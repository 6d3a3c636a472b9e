#include "KORNurbsInterpolation.h"

#include "KORKnotVector.h"
#include "KORMathPointsToCubic.h"
#include "KORNurbsArcInverses.h"
#include "KORNurbsConversionTools.h"

#include <algorithm>
#include <vector>

namespace
{
// Hermite data: strictly as many values per coordinate as knots, and a degree that holds a cubic.
void CheckHermiteData(const double* iPoints, const double* iDerivatives, long iStride, const KORKnotVector* iKnotVector,
                      long iDimension)
{
  if (!iPoints || !iDerivatives || !iKnotVector || iDimension < 1 || iStride < iKnotVector->GetNumberOfKnots() ||
      iKnotVector->GetDegree() < 3)
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
}

// The cubic of one arc (from 0) and coordinate from the Hermite data, padded with zeros to the degree.
std::vector<double> HermiteCubic(const double* iPoints, const double* iDerivatives, long iStride, long iArc,
                                 long iCoordinate, double iLength, long iDegree)
{
  std::vector<double> coefficients(static_cast<size_t>(iDegree + 1), 0.0);
  const long first = iCoordinate * iStride + iArc;
  KORMathPointsToCubic(iPoints[first], iDerivatives[first], iPoints[first + 1], iDerivatives[first + 1], iLength,
                       coefficients.data());
  return coefficients;
}

// The blossom of the cubic with Bezier points iBezier on [0, 1] at three normalised arguments.
// The levels are kept in named values: an array on the stack made the compiler stall on reloading
// what it had just stored.
double CubicBlossom(const double iBezier[4], double iX1, double iX2, double iX3)
{
  auto blend = [](double iFirst, double iSecond, double iX) { return (1.0 - iX) * iFirst + iX * iSecond; };
  const double a0 = blend(iBezier[0], iBezier[1], iX1);
  const double a1 = blend(iBezier[1], iBezier[2], iX1);
  const double a2 = blend(iBezier[2], iBezier[3], iX1);
  const double b0 = blend(a0, a1, iX2);
  const double b1 = blend(a1, a2, iX2);
  return blend(b0, b1, iX3);
}

// The Hermite cubics of a clamped cubic vector that is not periodic converted without the basis
// matrices: the local poles of an arc are the blossoms of its cubic at its flattened knots, which is
// what the inverse of the arc's basis gives. Null for another kind of vector.
KORMathPoint* ClampedCubicHermitePoles(const double* iPoints, const double* iDerivatives, long iStride,
                                       const KORKnotVector& iKnotVector, long iDimension)
{
  const long nbKnots = iKnotVector.GetNumberOfKnots();
  if (iKnotVector.GetDegree() != 3 || iKnotVector.IsPeriodic() || !KORNurbsIsPointDimension(iDimension) ||
      iKnotVector.GetKnotMultiplicity(1) != 4 || iKnotVector.GetKnotMultiplicity(nbKnots) != 4)
    return nullptr;
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);
  auto multiplicity = [&](long iKnot) { return iKnotVector.GetKnotMultiplicity(iKnot + 1); };
  // The flattened knot at position iPosition, near the last occurrence iSpan of knot iKnot.
  auto flatKnot = [&](long iKnot, long iSpan, long iPosition) {
    long knot = iKnot;
    long last = iSpan;
    while (iPosition <= last - multiplicity(knot))
      last -= multiplicity(knot--);
    while (iPosition > last)
      last += multiplicity(++knot);
    return knots[knot];
  };
  // The arcs come in increasing order: the last occurrence of their first knot moves with them.
  long spanKnot = 0;
  long span = 3;
  KORNurbsPoleArray poles(iKnotVector.GetNumberOfControlPoints(), iDimension);
  KORNurbsClampedPoleWalk walk(iKnotVector);
  KORNurbsPoleWalkStep step;
  while (walk.Next(step))
  {
    const long arc = step.realArc;
    const double start = knots[arc];
    const double h = step.length;
    while (spanKnot < arc)
      span += multiplicity(++spanKnot);
    // Only the knots of the poles this step writes: an inner arc of simple knots writes one.
    double normalised[6] = {};
    const long lastNeeded = step.firstLocal + step.count + 1;
    for (long k = step.firstLocal; k <= lastNeeded; ++k)
      normalised[k] = (flatKnot(arc, span, span - 2 + k) - start) / h;
    for (long c = 0; c < iDimension; ++c)
    {
      const long first = c * iStride + arc;
      const double bezier[4] = {iPoints[first], iPoints[first] + h * iDerivatives[first] / 3.0,
                                iPoints[first + 1] - h * iDerivatives[first + 1] / 3.0, iPoints[first + 1]};
      for (long k = step.firstLocal; k < step.firstLocal + step.count; ++k)
      {
        poles.Set(step.firstPole + k - step.firstLocal, c,
                  CubicBlossom(bezier, normalised[k], normalised[k + 1], normalised[k + 2]));
      }
    }
  }
  return poles.Release();
}
} // namespace

KORMathPoint* FromPolynomialBasisToNurbsBasis(const KORKnotVector* iKnotVector, const long& iDimension,
                                              const double* iCoefficients)
{
  if (!iKnotVector || !iCoefficients || !KORNurbsIsPointDimension(iDimension))
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
  return KORNurbsArcInverses(*iKnotVector).Convert(iDimension, iCoefficients);
}

KORMathPoint* FromPolynomialBasisToNurbsBasis(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV,
                                              const double* iCoefficients)
{
  if (!iKnotVectorU || !iKnotVectorV || !iCoefficients)
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
  const long sizeU = iKnotVectorU->GetDegree() + 1;
  const long sizeV = iKnotVectorV->GetDegree() + 1;
  const long nbPolesV = iKnotVectorV->GetNumberOfControlPoints();
  const long nbArcsV = iKnotVectorV->GetNumberOfArcs();
  KORNurbsPoleArray poles(iKnotVectorU->GetNumberOfControlPoints() * nbPolesV, 3);

  const KORNurbsArcInverses inversesV(*iKnotVectorV, true);
  const std::vector<KORNurbsPoleWalkStep>& stepsV = inversesV.Steps();

  KORMathMxNMatrix scaled(sizeU, sizeV);
  KORMathMxNMatrix left;
  KORMathMxNMatrix local;
  const KORNurbsArcInverses inversesU(*iKnotVectorU);
  for (size_t u = 0; u < inversesU.Steps().size(); ++u)
  {
    const KORNurbsPoleWalkStep& stepU = inversesU.Steps()[u];
    const KORMathNxNFullMatrix& inverseU = inversesU.Inverse(u);
    for (size_t s = 0; s < stepsV.size(); ++s)
    {
      const KORNurbsPoleWalkStep& stepV = stepsV[s];
      const size_t patch = static_cast<size_t>(stepU.realArc * nbArcsV + stepV.realArc);
      for (long c = 0; c < 3; ++c)
      {
        const double* coefficients =
          iCoefficients + (patch * 3 + static_cast<size_t>(c)) * static_cast<size_t>(sizeU * sizeV);
        double powerV = 1.0;
        for (long jV = 0; jV < sizeV; ++jV, powerV *= stepV.length)
        {
          double powerU = 1.0;
          for (long jU = 0; jU < sizeU; ++jU, powerU *= stepU.length)
            scaled.SetCoef(jU, jV, coefficients[jV * sizeU + jU] * powerU * powerV);
        }
        inverseU.Multiply(scaled, left);
        left.Multiply(inversesV.Inverse(s), local);
        for (long a = 0; a < stepU.count; ++a)
          for (long b = 0; b < stepV.count; ++b)
            poles.Set((stepU.firstPole + a) * nbPolesV + stepV.firstPole + b, c,
                      local.GetCoef(stepU.firstLocal + a, stepV.firstLocal + b));
      }
    }
  }
  return poles.Release();
}

void GetHermitCoefficients(const double* iPoints, const double* iDerivatives, const long& iStride,
                           const KORKnotVector* iKnotVector, const long& iDimension, double* oCoefficients)
{
  CheckHermiteData(iPoints, iDerivatives, iStride, iKnotVector, iDimension);
  if (!oCoefficients)
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
  const long degree = iKnotVector->GetDegree();
  const double* knots = nullptr;
  iKnotVector->GetKnots(knots);
  for (long arc = 0; arc < iKnotVector->GetNumberOfArcs(); ++arc)
    for (long c = 0; c < iDimension; ++c)
    {
      const std::vector<double> cubic =
        HermiteCubic(iPoints, iDerivatives, iStride, arc, c, knots[arc + 1] - knots[arc], degree);
      std::copy(cubic.begin(), cubic.end(), oCoefficients + static_cast<size_t>(arc * iDimension + c) * cubic.size());
    }
}

KORMathPoint* GetHermitInterpolationResult(const double* iPoints, const double* iDerivatives, const long& iStride,
                                           const KORKnotVector* iKnotVector, const long& iDimension)
{
  CheckHermiteData(iPoints, iDerivatives, iStride, iKnotVector, iDimension);
  if (KORMathPoint* poles = ClampedCubicHermitePoles(iPoints, iDerivatives, iStride, *iKnotVector, iDimension))
    return poles;
  std::vector<double> coefficients(static_cast<size_t>(iKnotVector->GetDegree() + 1) *
                                   static_cast<size_t>(iKnotVector->GetNumberOfArcs()) *
                                   static_cast<size_t>(iDimension));
  GetHermitCoefficients(iPoints, iDerivatives, iStride, iKnotVector, iDimension, coefficients.data());
  return FromPolynomialBasisToNurbsBasis(iKnotVector, iDimension, coefficients.data());
}

KORMathPoint* ComputeHermitInterpolation(const double* iPoints, const double* iDerivatives, const long& iStride,
                                         const KORKnotVector* iKnotVector, const long& iDimension)
{
  CheckHermiteData(iPoints, iDerivatives, iStride, iKnotVector, iDimension);
  if (!KORNurbsIsPointDimension(iDimension))
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
  const long degree = iKnotVector->GetDegree();
  const long nbPoles = iKnotVector->GetNumberOfControlPoints();
  KORNurbsPoleArray poles(nbPoles, iDimension);
  for (const KORNurbsPoleWalkStep& step : KORNurbsPoleWalk(*iKnotVector))
  {
    const KORMathNxNFullMatrix basis = KORNurbsArcBasisMatrix(*iKnotVector, step.arc, 1.0);
    for (long c = 0; c < iDimension; ++c)
    {
      const std::vector<double> cubic =
        HermiteCubic(iPoints, iDerivatives, iStride, step.realArc, c, step.length, degree);
      // A singular basis is not reported here; its poles stay at zero rather than undefined.
      std::vector<double> local(cubic.size(), 0.0);
      basis.Solve(cubic.data(), local.data());
      poles.SetStep(step, c, local.data());
    }
  }
  // End poles exactly on the end points; only the knot count's worth of data is read.
  if (poles.PointsPerPole() == 1 && !iKnotVector->IsPeriodic())
  {
    const long last = iKnotVector->GetNumberOfKnots() - 1;
    for (long c = 0; c < std::min(iDimension, 3L); ++c)
    {
      poles.Set(0, c, iPoints[c * iStride]);
      poles.Set(nbPoles - 1, c, iPoints[c * iStride + last]);
    }
  }
  return poles.Release();
}
