#include "Extrapolation/KORExtrapolNurbsSurData.h"

#include "Extrapolation/KORExtrapolNurbsCrvData.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"

#include <cmath>
#include <vector>

void KORExtrapolNurbsSurData::Set(const KORMathGridOfPoints& iPoles, int iIsRational, const KORKnotVector* iKnotsU,
                                  const KORKnotVector* iKnotsV, const double* iWeights)
{
  const long countU = iKnotsU->GetNumberOfControlPoints();
  const long countV = iKnotsV->GetNumberOfControlPoints();
  std::vector<KORMathPoint> poles;
  poles.reserve(static_cast<size_t>(countU * countV));
  for (long i = 0; i < countU; ++i)
    for (long j = 0; j < countV; ++j)
      poles.push_back(iPoles.GetPoint(i, j));
  Set(poles.data(), iIsRational, iKnotsU, iKnotsV, iWeights);
}

void KORExtrapolNurbsSurData::Set(const KORMathPoint* iPoles, int iIsRational, const KORKnotVector* iKnotsU,
                                  const KORKnotVector* iKnotsV, const double* iWeights)
{
  const long countU = iKnotsU->GetNumberOfControlPoints();
  const long countV = iKnotsV->GetNumberOfControlPoints();
  const KORMathSetOfPoints points(countU * countV, iPoles);
  _form = KORMathNurbsBipar(&points, iIsRational && iWeights ? 1 : 0, iKnotsU, iKnotsV, countU, countV, iWeights);
}

void KORExtrapolNurbsSurData::ElevateDegreeU(int iIncrement) { _form.IncreaseDegreeU(iIncrement); }

void KORExtrapolNurbsSurData::ElevateDegreeV(int iIncrement) { _form.IncreaseDegreeV(iIncrement); }

void KORExtrapolNurbsSurData::RemoveKnotU(double iKnot, int iCount)
{
  _form.KnotRemovalU(KORExtrapolNurbsCrvData::MatchingKnot(_form.GetKnotVectorU(), iKnot), iCount);
}

void KORExtrapolNurbsSurData::RemoveKnotV(double iKnot, int iCount)
{
  _form.KnotRemovalV(KORExtrapolNurbsCrvData::MatchingKnot(_form.GetKnotVectorV(), iKnot), iCount);
}

void KORExtrapolNurbsSurData::RemoveKnots(int iDirection, const double* iKnots, int iNbKnots, int iCount)
{
  KORMathNurbsMultiForm strands(&_form, iDirection);
  // Removals leave the other knots' values as they are: all are matched on the knot vector before.
  std::vector<double> knots(static_cast<size_t>(iNbKnots));
  for (int k = 0; k < iNbKnots; ++k)
    knots[static_cast<size_t>(k)] = KORExtrapolNurbsCrvData::MatchingKnot(strands.GetKnotVector(), iKnots[k]);
  strands.NaturalKnotRemoval(knots.data(), iNbKnots, iCount);
  _form.SetGlobal(&strands, iDirection);
}

void KORExtrapolNurbsSurData::SetFromCurves(const KORExtrapolNurbsCrvData& iCurves, int iDirection)
{
  _form.SetGlobal(&iCurves.GetForm(), iDirection);
}

void KORExtrapolNurbsSurData::Clear() { _form = KORMathNurbsBipar(); }
