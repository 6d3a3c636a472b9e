#include "KORCreateCurveConstruction.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"

#include <cmath>

void ComputeSecondDerivativeFromCurvature(const KORMathVector& iFirstDerivative, const KORMathVector& iCurvature,
                                          KORMathVector& oSecondDerivative)
{
  const KORMathVector& t = iFirstDerivative;
  const KORMathVector& k = iCurvature;
  const double squareCurvature = k.SquareNorm();
  if (std::sqrt(squareCurvature) <= KOREpsg)
  {
    oSecondDerivative = KORMathVector(0.0, 0.0, 0.0);
    return;
  }
  // |K| is the radius: the normal acceleration |T|^2 / radius along K.
  const double sense = ((t ^ k) ^ t) * k > 0.0 ? 1.0 : -1.0;
  oSecondDerivative = (sense * t.SquareNorm() / squareCurvature) * k;
}

void ComputeCurvatureFromSecondDerivative(const KORMathVector& iFirstDerivative,
                                          const KORMathVector& iSecondDerivative, KORMathVector& oCurvature)
{
  const KORMathVector& t = iFirstDerivative;
  const KORMathVector cross = t ^ iSecondDerivative;
  const KORMathVector normal = cross ^ t;
  const double speed = t.Norm();
  const double crossNorm = cross.Norm();
  const double normalNorm = normal.Norm();
  if (speed < KOREpsg || crossNorm < KOREpsg || normalNorm < KOREpsg)
  {
    oCurvature = KORMathVector(0.0, 0.0, 0.0);
    return;
  }
  // The unit principal normal times the radius |T|^3 / |T x S|.
  oCurvature = (speed * speed * speed / (crossNorm * normalNorm)) * normal;
}
