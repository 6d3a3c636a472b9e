#include "KORGeodesicResultMk2.h"

#include "GeodesicDifferentialMk2.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
#include <vector>

KORGeodesicResultMk2::KORGeodesicResultMk2(KORSurface* iSurface, std::unique_ptr<KORMathSetOfPointsND> iStates,
                                           std::unique_ptr<KORMathSetOfPointsND> iParameters)
  : _surface(iSurface), _states(std::move(iStates)), _parameters(std::move(iParameters))
{
}

KORGeodesicResultMk2::~KORGeodesicResultMk2()
{
  // Unlinked one by one: a long chain never recurses deeply.
  while (_next)
  {
    KORGeodesicResultMk2* next = _next;
    _next = next->_next;
    next->_next = nullptr;
    delete next;
  }
}

KORGeodesicResultMk2* KORGeodesicResultMk2::GetLast()
{
  KORGeodesicResultMk2* last = this;
  while (last->_next)
    last = last->_next;
  return last;
}

void KORGeodesicResultMk2::GetFinalPoint(KORSurParam& oParam, KORMathVector& oTangent, double& oLength) const
{
  const long count = _states->GetNumberOfPoints();
  if (count == 0)
    return;
  const double* last = _states->GetPoint(count - 1);
  _surface->CreateParam(last[0], last[1], oParam);
  oLength = _parameters->GetPoint(count - 1)[0];
  double speed[2];
  KORMathVector tangent;
  if (_states->GetDimension() == 4 && GeodesicDifferentialMk2::Tangent(*_surface, last, speed, &tangent))
    oTangent = tangent;
}

KORPCurve* KORGeodesicResultMk2::CreatePCurve(KORGeoFactory* iFactory) const
{
  const long count = _states->GetNumberOfPoints();
  if (count < 2)
    return nullptr;
  // Its length in space, by the chords of the states.
  double length = 0.0;
  KORMathPoint previous;
  for (long i = 0; i < count; ++i)
  {
    KORSurParam param;
    _surface->CreateParam(_states->GetPoint(i)[0], _states->GetPoint(i)[1], param);
    KORMathPoint point;
    _surface->EvalPoint(param, point);
    if (i > 0)
      length += point.DistanceTo(previous);
    previous = point;
  }
  if (!(length >= iFactory->GetResolution()))
    return nullptr;
  try
  {
    const long uv[2] = {0, 1};
    if (_states->IsLinear(2, uv, 0.0))
    {
      KORSurParam first, last;
      _surface->CreateParam(_states->GetPoint(0)[0], _states->GetPoint(0)[1], first);
      _surface->CreateParam(_states->GetPoint(count - 1)[0], _states->GetPoint(count - 1)[1], last);
      return iFactory->CreatePLine(first, last, _surface);
    }
    std::vector<double> parameters(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i)
      parameters[static_cast<std::size_t>(i)] = _parameters->GetPoint(i)[0];
    if (_states->GetDimension() != 4)
      return iFactory->CreatePSpline(_states.get(), 0, 1, parameters.data(), _surface);
    // The marched states carry their exact parameter speed.
    KORMathSetOfPointsNDWithVectors points(2, count);
    for (long i = 0; i < count; ++i)
    {
      double speed[2] = {0.0, 0.0};
      if (!GeodesicDifferentialMk2::Tangent(*_surface, _states->GetPoint(i), speed, nullptr))
        return iFactory->CreatePSpline(_states.get(), 0, 1, parameters.data(), _surface);
      points.AddPointWithVector(_states->GetPoint(i), speed);
    }
    return iFactory->CreatePSpline(&points, parameters.data(), _surface);
  }
  catch (const KORError&)
  {
    return nullptr;
  }
}
