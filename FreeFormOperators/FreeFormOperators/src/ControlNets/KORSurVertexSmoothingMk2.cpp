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

void KORSurVertexSmoothingMk2::SmoothRows(const KORKnotVector* iKnotsU)
{
  if (_line.GetNumberOfPoints() != _nU)
    _line = KORMathSetOfPoints(_nU);
  for (long j = _vStart + 1; j <= _nV - _vEnd; ++j)
  {
    for (long i = 1; i <= _nU; ++i)
      _line.SetPoint(_initialNet.GetPoint(i - 1, j - 1), i - 1);
    for (long i = 2; i < _nU; ++i)
      _flags[static_cast<size_t>(i - 2)] = Coefficient(i, j);
    ComputeVertexSmoothing(_line, iKnotsU, _smoothing, _flags.data(), 3);
    for (long i = 1; i <= _nU; ++i)
      _result.SetPoint(_line.GetPoint(i - 1), i - 1, j - 1);
  }
}

void KORSurVertexSmoothingMk2::SmoothColumns(const KORKnotVector* iKnotsV)
{
  if (_line.GetNumberOfPoints() != _nV)
    _line = KORMathSetOfPoints(_nV);
  for (long i = _uStart + 1; i <= _nU - _uEnd; ++i)
  {
    for (long j = 1; j <= _nV; ++j)
      _line.SetPoint(_initialNet.GetPoint(i - 1, j - 1), j - 1);
    for (long j = 2; j < _nV; ++j)
      _flags[static_cast<size_t>(j - 2)] = Coefficient(i, j);
    ComputeVertexSmoothing(_line, iKnotsV, _smoothing, _flags.data(), 3);
    for (long j = 1; j <= _nV; ++j)
    {
      const KORMathPoint& smoothed = _line.GetPoint(j - 1);
      if (_nU > 2)
        _result.SetPoint(0.5 * (_result.GetPoint(i - 1, j - 1) + smoothed), i - 1, j - 1);
      else
        _result.SetPoint(smoothed, i - 1, j - 1);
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
    SmoothRows(knotsU);
  if (_nV > 2)
    SmoothColumns(knotsV);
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
