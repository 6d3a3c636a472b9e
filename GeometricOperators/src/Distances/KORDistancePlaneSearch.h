#ifndef KORDistancePlaneSearch_h
#define KORDistancePlaneSearch_h

#include "Distances/KORDistanceSolutions.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathDiagnostic.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

// A plane that a distance search measures against: heights along its unit normal and feet.
struct KORDistancePlane
{
  // The tangent plane of a plane surface at a parameter.
  KORDistancePlane(const KORSurface& iPlane, const KORSurParam& iParam)
    : KORDistancePlane(KORSurfacePointAt(iPlane, iParam), NormalAt(iPlane, iParam))
  {
  }

  KORDistancePlane(const KORMathPoint& iOrigin, const KORMathDirection& iNormal)
    : origin(iOrigin)
    , normal(iNormal.GetX(), iNormal.GetY(), iNormal.GetZ())
  {
  }

  double Height(const KORMathPoint& iPoint) const { return normal * (iPoint - origin); }
  KORMathPoint Foot(const KORMathPoint& iPoint) const { return iPoint - Height(iPoint) * normal; }

  // Whether nothing inside the box can reach the reference squared distance: for a minimum, the box
  // lies wholly on one side no nearer than the reference; for a maximum, it lies wholly within it.
  bool CannotReach(const KORDistanceSearch& iSearch, const KORMathBox& iBox, double iReference) const
  {
    KORMathPoint corners[8];
    iBox.GetCorners(corners);
    double low = Height(corners[0]);
    double high = low;
    for (const KORMathPoint& corner : corners)
    {
      const double height = Height(corner);
      low = std::min(low, height);
      high = std::max(high, height);
    }
    const double reach = std::sqrt(iReference);
    if (iSearch.minimum)
      return std::min(std::fabs(low), std::fabs(high)) >= reach && low * high > 0.0;
    return std::max(std::fabs(low), std::fabs(high)) <= reach;
  }

  KORMathPoint origin;
  KORMathVector normal;

private:
  static KORMathDirection NormalAt(const KORSurface& iSurface, const KORSurParam& iParam)
  {
    KORMathDirection normal;
    iSurface.EvalNormal(iParam, normal);
    return normal;
  }
};

// The options of the per-arc or per-patch extremum searches against a plane: a local search asks for
// interior extrema (on a grid of iSamples per direction when given), an absolute one for the best
// extremum not worse than a reference that the caller lowers as it goes.
class KORDistanceExtremumOptions
{
public:
  KORDistanceExtremumOptions(const KORDistanceSearch& iSearch, long iSamples = 0)
    : _search(iSearch)
    , _samplesX(AttrSamplingPointsX, iSamples)
    , _samplesY(AttrSamplingPointsY, iSamples)
  {
    if (_search.absolute)
    {
      _options.AddAttribute(_limit);
      _options.AddAttribute(_absolute);
      return;
    }
    _options.AddAttribute(_interior);
    if (iSamples > 0)
    {
      _options.AddAttribute(_samplesX);
      _options.AddAttribute(_samplesY);
    }
  }
  KORDistanceExtremumOptions(const KORDistanceExtremumOptions&) = delete;
  KORDistanceExtremumOptions& operator=(const KORDistanceExtremumOptions&) = delete;

  // Minimises or maximises the function on the domain into the emptied set.
  template <class Function, class Domain>
  KORMathDiagnostic Extremize(const Function& iFunction, const Domain& iDomain, KORMathSetOfPointsND& oExtrema,
                              double iReference)
  {
    _limit.SetValue(iReference);
    oExtrema.Reset();
    return _search.minimum ? iFunction.Minimize(iDomain, oExtrema, &_options)
                           : iFunction.Maximize(iDomain, oExtrema, &_options);
  }

private:
  const KORDistanceSearch& _search;
  KORMathAttrDoubleValue _limit{AttrFunctionXLimitValue, 0.0};
  KORMathAttrString _absolute{AttrFunctionXAbsoluteExtremum};
  KORMathAttrString _interior{AttrFunctionXInteriorExtremum};
  KORMathAttrIntegerValue _samplesX;
  KORMathAttrIntegerValue _samplesY;
  KORMathAttrList _options;
};

#endif
