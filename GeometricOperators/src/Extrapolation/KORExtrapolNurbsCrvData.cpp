#include "Extrapolation/KORExtrapolNurbsCrvData.h"

#include "Extrapolation/KORExtrapolNurbsSurData.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"

#include <cmath>

void KORExtrapolNurbsCrvData::Set(const KORMathSetOfPoints& iPoles, int iIsRational, const KORKnotVector* iKnots,
                                  const double* iWeights)
{
  Set(iPoles.GetPoints(), iIsRational, iKnots, iWeights, 1);
}

void KORExtrapolNurbsCrvData::Set(const KORMathPoint* iPoles, int iIsRational, const KORKnotVector* iKnots,
                                  const double* iWeights, long iStride)
{
  // A fresh form takes the knot vector's index offset as its own.
  _form = KORMathNurbsMultiForm();
  _form.Set(iPoles, iIsRational && iWeights ? 1 : 0, iKnots, 3, iStride, iWeights);
  _keptIndexOffset = 0;
}

void KORExtrapolNurbsCrvData::SetFromSurface(const KORExtrapolNurbsSurData& iSurface, int iIsRational,
                                             int iDirection)
{
  _form = KORMathNurbsMultiForm(&iSurface.GetForm(), iDirection);
  if (!iIsRational && _form.IsRational())
    _form.Set(_form.GetControlPoints(), 0, _form.GetKnotVector(), 3, _form.GetNumberOfForms(), nullptr);
  _keptIndexOffset = 0;
}

void KORExtrapolNurbsCrvData::SetFromHermite(const KORKnotVector* iKnots, const KORMathSetOfPointsND* iPoints,
                                             const KORMathSetOfPointsND* iFirstDerivatives,
                                             const KORMathSetOfPointsND* iSecondDerivatives)
{
  // Piecewise form with every inner knot of multiplicity degree - 2, then brought down to the given one.
  _form = KORMathNurbsMultiForm(iKnots, iPoints, iFirstDerivatives, iSecondDerivatives);
  _keptIndexOffset = iKnots->GetIndexOffset();
  const long degree = iKnots->GetDegree();
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  for (long k = 2; k < iKnots->GetNumberOfKnots(); ++k)
  {
    const long excess = degree - 2 - iKnots->GetKnotMultiplicity(k);
    if (excess > 0)
      _form.NaturalKnotRemoval(knots[k - 1], excess);
  }
}

void KORExtrapolNurbsCrvData::ElevateDegree(int iIncrement) { _form.IncreaseDegree(iIncrement); }

void KORExtrapolNurbsCrvData::RemoveKnot(double iKnot, int iCount)
{
  if (_form.GetKnotVector())
    _form.NaturalKnotRemoval(MatchingKnot(_form.GetKnotVector(), iKnot), iCount);
}

double KORExtrapolNurbsCrvData::MatchingKnot(const KORKnotVector* iKnots, double iValue)
{
  const double* knots = nullptr;
  iKnots->GetKnots(knots);
  for (long k = 0; k < iKnots->GetNumberOfKnots(); ++k)
    if (std::fabs(knots[k] - iValue) <= KOREpsg)
      return knots[k];
  return iValue;
}

long KORExtrapolNurbsCrvData::GetDegree() const
{
  const KORKnotVector* knotVector = _form.GetKnotVector();
  return knotVector ? knotVector->GetDegree() : 0;
}

KORMathNurbsMultiForm KORExtrapolNurbsCrvData::WithKeptOffset() const
{
  KORMathNurbsMultiForm form(_form);
  form.SetIndexOffset(_form.GetIndexOffset() + _keptIndexOffset);
  return form;
}

KORCurve* KORExtrapolNurbsCrvData::CreateNurbsCurve(KORGeoFactory* iFactory) const
{
  return WithKeptOffset().ConvertToNurbsCurve(iFactory);
}

KORCurve* KORExtrapolNurbsCrvData::CreatePNurbs(KORGeoFactory* iFactory, KORSurface* iSurface) const
{
  return WithKeptOffset().ConvertToPNurbs(iFactory, iSurface);
}

void KORExtrapolNurbsCrvData::Clear()
{
  _form = KORMathNurbsMultiForm();
  _keptIndexOffset = 0;
}
