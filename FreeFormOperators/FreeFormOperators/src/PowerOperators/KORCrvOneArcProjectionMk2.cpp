#include "KORCrvOneArcProjectionMk2.h"

#include "KORCreateProjection.h"
#include "KORCrvFittingToNupbsArc.h"
#include "KORCrvLimits.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORProjectionCrvSur.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "PowerOperators/KORPowerCreate.h"
#include "Support/KORFrFRunAtCreation.h"

#include <cmath>
#include <memory>

namespace
{
constexpr const char* kOneArcProjectionName = "KORCrvOneArcProjection";

struct OneArcProjectionRemover
{
  void operator()(KORProjectionCrvSur* iProjection) const { Remove(iProjection); }
};

struct OneArcFittingRemover
{
  void operator()(KORCrvFittingToNupbsArc* iFitting) const { Remove(iFitting); }
};
} // namespace

KORCrvOneArcProjectionMk2::KORCrvOneArcProjectionMk2(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                     const KORCrvLimits& iCurveLimits, const KORSurface* iSurface,
                                                     const KORSurLimits* iSurfaceLimits, double iTolerance,
                                                     long iMaxDegree, const KORMathDirection* iDirection)
  : _factory(iFactory), _tolerance(iTolerance), _maxDegree(iMaxDegree)
{
  KORCrvLimits curveLimits(iCurveLimits);
  std::unique_ptr<KORSurLimits> surfaceLimits(iSurfaceLimits ? new KORSurLimits(*iSurfaceLimits) : nullptr);
  std::unique_ptr<KORMathDirection> direction(iDirection ? new KORMathDirection(*iDirection) : nullptr);
  std::unique_ptr<KORProjectionCrvSur, OneArcProjectionRemover> projection(
    CreateProjection(iFactory, const_cast<KORCurve*>(iCurve), &curveLimits, const_cast<KORSurface*>(iSurface),
                     surfaceLimits.get(), direction.get(), BASIC));
  if (!projection)
    return;
  projection->BeginningCurve();
  while (projection->NextCurve())
    if (KORPCurve* piece = projection->GetPCurve())
      _projected.push_back(piece);
}

KORCrvOneArcProjectionMk2::~KORCrvOneArcProjectionMk2()
{
  RemoveUntakenResults();
  for (KORPCurve* piece : _projected)
    _factory->Remove(piece, KORITOVContainer::KORRemoveObjectOnly);
}

void KORCrvOneArcProjectionMk2::RemoveUntakenResults()
{
  for (size_t k = 0; k < _results.size(); ++k)
    if (_results[k] && !_taken[k])
      _factory->Remove(_results[k], KORITOVContainer::KORRemoveObjectOnly);
  _results.clear();
  _deviations.clear();
  _taken.clear();
}

void KORCrvOneArcProjectionMk2::SetFittingTolerance(const double& iTolerance) { _tolerance = iTolerance; }

void KORCrvOneArcProjectionMk2::SetMaxArcDegree(const long& iDegree) { _maxDegree = iDegree; }

void KORCrvOneArcProjectionMk2::SetFittingDimension(const long& iDimension) { _dimension = iDimension; }

KORCrvFittingToNupbsArc* KORCrvOneArcProjectionMk2::FitPiece(KORPCurve* iPiece, const KORCrvLimits& iLimits)
{
  return CreateCrvFittingToNupbsArc(_factory, iPiece, &iLimits, _dimension, _tolerance, _maxDegree, BASIC);
}

void KORCrvOneArcProjectionMk2::Run()
{
  // A new run's results replace those of the last one that nobody took.
  RemoveUntakenResults();
  _resultDimension = _dimension;
  for (KORPCurve* piece : _projected)
  {
    KORCrvLimits limits;
    piece->GetLimits(limits);
    std::unique_ptr<KORCrvFittingToNupbsArc, OneArcFittingRemover> fitting(FitPiece(piece, limits));
    // A piece that no degree fits keeps a null result; the others are still fitted.
    KORCurve* result = _dimension == 2 ? static_cast<KORCurve*>(fitting->GetPCurveResult()) : fitting->GetCurveResult();
    _results.push_back(result);
    _deviations.push_back(result ? fitting->GetFittingDeviation() : 0.0);
    _taken.push_back(0);
  }
}

KORCurve* KORCrvOneArcProjectionMk2::TakeResult(long iIndex, long iDimension)
{
  if (iIndex < 1 || iIndex > static_cast<long>(_results.size()) || _resultDimension != iDimension)
    return nullptr;
  KORCurve* result = _results[static_cast<size_t>(iIndex - 1)];
  if (result)
    _taken[static_cast<size_t>(iIndex - 1)] = 1;
  return result;
}

KORPCurve* KORCrvOneArcProjectionMk2::GetPCurveResult(const long& iIndex)
{
  return static_cast<KORPCurve*>(TakeResult(iIndex, 2));
}

KORCurve* KORCrvOneArcProjectionMk2::GetCurveResult(const long& iIndex) { return TakeResult(iIndex, 3); }

long KORCrvOneArcProjectionMk2::GetNumberOfResults() { return static_cast<long>(_projected.size()); }

double KORCrvOneArcProjectionMk2::GetFittingDeviation(const long& iIndex)
{
  if (iIndex < 1 || iIndex > static_cast<long>(_deviations.size()))
    return 0.0;
  return _deviations[static_cast<size_t>(iIndex - 1)];
}

// ---------------------------------------------------------------------------------------------- creation

KORCrvOneArcProjection* CreateCrvOneArcProjection(KORGeoFactory* iFactory, const KORCurve* iCurve,
                                                  const KORCrvLimits* iCurveLimits, const KORSurface* iSurface,
                                                  const KORSurLimits* iSurfaceLimits, const double& iTolerance,
                                                  const long& iMaxDegree, const KORMathDirection* iDirection,
                                                  KORSkillValue iMode)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kOneArcProjectionName, "KORGeoFactory");
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kOneArcProjectionName, "KORCurve");
  if (!iCurveLimits)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kOneArcProjectionName, "KORCrvLimits");
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kOneArcProjectionName, "KORSurface");
  if (!std::isfinite(iTolerance) || iTolerance < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  if (iMaxDegree < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "MaxDegree");
  return KORFrFRunAtCreation(KORPowerNew<KORCrvOneArcProjectionMk2>(kOneArcProjectionName, iFactory, iCurve,
                                                                    *iCurveLimits, iSurface, iSurfaceLimits,
                                                                    iTolerance, iMaxDegree, iDirection),
                             iMode);
}

void Remove(KORCrvOneArcProjection*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
