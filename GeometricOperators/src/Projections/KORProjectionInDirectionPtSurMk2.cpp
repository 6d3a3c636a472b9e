#include "Projections/KORProjectionInDirectionPtSurMk2.h"

#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPoints.h"
#include "KORProjPtSurInDir.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <array>
#include <cmath>

KORProjectionInDirectionPtSurMk2::KORProjectionInDirectionPtSurMk2(KORGeoFactory* iFactory,
                                                                   const KORMathVector* iDirection,
                                                                   const KORMathSetOfPoints* iPoints,
                                                                   const KORSurface* iSurface,
                                                                   const KOROperatorMaker* iMaker)
  : KORProjectionInDirectionPtSur(iFactory), _direction(*iDirection), _points(iPoints), _surface(iSurface),
    _engine(std::make_unique<KORProjPtSurInDir>(iFactory, KORMathPoint(), const_cast<KORSurface*>(iSurface),
                                                &_direction, iMaker))
{
  ClearResults();
}

KORProjectionInDirectionPtSurMk2::~KORProjectionInDirectionPtSurMk2() = default;

void KORProjectionInDirectionPtSurMk2::ClearResults()
{
  const auto count = static_cast<size_t>(_points->GetNumberOfPoints());
  _counts.assign(count, 0);
  _offsets.assign(count, 0);
  _results.clear();
}

void KORProjectionInDirectionPtSurMk2::SetDirection(const KORMathVector* iDirection)
{
  _direction = KORMathDirection(*iDirection);
  _engine->SetDirection(&_direction);
  ClearResults();
}

void KORProjectionInDirectionPtSurMk2::SetSetOfPoints(const KORMathSetOfPoints* iPoints)
{
  _points = iPoints;
  ClearResults();
}

int KORProjectionInDirectionPtSurMk2::Run()
{
  // A run replaces what an earlier one found.
  ClearResults();
  const long count = _points->GetNumberOfPoints();
  std::vector<std::array<double, 3>> feet;
  for (long i = 0; i < count; ++i)
  {
    const KORMathPoint& point = _points->GetPoint(i);
    _engine->SetPoint(point);
    _engine->Run();
    if (_engine->GetNumberOfCurves() > 0)
      KORTOVOutput::_std_out << "Mauvais conditionnement : solutions de type PLine." << KORTOVOutput::endl
                             << "Pas de traitement pour l'instant en mode projections multiples."
                             << KORTOVOutput::endl;
    feet.clear();
    _engine->BeginningPoint();
    while (_engine->NextPoint())
    {
      KORSurParam param;
      _engine->GetSurParam(param);
      KORMathPoint foot;
      _surface->EvalPoint(param, foot);
      const double w = (foot - point) * _direction;
      // One point of the line found twice (seam twins, patch borders) counts once.
      const bool seen = std::any_of(feet.begin(), feet.end(),
                                    [w](const auto& iFoot) { return std::fabs(iFoot[2] - w) < KORSqrtEpsilon; });
      if (seen)
        continue;
      double u, v;
      param.GetParams(u, v);
      feet.push_back({u, v, w});
    }
    // The nearest along the line first.
    std::stable_sort(feet.begin(), feet.end(),
                     [](const auto& iA, const auto& iB) { return std::fabs(iA[2]) < std::fabs(iB[2]); });
    _offsets[static_cast<size_t>(i)] = static_cast<long>(_results.size() / 3);
    _counts[static_cast<size_t>(i)] = static_cast<long>(feet.size());
    for (const auto& foot : feet)
      _results.insert(_results.end(), foot.begin(), foot.end());
  }
  return 0;
}

void KORProjectionInDirectionPtSurMk2::CheckPoint(long iPoint, const char* iMethod) const
{
  if (iPoint < 0 || iPoint >= static_cast<long>(_counts.size()))
    KORGeoOpeThrowInputError(0x20003, "index", iMethod, "KORProjectionInDirectionPtSur");
}

long KORProjectionInDirectionPtSurMk2::GetNumberOfPoints(long iPoint) const
{
  CheckPoint(iPoint, "GetNumberOfPoints");
  return _counts[static_cast<size_t>(iPoint)];
}

void KORProjectionInDirectionPtSurMk2::GetPointOnLocalAxis(double* oUVW, long iPoint, long iSolution) const
{
  CheckPoint(iPoint, "GetPointOnLocalAxis");
  const auto index = static_cast<size_t>(iPoint);
  if (iSolution < 0 || iSolution >= _counts[index])
    KORGeoOpeThrowInputError(0x20003, "index", "GetPointOnLocalAxis", "KORProjectionInDirectionPtSur");
  const double* uvw = _results.data() + 3 * static_cast<size_t>(_offsets[index] + iSolution);
  std::copy(uvw, uvw + 3, oUVW);
}
