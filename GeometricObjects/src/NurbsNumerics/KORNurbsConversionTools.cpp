#include "KORNurbsConversionTools.h"

#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathPolynomX.h"

#include <algorithm>

void KORNurbsConversionRefusal(const char* iText, const char* iFile, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20002), iFile, iLine, iText);
}

KORNurbsClampedPoleWalk::KORNurbsClampedPoleWalk(const KORKnotVector& iKnotVector)
  : _knotVector(iKnotVector), _nbPoles(iKnotVector.GetNumberOfControlPoints()), _degree(iKnotVector.GetDegree()),
    _offset(iKnotVector.GetIndexOffset()), _lastPosition(_degree)
{
  const long nbKnots = iKnotVector.GetNumberOfKnots();
  _clamped = iKnotVector.GetKnotMultiplicity(1) == _degree + 1 && iKnotVector.GetKnotMultiplicity(nbKnots) == _degree + 1;
  iKnotVector.GetKnots(_knots);
}

bool KORNurbsClampedPoleWalk::Next(KORNurbsPoleWalkStep& oStep)
{
  if (!_clamped || _pole > _nbPoles)
    return false;
  long firstVertex = 1;
  if (_pole > 1)
  {
    while (_lastPosition < _degree + _pole)
      _lastPosition += _knotVector.GetKnotMultiplicity(++_knot + 1);
    firstVertex = _lastPosition - _knotVector.GetKnotMultiplicity(_knot + 1) - _degree + 1;
  }
  const long realArc = _pole == 1 ? 0 : _knot - 1;
  oStep.arc = realArc + 1 - _offset;
  oStep.realArc = realArc;
  oStep.firstLocal = _pole - firstVertex;
  if (oStep.firstLocal < 0 || oStep.firstLocal > _degree)
    KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
  oStep.length = _knots[realArc + 1] - _knots[realArc];
  oStep.firstPole = _pole - 1;
  oStep.count = std::min(_nbPoles - _pole + 1, _degree + 1 - oStep.firstLocal);
  _pole += _degree + 1 - oStep.firstLocal;
  return true;
}

namespace
{
// The walk of a clamped vector as a list; empty when the vector is not clamped.
std::vector<KORNurbsPoleWalkStep> ClampedPoleWalk(const KORKnotVector& iKnotVector)
{
  std::vector<KORNurbsPoleWalkStep> steps;
  KORNurbsClampedPoleWalk walk(iKnotVector);
  if (!walk.IsClamped())
    return steps;
  steps.reserve(static_cast<size_t>(iKnotVector.GetNumberOfKnots()));
  KORNurbsPoleWalkStep step;
  while (walk.Next(step))
    steps.push_back(step);
  return steps;
}
} // namespace

std::vector<KORNurbsPoleWalkStep> KORNurbsPoleWalk(const KORKnotVector& iKnotVector)
{
  if (!iKnotVector.IsPeriodic())
  {
    std::vector<KORNurbsPoleWalkStep> clamped = ClampedPoleWalk(iKnotVector);
    if (!clamped.empty())
      return clamped;
  }
  const long nbPoles = iKnotVector.GetNumberOfControlPoints();
  const long degree = iKnotVector.GetDegree();
  const long nbArcs = iKnotVector.GetNumberOfArcs();
  const long offset = iKnotVector.GetIndexOffset();
  const bool periodic = iKnotVector.IsPeriodic() != 0;
  const double* knots = nullptr;
  iKnotVector.GetKnots(knots);

  std::vector<KORNurbsPoleWalkStep> steps;
  for (long pole = 1; pole <= nbPoles;)
  {
    KORNurbsPoleWalkStep step;
    step.arc = 1 - offset;
    if (pole > 1)
    {
      long firstArc = 0;
      iKnotVector.ArcsDependingOnOneVertex(pole, firstArc, step.arc);
    }
    // A virtual arc of a periodic vector reads its real arc; its poles lie whole periods further.
    const long internal = offset + step.arc - 1;
    const long lap = periodic ? (internal >= 0 ? internal / nbArcs : -((-internal + nbArcs - 1) / nbArcs)) : 0;
    step.realArc = internal - lap * nbArcs;
    if (step.realArc < 0 || step.realArc >= nbArcs)
      KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
    long firstVertex = 0;
    iKnotVector.FirstVertexForOneArc(step.arc, firstVertex);
    step.firstLocal = pole - (firstVertex + lap * nbPoles);
    if (step.firstLocal < 0 || step.firstLocal > degree)
      KORNurbsConversionRefusal(KORNurbsPolynomialBasisRefusal, __FILE__, __LINE__);
    step.length = knots[step.realArc + 1] - knots[step.realArc];
    step.firstPole = pole - 1;
    step.count = std::min(nbPoles - pole + 1, degree + 1 - step.firstLocal);
    steps.push_back(step);
    pole += degree + 1 - step.firstLocal;
  }
  return steps;
}

KORMathNxNFullMatrix KORNurbsArcBasisMatrix(const KORKnotVector& iKnotVector, long iArc, double iScale,
                                            bool iTransposed)
{
  const long degree = iKnotVector.GetDegree();
  const KORMathPolynomX* const* basis = iKnotVector.GetPolynomialBasisForOneArc(iArc);
  KORMathNxNFullMatrix matrix(degree + 1);
  for (long k = 0; k <= degree; ++k)
  {
    const double* coefficients = basis[k]->GetCoefficients();
    const long polynomialDegree = basis[k]->GetDegree();
    double power = 1.0;
    for (long j = 0; j <= std::min(degree, polynomialDegree); ++j, power *= iScale)
    {
      if (iTransposed)
        matrix.SetCoef(k, j, power * coefficients[j]);
      else
        matrix.SetCoef(j, k, power * coefficients[j]);
    }
  }
  return matrix;
}

bool KORNurbsIsPointDimension(long iDimension)
{
  return (iDimension >= 1 && iDimension <= 3) || (iDimension > 3 && iDimension % 3 == 0);
}

KORNurbsPoleArray::KORNurbsPoleArray(long iNbPoles, long iDimension)
  : _pointsPerPole(iDimension > 3 ? iDimension / 3 : 1),
    _points(new KORMathPoint[static_cast<size_t>(iNbPoles) * static_cast<size_t>(_pointsPerPole)])
{
}

void KORNurbsPoleArray::SetStep(const KORNurbsPoleWalkStep& iStep, long iCoordinate, const double* iLocalPoles)
{
  for (long k = 0; k < iStep.count; ++k)
    Set(iStep.firstPole + k, iCoordinate, iLocalPoles[iStep.firstLocal + k]);
}

void KORNurbsPoleArray::Set(long iPole, long iCoordinate, double iValue)
{
  KORMathPoint& point = _points[static_cast<size_t>(iPole * _pointsPerPole + iCoordinate / 3)];
  switch (iCoordinate % 3)
  {
  case 0:
    point.SetX(iValue);
    break;
  case 1:
    point.SetY(iValue);
    break;
  default:
    point.SetZ(iValue);
    break;
  }
}

double KORNurbsPoleArray::Get(long iPole, long iCoordinate) const
{
  double coordinates[3];
  _points[static_cast<size_t>(iPole * _pointsPerPole + iCoordinate / 3)].GetCoord(coordinates);
  return coordinates[iCoordinate % 3];
}

KORMathPoint* KORNurbsPoleArray::Release() { return _points.release(); }
