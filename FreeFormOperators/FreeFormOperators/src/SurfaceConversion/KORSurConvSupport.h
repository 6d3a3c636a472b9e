#ifndef KORSurConvSupport_h
#define KORSurConvSupport_h

#include "KORConvertedForm.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtSur.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORNurbsCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

#include <memory>
#include <vector>

// The poles and weights (left empty when not rational) of a NURBS curve.
inline void KORSurConvPolesOf(const KORNurbsCurve& iCurve, std::vector<KORMathPoint>& oPoles,
                              std::vector<double>& oWeights)
{
  const long count = iCurve.GetKnotVector()->GetNumberOfControlPoints();
  oPoles.resize(static_cast<size_t>(count));
  oWeights.clear();
  for (long i = 0; i < count; ++i)
    iCurve.GetOneControlPoint(i + 1, oPoles[static_cast<size_t>(i)]);
  if (iCurve.IsRational())
    for (long i = 0; i < count; ++i)
      oWeights.push_back(iCurve.GetOneWeight(i + 1));
}

// A NURBS curve read into memory.
inline KORConvertedForm KORSurConvFormOf(const KORNurbsCurve& iCurve)
{
  KORConvertedForm form;
  form.knots = std::make_unique<KORKnotVector>(*iCurve.GetKnotVector());
  KORSurConvPolesOf(iCurve, form.poles, form.weights);
  return form;
}

// The knot vector moved by an affine map onto [iLow, iHigh]: iKnots itself when it already spans
// that range (or when either range is empty), else a copy made in oMoved.
inline const KORKnotVector& KORSurConvMappedKnots(const KORKnotVector& iKnots, double iLow, double iHigh,
                                                  std::unique_ptr<KORKnotVector>& oMoved)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  const double first = values[0], last = values[iKnots.GetNumberOfKnots() - 1];
  if (!(last > first) || !(iHigh > iLow) || (first == iLow && last == iHigh))
    return iKnots;
  const double scale = (iHigh - iLow) / (last - first);
  oMoved = std::make_unique<KORKnotVector>(iKnots, scale, iLow - scale * first);
  return *oMoved;
}

// -1 near the low bound, 1 near the high one, else 0.
inline int KORSurConvSide(double iValue, double iLow, double iHigh)
{
  if (std::fabs(iValue - iLow) <= KOREpsg)
    return -1;
  if (std::fabs(iValue - iHigh) <= KOREpsg)
    return 1;
  return 0;
}

// The found value moved to the side of the range that the input's value lies on.
inline double KORSurConvSnapped(double iFound, int iInputSide, int iFoundSide, double iLow, double iHigh)
{
  if (iInputSide == 1 && iFoundSide == -1)
    return iHigh;
  if (iInputSide == -1 && iFoundSide == 1)
    return iLow;
  return iFound;
}

struct KORSurConvDistanceRemover
{
  void operator()(KORDistanceMinPtSur* iOperator) const { Remove(iOperator); }
};

// The parameter on iResult of the point of iInput at iParam: the closest point, moved to the bound of
// the result's range on the side where iParam lies in the input's (a seam can come out at the other end).
inline KORSurParam KORSurConvParameterOnResult(KORGeoFactory* iFactory, const KORSurface& iInput,
                                               const KORSurParam& iParam, KORSurface& iResult)
{
  KORMathPoint point;
  iInput.EvalPoint(iParam, point);
  KORSurParam found;
  {
    const std::unique_ptr<KORDistanceMinPtSur, KORSurConvDistanceRemover> distance(
      CreateDistanceMin(iFactory, point, &iResult, 1, BASIC));
    found = distance->GetSurParam();
  }

  double inUL = 0, inVL = 0, inUH = 0, inVH = 0, uL = 0, vL = 0, uH = 0, vH = 0;
  KORSurLimits limits;
  iInput.GetLimits(limits);
  limits.GetExtremities(inUL, inVL, inUH, inVH);
  iResult.GetLimits(limits);
  limits.GetExtremities(uL, vL, uH, vH);
  const double u = iParam.GetParamU(), v = iParam.GetParamV();
  const double fu = found.GetParamU(), fv = found.GetParamV();
  const double newU = KORSurConvSnapped(fu, KORSurConvSide(u, inUL, inUH), KORSurConvSide(fu, uL, uH), uL, uH);
  const double newV = KORSurConvSnapped(fv, KORSurConvSide(v, inVL, inVH), KORSurConvSide(fv, vL, vH), vL, vH);
  iResult.CreateParam(newU, newV, found);
  return found;
}

// Geometry made in the factory on the way: removed when the scope ends unless kept.
class KORSurConvScratch
{
public:
  explicit KORSurConvScratch(KORGeoFactory* iFactory) : _factory(iFactory) {}
  ~KORSurConvScratch()
  {
    // Latest first: an object made from another goes before it.
    for (auto it = _made.rbegin(); it != _made.rend(); ++it)
      if (*it)
        _factory->Remove(*it, KORITOVContainer::KORRemoveObjectOnly);
  }
  KORSurConvScratch(const KORSurConvScratch&) = delete;
  KORSurConvScratch& operator=(const KORSurConvScratch&) = delete;

  template <class T> T* Add(T* iObject)
  {
    if (iObject)
      _made.push_back(iObject);
    return iObject;
  }
  bool Holds(const KORGeometry* iObject) const
  {
    for (const KORGeometry* made : _made)
      if (made == iObject)
        return true;
    return false;
  }
  // The object stays in the factory.
  void Keep(const KORGeometry* iObject)
  {
    for (KORGeometry*& made : _made)
      if (made == iObject)
        made = nullptr;
  }

private:
  KORGeoFactory* _factory;
  std::vector<KORGeometry*> _made;
};

#endif
