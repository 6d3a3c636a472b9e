#include "KORMathNurbsBipar.h"

#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "NurbsForms/KORKnotVectorWithOffset.h"

KORMathNurbsBipar::KORMathNurbsBipar(const KORNurbsSurface* iSurface, const KORSurLimits* iLimits)
{
  if (!iSurface || !iSurface->GetKnotVectorU() || !iSurface->GetKnotVectorV())
    KORGeoThrowInternalError(0x20002, "KORMathNurbsBipar");
  _knotVectorU = std::make_unique<KORKnotVector>(*iSurface->GetKnotVectorU());
  _knotVectorV = std::make_unique<KORKnotVector>(*iSurface->GetKnotVectorV());
  _indexOffsetU = _knotVectorU->GetIndexOffset();
  _indexOffsetV = _knotVectorV->GetIndexOffset();
  _knotVectorU->SetIndexOffset(0);
  _knotVectorV->SetIndexOffset(0);
  _nbPolesU = _knotVectorU->GetNumberOfControlPoints();
  _nbPolesV = _knotVectorV->GetNumberOfControlPoints();
  _isRational = iSurface->IsRational() ? 1 : 0;
  _poles.resize(static_cast<size_t>(_nbPolesU) * static_cast<size_t>(_nbPolesV));
  if (_isRational)
    _weights.resize(_poles.size());
  for (long i = 1; i <= _nbPolesU; ++i)
    for (long j = 1; j <= _nbPolesV; ++j)
    {
      const size_t index = static_cast<size_t>(i - 1) * static_cast<size_t>(_nbPolesV) + static_cast<size_t>(j - 1);
      iSurface->GetOneControlPoint(i, j, _poles[index]);
      if (_isRational)
        _weights[index] = iSurface->GetOneWeight(i, j);
    }
  if (!iLimits)
    return;
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits->GetExtremities(uMin, vMin, uMax, vMax);
  const double domainU[2] = {uMin, uMax};
  const double domainV[2] = {vMin, vMax};
  ActiveSplit(domainU, domainV);
}

KORNurbsSurface* KORMathNurbsBipar::ConvertToNurbsSurface(KORGeoFactory* iFactory) const
{
  if (!iFactory || !_knotVectorU || !_knotVectorV)
    KORGeoThrowInternalError(0x20002, "KORMathNurbsBipar");
  KORMathGridOfPoints grid(_nbPolesU, _nbPolesV);
  for (long i = 0; i < _nbPolesU; ++i)
    for (long j = 0; j < _nbPolesV; ++j)
      grid.SetPoint(_poles[static_cast<size_t>(i) * static_cast<size_t>(_nbPolesV) + static_cast<size_t>(j)], i, j);
  KORNurbsSurface* surface =
    iFactory->CreateNurbsSurface(KORKnotVectorWithOffset(*_knotVectorU, _indexOffsetU),
                                 KORKnotVectorWithOffset(*_knotVectorV, _indexOffsetV), _isRational, grid, GetWeights(),
                                 KORParameterizationAsGiven);
  if (surface && (_isLimitedU == 1 || _isLimitedV == 1))
    Relimit(surface);
  return surface;
}

void KORMathNurbsBipar::SetGlobalNurbsSurface(KORNurbsSurface* ioSurface) const
{
  if (!ioSurface || !_knotVectorU || !_knotVectorV)
    KORGeoThrowInternalError(0x20002, "KORMathNurbsBipar");
  KORMathGridOfPoints grid(_nbPolesU, _nbPolesV);
  for (long i = 0; i < _nbPolesU; ++i)
    for (long j = 0; j < _nbPolesV; ++j)
      grid.SetPoint(_poles[static_cast<size_t>(i) * static_cast<size_t>(_nbPolesV) + static_cast<size_t>(j)], i, j);
  ioSurface->Set(KORKnotVectorWithOffset(*_knotVectorU, _indexOffsetU),
                 KORKnotVectorWithOffset(*_knotVectorV, _indexOffsetV), _isRational, grid, GetWeights());
  if (_isLimitedU == 1 || _isLimitedV == 1)
    Relimit(ioSurface);
}

void KORMathNurbsBipar::Relimit(KORNurbsSurface* ioSurface) const
{
  KORSurLimits limits;
  ioSurface->GetLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  if (_isLimitedU == 1)
  {
    uMin = _limitsU[0];
    uMax = _limitsU[1];
  }
  if (_isLimitedV == 1)
  {
    vMin = _limitsV[0];
    vMax = _limitsV[1];
  }
  limits.SetExtremities(uMin, vMin, uMax, vMax, ioSurface->GetParamReference());
  ioSurface->SetLimits(limits);
}
