#include "KORSurVertexSmoothingMk2.h"

#include "KORCloneManager.h"
#include "KORFrFDistanceMaxSurSur.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFUtiMonopar.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORMathMxNFullMatrix.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>

namespace
{
void NetSmoothCheckValue(double iValue)
{
  if (!std::isfinite(iValue))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothValue");
}

bool NetSmoothIsFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

long NetSmoothClampCode(long iCode) { return std::clamp(iCode, 0L, 1L); }

// A copy of the surface in the factory; null when the factory gives back the surface itself.
KORSurface* NetSmoothReferenceCopy(KORGeoFactory* iFactory, KORNurbsSurface* iSurface)
{
  KORCloneManager manager(iFactory, KORCloneManager::KORCloneShareInvariant);
  manager.Add(iSurface, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORSurface*>(manager.ReadImage(iSurface));
  return image == iSurface ? nullptr : image;
}
} // namespace

KORSurVertexSmoothingMk2::KORSurVertexSmoothingMk2(KORNurbsSurface* iSurface, double iSmoothValue, long iVStart,
                                                   long iVEnd, long iUStart, long iUEnd,
                                                   KORMathMxNFullMatrix* iWeights)
    : _surface(iSurface), _weights(iWeights)
{
  if (!_surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORVertexSmoothing", "KORNurbsSurface");
  NetSmoothCheckValue(iSmoothValue);
  if (iSmoothValue < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothValue");
  _nU = _surface->GetKnotVectorU()->GetNumberOfControlPoints();
  _nV = _surface->GetKnotVectorV()->GetNumberOfControlPoints();
  if (_weights && (_weights->GetNumberOfRows() != _nU || _weights->GetNumberOfColumns() != _nV))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Weights");
  _smoothing = iSmoothValue;
  _vStart = NetSmoothClampCode(iVStart);
  _vEnd = NetSmoothClampCode(iVEnd);
  _uStart = NetSmoothClampCode(iUStart);
  _uEnd = NetSmoothClampCode(iUEnd);
  _initialNet = KORMathGridOfPoints(_nU, _nV);
  KORMathPoint pole;
  for (long i = 0; i < _nU; ++i)
    for (long j = 0; j < _nV; ++j)
    {
      _surface->GetOneControlPoint(i + 1, j + 1, pole);
      _initialNet.SetPoint(pole, i, j);
    }
  _result = KORMathGridOfPoints(_nU, _nV);
  _flags.assign(static_cast<size_t>(std::max(_nU, _nV)), 1.0);
  KORGeoFactory* container = _surface->GetContainer();
  _implicitFactory = container ? container->GetImplicitGeoFactory() : nullptr;
  if (_implicitFactory)
    _reference = NetSmoothReferenceCopy(_implicitFactory, _surface);
}

KORSurVertexSmoothingMk2::~KORSurVertexSmoothingMk2()
{
  if (_implicitFactory && _reference)
    _implicitFactory->Remove(_reference, KORITOVContainer::KORRemoveObjectOnly);
}

void KORSurVertexSmoothingMk2::SetSmoothValue(double iValue)
{
  NetSmoothCheckValue(iValue);
  if (iValue >= 0.0)
    _smoothing = iValue;
}

void KORSurVertexSmoothingMk2::SetContinuityOnBorder(long iVStart, long iVEnd, long iUStart, long iUEnd)
{
  const auto take = [](long iCode, long& ioCode) {
    if (iCode == 0 || iCode == 1)
      ioCode = iCode;
  };
  take(iVStart, _vStart);
  take(iVEnd, _vEnd);
  take(iUStart, _uStart);
  take(iUEnd, _uEnd);
}

double KORSurVertexSmoothingMk2::Coefficient(long i, long j) const
{
  return _weights ? _weights->GetCoef(i - 1, j - 1) : 1.0;
}

void KORSurVertexSmoothingMk2::SmoothLines(bool iAlongU, const KORKnotVector* iKnots)
{
  const long count = iAlongU ? _nU : _nV;
  const long first = iAlongU ? _vStart + 1 : _uStart + 1;
  const long last = iAlongU ? _nV - _vEnd : _nU - _uEnd;
  // The V pass meets the U pass halfway when that ran.
  const bool average = !iAlongU && _nU > 2;
  if (_line.GetNumberOfPoints() != count)
    _line = KORMathSetOfPoints(count);
  for (long line = first; line <= last; ++line)
  {
    // Point k (from 1) of the line, as (U index, V index) from 0.
    const auto row = [&](long k) { return iAlongU ? k - 1 : line - 1; };
    const auto column = [&](long k) { return iAlongU ? line - 1 : k - 1; };
    for (long k = 1; k <= count; ++k)
      _line.SetPoint(_initialNet.GetPoint(row(k), column(k)), k - 1);
    for (long k = 2; k < count; ++k)
      _flags[static_cast<size_t>(k - 2)] = Coefficient(row(k) + 1, column(k) + 1);
    ComputeVertexSmoothing(_line, iKnots, _smoothing, _flags.data(), 3);
    for (long k = 1; k <= count; ++k)
    {
      const KORMathPoint& smoothed = _line.GetPoint(k - 1);
      _result.SetPoint(average ? 0.5 * (_result.GetPoint(row(k), column(k)) + smoothed) : smoothed, row(k),
                       column(k));
    }
  }
}

void KORSurVertexSmoothingMk2::Run()
{
  if (_nU == 2 && _nV == 2)
    return;
  const KORKnotVector* knotsU = _surface->GetKnotVectorU();
  const KORKnotVector* knotsV = _surface->GetKnotVectorV();
  if (knotsU->GetNumberOfControlPoints() != _nU || knotsV->GetNumberOfControlPoints() != _nV)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfControlPoints");
  // Points that neither pass writes keep their initial place.
  _result = _initialNet;
  if (_nU > 2)
    SmoothLines(true, knotsU);
  if (_nV > 2)
    SmoothLines(false, knotsV);
  for (long i = 0; i < _nU; ++i)
    for (long j = 0; j < _nV; ++j)
      if (!NetSmoothIsFinite(_result.GetPoint(i, j)))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothValue");
  // Setting pole by pole keeps the knot vectors and the weights as they are.
  for (long i = 0; i < _nU; ++i)
    for (long j = 0; j < _nV; ++j)
      _surface->SetOneControlPoint(i + 1, j + 1, _result.GetPoint(i, j));
}

double KORSurVertexSmoothingMk2::GetMaxDeviation()
{
  if (!_implicitFactory || !_reference)
    return 0.0;
  KORSurLimits limits;
  _surface->GetLimits(limits);
  const KORFrFDistanceMaxSurSur distance(_implicitFactory, _reference, _surface, limits, limits, BASIC);
  return distance.GetMaxDistance();
}

KORSurVertexSmoothing* CreateSurVertexSmoothing(KORNurbsSurface* iSurface, double iSmoothValue, long iVStart,
                                                long iVEnd, long iUStart, long iUEnd, KORMathMxNFullMatrix* iWeights,
                                                KORSkillValue iSkill)
{
  return KORFrFRunAtCreation<KORSurVertexSmoothing>(
      new KORSurVertexSmoothingMk2(iSurface, iSmoothValue, iVStart, iVEnd, iUStart, iUEnd, iWeights), iSkill);
}

void Remove(KORSurVertexSmoothing*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
