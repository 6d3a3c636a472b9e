#include "Fitting/KORFitSupport.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"

#include <cmath>

double KORFitScale(double iWeight, const KORKnotVector* iKnots)
{
  const double* u = nullptr;
  iKnots->GetKnots(u);
  const long k = iKnots->GetNumberOfKnots();
  return iWeight * (u[k - 1] - u[0]) / static_cast<double>(k - 1);
}

void KORFitRaise(const char* iWho, const char* iFile, int iLine)
{
  KORMathInputError error(0x2000c);
  error.SetParameters(1, iWho);
  error.Throw(iFile, iLine);
}

double KORFitLimit(double iTolerance) { return iTolerance > 0.0 ? iTolerance * iTolerance : -1.0; }

KORFitWorst KORFitCurveErrors(const KORNurbsCurve& iCurve, long iCount, const double* iParams,
                              const KORMathPoint* iPoints, const KORMathVector* iVectors, double iStop)
{
  KORFitWorst worst;
  for (long i = 0; i < iCount; ++i)
  {
    KORCrvParam param;
    iCurve.CreateParam(iParams[i], param);
    KORMathPoint point;
    KORMathVector first;
    iCurve.Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &first, nullptr, nullptr);
    double gap[3];
    if (iVectors)
    {
      double a[3], b[3];
      iVectors[i].GetCoord(a);
      first.GetCoord(b);
      const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
      const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
      if (la == 0.0 || lb == 0.0)
        continue;
      for (int c = 0; c < 3; ++c)
        gap[c] = a[c] / la - b[c] / lb;
    }
    else
    {
      double p[3], s[3];
      iPoints[i].GetCoord(p);
      point.GetCoord(s);
      for (int c = 0; c < 3; ++c)
        gap[c] = p[c] - s[c];
    }
    const double squared = gap[0] * gap[0] + gap[1] * gap[1] + gap[2] * gap[2];
    if (squared > worst.squared || worst.i < 0)
    {
      worst.squared = squared;
      worst.i = i;
      for (int c = 0; c < 3; ++c)
        worst.error[c] = gap[c];
    }
    if (!std::isnan(iStop) && squared > iStop)
      break;
  }
  return worst;
}
