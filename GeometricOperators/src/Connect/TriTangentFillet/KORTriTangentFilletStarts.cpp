#include "KORTriTangentFillet.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORCreateDistance.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORDistanceMinPtCrv.h"
#include "Frame/KORTemporaryObject.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"
#include "KORTriTangentFilletEquation.h"
#include "KORTriTangentFilletInit.h"
#include "KORTriTangentFilletInitSystem.h"
#include "ReflectLines/KORLockScope.h"

#include <memory>

namespace
{
constexpr long kTriTangentMaxEdges = 10;

// Removes the operator of a pair on every exit.
struct KORTriTangentDistanceScope
{
  KORDistanceMinPtCrv* distance = nullptr;
  ~KORTriTangentDistanceScope() { Remove(distance); }
};

const KOREdgeCurve* KORTriTangentEdge(KORCurve* iCurve)
{
  return iCurve && iCurve->IsATypeOf(KORCurveTypeCode::EdgeCurve) ? dynamic_cast<const KOREdgeCurve*>(iCurve)
                                                                     : nullptr;
}

// The six iso-lines tried for starts: support index, relative start and end.
struct KORTriTangentIsoLine
{
  long support;
  double from[2];
  double to[2];
};
constexpr KORTriTangentIsoLine kTriTangentIsoLines[6] = {
  {0, {0.5, 0.0}, {0.5, 1.0}}, {0, {0.0, 0.5}, {1.0, 0.5}}, {1, {0.5, 0.0}, {0.5, 1.0}},
  {1, {0.0, 0.5}, {1.0, 0.5}}, {2, {0.5, 0.0}, {0.5, 1.0}}, {2, {0.0, 0.5}, {1.0, 0.5}}};
} // namespace

void KORTriTangentFillet::AddWithTangent(const double* iPoint, KORMathSetOfPointsNDWithVectors& ioStarts) const
{
  double tangent[7] = {};
  _equation->EvalTangent(iPoint, tangent);
  ioStarts.AddPointWithVector(iPoint, tangent);
}

KORMathSetOfPointsNDWithVectors KORTriTangentFillet::FindStartPoints()
{
  KORMathSetOfPointsNDWithVectors starts(7);
  if (_givenStarts && _givenStarts->GetNumberOfPoints() > 0 && _givenStarts->GetDimension() == 7)
  {
    starts = KORMathSetOfPointsNDWithVectors(7, _givenStarts->GetNumberOfPoints());
    for (long k = 0; k < _givenStarts->GetNumberOfPoints(); ++k)
      AddWithTangent(_givenStarts->GetPoint(k), starts);
    return starts;
  }
  if (StartsFromEdges(starts))
    return starts;
  StartsFromIsoLines(starts);
  return starts;
}

bool KORTriTangentFillet::StartsFromEdges(KORMathSetOfPointsNDWithVectors& oStarts)
{
  if (!_curves1 || !_curves2 || !_curves1[0] || !_curves2[0])
    return false;
  std::unique_ptr<KORTriTangentFilletInit> finder;
  for (long i = 0; i < kTriTangentMaxEdges && _curves1[i]; ++i)
  {
    const KOREdgeCurve* first = KORTriTangentEdge(_curves1[i]);
    if (!first)
      continue;
    const KORPCurve* curves[4] = {first->NextOnSupport(nullptr, _surfaces[0]),
                                  first->NextOnSupport(nullptr, _surfaces[1]), nullptr, nullptr};
    if (!curves[0] || !curves[1])
      continue;
    const KORCrvParam edgeParam = _params1 ? _params1[i] : KORCrvParam();
    KORCrvParam params[4];
    first->GetEquivalentPoint(edgeParam, first, curves[0], params[0], 1);
    first->GetEquivalentPoint(edgeParam, first, curves[1], params[1], 1);
    const KORMathPoint onFirst = KORPointAt(*first, edgeParam);
    for (long j = 0; j < kTriTangentMaxEdges && _curves2[j]; ++j)
    {
      const KOREdgeCurve* second = KORTriTangentEdge(_curves2[j]);
      if (!second)
        continue;
      curves[2] = second->NextOnSupport(nullptr, _surfaces[1]);
      curves[3] = second->NextOnSupport(nullptr, _surfaces[2]);
      if (!curves[2] || !curves[3])
        continue;
      KORTriTangentDistanceScope nearest;
      nearest.distance = CreateDistanceMin(_factory, onFirst, _curves2[j], ADVANCED);
      KORCrvLimits limits;
      _curves2[j]->GetLimits(limits);
      nearest.distance->SetLimits(limits);
      nearest.distance->Run();
      const KORCrvParam nearParam = nearest.distance->GetCrvParam();
      second->GetEquivalentPoint(nearParam, second, curves[2], params[2], 1);
      second->GetEquivalentPoint(nearParam, second, curves[3], params[3], 1);
      if (!finder)
        finder = std::make_unique<KORTriTangentFilletInit>(_factory, curves, params, _limits, _orientations);
      else
        finder->SetPCurveAndParam(curves, params);
      finder->Run();
      if (finder->GetDiagnostic() != 1)
      {
        KORTOVOutput::_std_out << "Attention : pas d'init trouvee pour le couple : " << i << "," << j << "."
                               << KORTOVOutput::endl;
        continue;
      }
      double start[7];
      finder->GetStartPoint(start);
      AddWithTangent(start, oStarts);
    }
  }
  return oStarts.GetNumberOfPoints() > 0;
}

void KORTriTangentFillet::StartsFromIsoLines(KORMathSetOfPointsNDWithVectors& oStarts)
{
  KORGeoFactory* implicitFactory = _factory->GetImplicitGeoFactory();
  if (!implicitFactory)
    implicitFactory = _factory;
  auto lineParam = [&](long iSupport, const double* iRatios) {
    return KORSurParam(iRatios[0], iRatios[1], _limits[iSupport]);
  };
  const KORTriTangentIsoLine& firstLine = kTriTangentIsoLines[0];
  KORPLine* line = implicitFactory->CreatePLine(lineParam(0, firstLine.from), lineParam(0, firstLine.to),
                                                _surfaces[0]);
  const KORTemporaryObject lineGuard{implicitFactory, line};
  std::unique_ptr<KORTriTangentFilletInitSystem> system;
  KORMathSetOfPointsND found(7);
  for (const KORTriTangentIsoLine& iso : kTriTangentIsoLines)
  {
    const long k = iso.support;
    // The system holds the line's lock while it has it: moved only when given back.
    if (system)
      system->SetPCurve(nullptr, KORCrvLimits(), k);
    line->Set(lineParam(k, iso.from), lineParam(k, iso.to), _surfaces[k]);
    KORCrvLimits lineLimits;
    line->GetLimits(lineLimits);
    if (!system)
      system = std::make_unique<KORTriTangentFilletInitSystem>(
        _surfaces[0], _limits[0], &_orientations[0], _surfaces[1], _limits[1], &_orientations[1], _surfaces[2],
        _limits[2], &_orientations[2], line, lineLimits, k);
    else
      system->SetPCurve(line, lineLimits, k);
    system->Run();
    system->Beginning();
    while (system->Next())
    {
      double six[6];
      system->GetInitPoint(six);
      double seven[7];
      system->GetSystem().ToEquationUnknowns(six, seven);
      found.AddPoint(seven);
    }
  }
  system.reset();
  for (long p = 0; p < found.GetNumberOfPoints(); ++p)
    AddWithTangent(found.GetPoint(p), oStarts);
}

KORBoolean KORTriTangentFillet::ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                                   KORCrvParam& ioParam)
{
  if (!iPCurve)
    return 0;
  const KORSurface* carrier = iPCurve->GetSurface();
  long k = 0;
  while (k < 3 && _surfaces[k] != carrier)
    ++k;
  if (k == 3)
    return 0;
  double x[6];
  long axis = 0;
  for (long s = 0; s < 3; ++s)
  {
    if (s == k)
    {
      x[axis++] = ioParam.GetParam();
      continue;
    }
    const KORSurParam middle(0.5, 0.5, _limits[s]);
    x[axis++] = middle.GetParamU();
    x[axis++] = middle.GetParamV();
  }
  x[5] = 1.0;
  KORTriTangentFilletInitSystem system(_surfaces[0], _limits[0], &_orientations[0], _surfaces[1], _limits[1],
                                       &_orientations[1], _surfaces[2], _limits[2], &_orientations[2], iPCurve,
                                       iLimits, k);
  if (!system.Reconverge(x))
    return 0;
  iPCurve->CreateParam(x[2 * k], ioParam);
  return 1;
}
