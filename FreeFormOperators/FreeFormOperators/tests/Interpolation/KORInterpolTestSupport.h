#ifndef KORInterpolTestSupport_h
#define KORInterpolTestSupport_h

#include "KORCrvEvalCommand.h"
#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

// Point, first and second derivative of the first form of a multiform at a global parameter.
struct KORInterpolFormValue
{
  double point[3] = {0, 0, 0};
  double first[3] = {0, 0, 0};
  double second[3] = {0, 0, 0};
  KORMathPoint Point() const { return KORMathPoint(point[0], point[1], point[2]); }
  KORMathVector First() const { return KORMathVector(first[0], first[1], first[2]); }
  KORMathVector Second() const { return KORMathVector(second[0], second[1], second[2]); }
};

inline KORInterpolFormValue KORInterpolEvalForm(const KORMathNurbsMultiForm& iForm, double iParameter)
{
  double local = 0.0;
  long arc = 0;
  iForm.GetKnotVector()->ConvertGlobalToLocalParameter(iParameter, local, arc);
  KORInterpolFormValue value;
  iForm.Eval(local, arc, 1, KORCrvEvalCommand::EvalUpToSecondDerivative, value.point, value.first, value.second);
  if (iForm.GetDimension() == 2)
    value.point[2] = value.first[2] = value.second[2] = 0.0;
  return value;
}

inline double KORInterpolKnot(const KORMathNurbsMultiForm& iForm, long iIndex)
{
  const double* knots = nullptr;
  iForm.GetKnotVector()->GetKnots(knots);
  return knots[iIndex];
}

#endif
