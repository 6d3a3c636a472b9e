#include "KORFrFOffsetSurMk2.h"

#include "KORCone.h"
#include "KORCylinder.h"
#include "KORFitToPtsAndDeriv.h"
#include "KORFrFOpeInputError.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPlane.h"
#include "KORRuledSurface.h"
#include "KORSurLimits.h"
#include "KORTabulatedCylinder.h"
#include "Support/KORFrFRunAtCreation.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
constexpr const char* kFrFOffsetName = "KORFrFOffsetSur";
constexpr long kFrFOffsetDegreeCap = 15;

struct FrFOffsetFitRemover
{
  void operator()(KORFitToPtsAndDeriv* iFit) const { Remove(iFit); }
};

void FrFOffsetCheckValues(const double iOffsets[4])
{
  if (!iOffsets)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kFrFOffsetName, "double[4]");
  for (int k = 0; k < 4; ++k)
    if (!std::isfinite(iOffsets[k]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Offset");
}

long FrFOffsetClampDegree(long iDegree) { return std::clamp(iDegree, 1L, kFrFOffsetDegreeCap); }
} // namespace

KORFrFOffsetSurMk2::KORFrFOffsetSurMk2(KORGeoFactory* iFactory, const KORSurface* iSurface, const double iOffsets[4],
                                       double iTolerance, long iKeepKnots)
  : _factory(iFactory), _surface(iSurface), _lock(iSurface), _tolerance(iTolerance), _keepKnots(iKeepKnots)
{
  KORSurLimits limits;
  _surface->GetLimits(limits);
  limits.GetExtremities(_limits[0], _limits[1], _limits[2], _limits[3]);
  SetOffsetValues(iOffsets);
  _surface->GetGlobalEquation(_equations[0], _equations[1], _equations[2]);
  _normal.SetEquations(_equations[0], _equations[1], _equations[2]);
  _normal.SetDomainCenter(0.5 * (_limits[0] + _limits[2]), 0.5 * (_limits[1] + _limits[3]));
}

KORFrFOffsetSurMk2::~KORFrFOffsetSurMk2() = default;

KORNurbsSurface* KORFrFOffsetSurMk2::GetOffsetSurface() { return _offsetSurface; }

double KORFrFOffsetSurMk2::GetOffsetDeviation() { return _maxDeviation; }

void KORFrFOffsetSurMk2::SetOffsetTolerance(double iTolerance)
{
  if (!std::isfinite(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  _tolerance = iTolerance;
}

void KORFrFOffsetSurMk2::SetMaxDegrees(long iDegreeU, long iDegreeV)
{
  if (iDegreeU == _maxDegreeU && iDegreeV == _maxDegreeV)
    return;
  _maxDegreeU = FrFOffsetClampDegree(iDegreeU);
  _maxDegreeV = FrFOffsetClampDegree(iDegreeV);
  // The sample density follows the maximum degrees.
  _samplesReady = false;
}

void KORFrFOffsetSurMk2::SetOffsetValues(const double iOffsets[4])
{
  FrFOffsetCheckValues(iOffsets);
  const double a = 1.0 / (_limits[2] - _limits[0]), b = 1.0 / (_limits[3] - _limits[1]);
  const double o00 = iOffsets[0], o10 = iOffsets[1], o01 = iOffsets[2], o11 = iOffsets[3];
  _law.cuv = a * b * (o11 + o00 - o10 - o01);
  _law.cv = b * (o01 - o00) - _law.cuv * _limits[0];
  _law.cu = a * (o10 - o00) - _law.cuv * _limits[1];
  _law.c0 = o00 - ((_law.cuv * _limits[0] + _law.cv) * _limits[1] + _law.cu * _limits[0]);
}

// ------------------------------------------------------------------------------------------- sampling

void KORFrFOffsetSurMk2::InitialDegrees()
{
  const KORKnotVector* vectorU = _surface->GetKnotVectorU();
  const KORKnotVector* vectorV = _surface->GetKnotVectorV();
  _initialDegreeU = vectorU ? vectorU->GetDegree() : 5;
  _initialDegreeV = vectorV ? vectorV->GetDegree() : 5;
  if (vectorU && !vectorV &&
      (dynamic_cast<const KORRuledSurface*>(_surface) || dynamic_cast<const KORGenericRuledSurface*>(_surface) ||
       dynamic_cast<const KORTabulatedCylinder*>(_surface)))
    _initialDegreeV = 1;
  if (vectorU || vectorV)
    return;
  if (dynamic_cast<const KORPlane*>(_surface))
    _initialDegreeU = _initialDegreeV = 1;
  else if (dynamic_cast<const KORCylinder*>(_surface) || dynamic_cast<const KORCone*>(_surface))
    _initialDegreeV = 1;
}

void KORFrFOffsetSurMk2::SampleParams(const KORKnotVector& iKnots, long iMaxDegree, std::vector<double>& oParams)
{
  const long knots = iKnots.GetNumberOfKnots(), poles = iKnots.GetNumberOfControlPoints();
  const long steps = std::max(2L, ((iMaxDegree + 1) * (knots - 1) + 8) / std::max(1L, poles - 1));
  oParams.clear();
  oParams.reserve(static_cast<size_t>(steps * (poles - 1) + 1));
  double previous = iKnots.ParameterAssociatedToVertexRank(1);
  oParams.push_back(previous);
  for (long rank = 2; rank <= poles; ++rank)
  {
    const double next = iKnots.ParameterAssociatedToVertexRank(rank);
    for (long s = 1; s <= steps; ++s)
      oParams.push_back(previous + (next - previous) * static_cast<double>(s) / static_cast<double>(steps));
    previous = next;
  }
}

void KORFrFOffsetSurMk2::Sample()
{
  InitialDegrees();
  const KORKnotVector* vectors[2] = {_surface->GetKnotVectorU(), _surface->GetKnotVectorV()};
  const long degrees[2] = {_initialDegreeU, _initialDegreeV};
  std::unique_ptr<KORKnotVector>* results[2] = {&_knotsU, &_knotsV};
  for (int dir = 0; dir < 2; ++dir)
  {
    if (vectors[dir] && _keepKnots)
      results[dir]->reset(new KORKnotVector(*vectors[dir]));
    else
      results[dir]->reset(new KORKnotVector(degrees[dir], 0L, 1L, _limits[dir], _limits[dir + 2] - _limits[dir]));
  }
  SampleParams(*_knotsU, _maxDegreeU, _paramsU);
  SampleParams(*_knotsV, _maxDegreeV, _paramsV);

  const size_t nU = _paramsU.size(), nV = _paramsV.size();
  _base.assign(nU * nV, BaseSample());
  long defined = 0;
  for (size_t i = 0; i < nU; ++i)
    for (size_t j = 0; j < nV; ++j)
    {
      const double u = _paramsU[i], v = _paramsV[j];
      BaseSample& sample = _base[i * nV + j];
      sample.point = KORMathPoint(_equations[0]->Eval(u, v), _equations[1]->Eval(u, v), _equations[2]->Eval(u, v));
      sample.su = KORMathVector(_equations[0]->EvalFirstDerivX(u, v), _equations[1]->EvalFirstDerivX(u, v),
                                _equations[2]->EvalFirstDerivX(u, v));
      sample.sv = KORMathVector(_equations[0]->EvalFirstDerivY(u, v), _equations[1]->EvalFirstDerivY(u, v),
                                _equations[2]->EvalFirstDerivY(u, v));
      // Where the normal is undefined its data are zero vectors.
      if (_normal.EvalNormalAndDeriv(u, v, sample.n, sample.nu, sample.nv))
        ++defined;
    }
  // A surface without a normal anywhere has no offset.
  if (defined == 0)
    KORFrFRaise(0x20010, __FILE__, __LINE__);
  _samplesReady = true;
}

void KORFrFOffsetSurMk2::OffsetSamples()
{
  const size_t nU = _paramsU.size(), nV = _paramsV.size();
  _points.resize(nU * nV);
  _derivU.resize(nU * nV);
  _derivV.resize(nU * nV);
  for (size_t i = 0; i < nU; ++i)
    for (size_t j = 0; j < nV; ++j)
    {
      const double u = _paramsU[i], v = _paramsV[j];
      const BaseSample& sample = _base[i * nV + j];
      const double d = _law.c0 + _law.cu * u + _law.cv * v + _law.cuv * u * v;
      const double du = _law.cu + _law.cuv * v, dv = _law.cv + _law.cuv * u;
      _points[i * nV + j] = sample.point + d * sample.n;
      _derivU[i * nV + j] = sample.su + d * sample.nu + du * sample.n;
      _derivV[i * nV + j] = sample.sv + d * sample.nv + dv * sample.n;
    }
}

// ------------------------------------------------------------------------------------------------ fit

void KORFrFOffsetSurMk2::Run()
{
  if (!_samplesReady)
    Sample();
  // The law may have changed since the samples were taken.
  OffsetSamples();
  Fit();
}

void KORFrFOffsetSurMk2::Fit()
{
  _offsetSurface = nullptr;
  _maxDeviation = _tolerance + 1.0;
  long degreeU = std::min(_initialDegreeU, _maxDegreeU), degreeV = std::min(_initialDegreeV, _maxDegreeV);
  _knotsU->SetDegree(degreeU);
  _knotsV->SetDegree(degreeV);

  const long polesU = _knotsU->GetNumberOfControlPoints(), polesV = _knotsV->GetNumberOfControlPoints();
  KORMathGridOfPoints placeholder(polesU, polesV);
  for (long i = 0; i < polesU; ++i)
    for (long j = 0; j < polesV; ++j)
      placeholder.SetPoint(KORMathPoint(static_cast<double>(i), static_cast<double>(j), 0.0), i, j);
  KORNurbsSurface* surface =
    _factory->CreateNurbsSurface(*_knotsU, *_knotsV, 0, placeholder, nullptr, KORParameterizationAsGiven);
  try
  {
    std::unique_ptr<KORFitToPtsAndDeriv, FrFOffsetFitRemover> fit(CreateKORFitToPtsAndDeriv(
      _points.data(), _derivU.data(), _derivV.data(), 1.0, 1.0, _knotsU.get(), _knotsV.get(),
      static_cast<long>(_paramsU.size()), static_cast<long>(_paramsV.size()), _paramsU.data(), _paramsV.data(), surface));
    fit->SetOptimizingWillBeDone(1);
    while (degreeU <= _maxDegreeU && degreeV <= _maxDegreeV)
    {
      fit->Run();
      // The surface holds the degrees of the pass that met the tolerance.
      if (!fit->PointToleranceIsExceeded(_tolerance))
        break;
      if (degreeU == _maxDegreeU && degreeV == _maxDegreeV)
        break;
      if (degreeU < _maxDegreeU)
        _knotsU->SetDegree(++degreeU);
      if (degreeV < _maxDegreeV)
        _knotsV->SetDegree(++degreeV);
      fit->SetOtherKnotVectors(_knotsU.get(), _knotsV.get());
    }
    fit->GetPointErrors(_maxDeviation, nullptr, nullptr);
  }
  catch (...)
  {
    // A failed fit leaves no placeholder behind.
    _factory->Remove(surface, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  _offsetSurface = surface;
}

// --------------------------------------------------------------------------------------------- creation

namespace
{
KORFrFOffsetSur* FrFOffsetCreate(KORGeoFactory* iFactory, const KORSurface* iSurface, const double iOffsets[4],
                                 double iTolerance, long iKeepKnots, KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kFrFOffsetName, "KORGeoFactory");
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kFrFOffsetName, "KORSurface");
  FrFOffsetCheckValues(iOffsets);
  if (!std::isfinite(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
  double uLow = 0.0, vLow = 0.0, uHigh = 0.0, vHigh = 0.0;
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  limits.GetExtremities(uLow, vLow, uHigh, vHigh);
  // The law divides by the lengths of the domain.
  if (!(uHigh > uLow) || !(vHigh > vLow) || !std::isfinite(uHigh - uLow) || !std::isfinite(vHigh - vLow))
    KORFrFRaise(0x20010, __FILE__, __LINE__);
  KORFrFOffsetSur* created = nullptr;
  try
  {
    created = new KORFrFOffsetSurMk2(iFactory, iSurface, iOffsets, iTolerance, iKeepKnots);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kFrFOffsetName);
  }
  return KORFrFRunAtCreation(created, iSkill);
}
} // namespace

KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, double iOffset,
                                    double iTolerance, KORSkillValue iSkill)
{
  const double offsets[4] = {iOffset, iOffset, iOffset, iOffset};
  return FrFOffsetCreate(iFactory, iSurface, offsets, iTolerance, 0, iSkill);
}

KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, const double iOffsets[4],
                                    double iTolerance, KORSkillValue iSkill)
{
  return FrFOffsetCreate(iFactory, iSurface, iOffsets, iTolerance, 0, iSkill);
}

KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, double iOffset,
                                    double iTolerance, long iKeepKnots, KORSkillValue iSkill)
{
  const double offsets[4] = {iOffset, iOffset, iOffset, iOffset};
  return FrFOffsetCreate(iFactory, iSurface, offsets, iTolerance, iKeepKnots, iSkill);
}

KORFrFOffsetSur* CreateFrFOffsetSur(KORGeoFactory* iFactory, const KORSurface* iSurface, const double iOffsets[4],
                                    double iTolerance, long iKeepKnots, KORSkillValue iSkill)
{
  return FrFOffsetCreate(iFactory, iSurface, iOffsets, iTolerance, iKeepKnots, iSkill);
}

void Remove(KORFrFOffsetSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
