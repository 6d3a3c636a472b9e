#include "KORRuledSurfaceTOV.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORDraftRulingFunction.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPointsToCubic.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORRuledSurface.h"
#include "KORRuledSurfaceServices.h"
#include "KORSplineCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceGrid.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORRuledSurface.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

// The ruled surface: setting, limits, parameters, equations and evaluation. Profiles, copies and
// the record are in KORRuledSurfaceTOVStr.cpp.

KORImplementTOVClass(KORRuledSurfaceTOV, KORSurfaceTOV)
KORImplementTIE(KORRuledSurface, KORRuledSurfaceTOV)
KORRegisterTOVType(KORRuledSurfaceTOV)

KORRuledSurfaceTOV::KORRuledSurfaceTOV() : _reference(this)
{
  BindInterfaceInPlace<TIEKORRuledSurface<KORRuledSurfaceTOV>>(this);
}

KORRuledSurfaceTOV::~KORRuledSurfaceTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

namespace
{
[[noreturn]] void RuledRaiseCreationFailed() { KORGeoThrowInternalError(0x20002, "KORRuledSurface"); }

// The most samples a profile may hold: its count is stored in a short.
constexpr long RuledMaxSamples = 2000;

// The one-sided derivative of the ruling function at an end of [iLow, iHigh].
void RuledEndTangent(const KORDraftRulingFunction& iFunction, double iAt, double iStep, double oTangent[6])
{
  double f0[6];
  double f1[6];
  double f2[6];
  iFunction.Eval(iAt, f0);
  iFunction.Eval(iAt + iStep, f1);
  iFunction.Eval(iAt + 2.0 * iStep, f2);
  for (int c = 0; c < 6; ++c)
    oTangent[c] = (-3.0 * f0[c] + 4.0 * f1[c] - f2[c]) / (2.0 * iStep);
}
} // namespace

void KORRuledSurfaceTOV::Install(KORRuledSurfaceTOVData&& iData, short iMode)
{
  KORRuledSurfaceServices::RequireRecord({&iData.points, &iData.tangents},
                                         {iData.startU, iData.endU, iData.startV, iData.endV}, iData.v1, iData.v2);
  _data = std::move(iData);
  if (iMode)
    IsModified();
}

void KORRuledSurfaceTOV::Set(const KORCurve* iCurve, const KORMathDirection& iDirection, const double& iAngle,
                             const double& iStart, const double& iEnd, const KORCrvLimits* iLimits,
                             const KORListPtrKORCrvParam* iParams, short iMode)
{
  if (!(iStart < iEnd) || !iCurve)
    RuledRaiseCreationFailed();
  KORRuledSurfaceTOVData data;
  data.startV = iStart;
  data.endV = iEnd;
  data.v1 = iStart / 2.0;
  data.v2 = iEnd / 2.0;

  KORCrvLimits maxLimits;
  iCurve->GetMaxLimits(maxLimits);
  double maxLow = 0.0;
  double maxHigh = 0.0;
  maxLimits.GetExtremities(maxLow, maxHigh);
  double low = maxLow;
  double high = maxHigh;
  if (iLimits)
  {
    KORCrvParam lowParam;
    KORCrvParam highParam;
    iLimits->GetExtremities(lowParam, highParam);
    data.startU = low = lowParam.GetParam();
    data.endU = high = highParam.GetParam();
    KORTOVOutput& out = KORTOVOutput::_std_out;
    out << "_Data.StartU = " << data.startU << "\n";
    out << lowParam << "\n";
    out << "_Data.EndU = " << data.endU << "\n";
    out << highParam << "\n";
  }
  else
  {
    KORCrvParam start;
    KORCrvParam end;
    iCurve->GetStartLimit(start);
    iCurve->GetEndLimit(end);
    data.startU = start.GetParam();
    data.endU = end.GetParam();
  }
  const bool closed = iCurve->IsClosed() && std::fabs(data.startU - maxLow) < KOREpsg &&
                      std::fabs(data.endU - maxHigh) < KOREpsg;
  if (!(low < high))
    RuledRaiseCreationFailed();

  std::vector<double> stops;
  if (iParams)
    for (int rank = 1; rank <= iParams->Size(); ++rank)
      if (const KORCrvParam* param = (*iParams)[rank])
        stops.push_back(param->GetParam());

  const KORDraftRulingFunction function(iCurve, iDirection, iAngle, data.v1, data.v2);
  std::vector<double> knots;
  std::vector<double> samples;
  function.Sample(low, high, stops, GetResolution(), RuledMaxSamples, knots, samples);
  const long n = static_cast<long>(knots.size());
  KORMathSetOfPointsNDTwoTangents set(6, n);
  for (long i = 0; i < n; ++i)
    set.AddPoint(samples.data() + 6 * i);
  if (closed)
  {
    set.SetPoint(n - 1, set.GetPoint(0));
    set.SetPeriodic();
  }
  else
  {
    const double step = 1e-6 * (high - low);
    double tangent[6];
    RuledEndTangent(function, low, step, tangent);
    set.SetFirstTangent(tangent);
    RuledEndTangent(function, high, -step, tangent);
    set.SetLastTangent(tangent);
  }

  data.pointCount = static_cast<short>(n);
  data.points.assign(static_cast<std::size_t>(6 * n), 0.0);
  data.tangents.assign(static_cast<std::size_t>(6 * n), 0.0);
  for (long i = 0; i < n; ++i)
    for (long c = 0; c < 6; ++c)
      data.points[static_cast<std::size_t>(c * n + i)] = set.GetPoint(i)[c];
  if (set.ComputeTangents(knots.data(), data.tangents.data()) != 0)
    RuledRaiseCreationFailed();
  if (closed)
    for (long c = 0; c < 6; ++c)
      data.tangents[static_cast<std::size_t>(c * n + n - 1)] = data.tangents[static_cast<std::size_t>(c * n)];
  data.closed = closed ? 1 : 0;
  data.knots = KORKnotVector(data.closed, n, knots.data(), 2, 0);
  Install(std::move(data), iMode);
}

void KORRuledSurfaceTOV::Set(const KORCurve* iCurve1, const double& iV1, const double& iStartV,
                             const KORCurve* iCurve2, const double& iV2, const double& iEndV, short iMode)
{
  if (!(iV1 < iV2) || !iCurve1 || !iCurve2)
    RuledRaiseCreationFailed();
  const auto* spline1 = dynamic_cast<const KORSplineCurve*>(iCurve1);
  const auto* spline2 = dynamic_cast<const KORSplineCurve*>(iCurve2);
  if (!spline1 || !spline2)
    RuledRaiseCreationFailed();
  const long n = spline1->GetNumberOfPoints();
  const KORKnotVector* knots = iCurve1->GetKnotVector();
  // One point per knot, at least one arc: the arrays are indexed by the knots.
  if (n != spline2->GetNumberOfPoints() || n < 2 || n > std::numeric_limits<short>::max() || !knots ||
      knots->GetNumberOfKnots() != n)
    RuledRaiseCreationFailed();

  KORRuledSurfaceTOVData data;
  data.pointCount = static_cast<short>(n);
  data.startV = iStartV;
  data.endV = iEndV;
  data.v1 = iV1;
  data.v2 = iV2;
  KORCrvParam start;
  KORCrvParam end;
  iCurve1->GetStartLimit(start);
  iCurve1->GetEndLimit(end);
  data.startU = start.GetParam();
  data.endU = end.GetParam();
  data.knots = *knots;
  // The profiles' rows are numbered from the first knot.
  data.knots.SetIndexOffset(0);
  data.closed = knots->IsPeriodic();
  data.points.assign(static_cast<std::size_t>(6 * n), 0.0);
  data.tangents.assign(static_cast<std::size_t>(6 * n), 0.0);
  const KORSplineCurve* splines[2] = {spline1, spline2};
  for (long profile = 0; profile < 2; ++profile)
    for (long i = 0; i < n; ++i)
    {
      KORMathPoint point;
      KORMathVector tangent;
      splines[profile]->GetOnePoint(i + 1, point);
      splines[profile]->GetOneTangent(i + 1, tangent);
      const double p[3] = {point.GetX(), point.GetY(), point.GetZ()};
      const double t[3] = {tangent.GetX(), tangent.GetY(), tangent.GetZ()};
      for (long c = 0; c < 3; ++c)
      {
        const std::size_t index = static_cast<std::size_t>((3 * profile + c) * n + i);
        data.points[index] = p[c];
        data.tangents[index] = t[c];
      }
    }
  Install(std::move(data), iMode);
}

// --- Limits ------------------------------------------------------------------------------------

void KORRuledSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_data.startU, _data.startV, _data.endU, _data.endV);
  IsTrimmed();
}

void KORRuledSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  const long n = _data.knots.GetNumberOfKnots();
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double infinite = GetInfinite();
  oLimits.SetExtremities(KORParamData{0.0, 1}, KORParamData{-infinite, 1},
                         KORParamData{knots[n - 1] - knots[n - 2], n - 1}, KORParamData{infinite, 1}, &_reference);
}

void KORRuledSurfaceTOV::LimitParamU(double iGlobalU, double& oLocal, long& oArc) const
{
  const long n = _data.knots.GetNumberOfKnots();
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  if (_data.knots.IsPeriodic() && iGlobalU == knots[0])
  {
    oArc = 1;
    oLocal = 0.0;
    return;
  }
  if (_data.knots.IsPeriodic() && iGlobalU == knots[n - 1])
  {
    oArc = n - 1;
    oLocal = knots[n - 1] - knots[n - 2];
    return;
  }
  _data.knots.ConvertGlobalToLocalParameter(iGlobalU, oLocal, oArc);
}

void KORRuledSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  double local = 0.0;
  long arc = 0;
  LimitParamU(_data.startU, local, arc);
  oParam.SetParam(arc, local, 1, _data.startV, &_reference);
}

void KORRuledSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  double local = 0.0;
  long arc = 0;
  LimitParamU(_data.endU, local, arc);
  oParam.SetParam(arc, local, 1, _data.endV, &_reference);
}

void KORRuledSurfaceTOV::GetInternalMaxLimits(long iPatchU, long, KORSurLimits& oLimits) const
{
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const long n = _data.knots.GetNumberOfKnots();
  // The arc is not tested against the knots, but its length is read only inside them.
  const double length = iPatchU >= 1 && iPatchU <= n - 1 ? knots[iPatchU] - knots[iPatchU - 1] : 0.0;
  const double infinite = GetInfinite();
  oLimits.SetExtremities(KORParamData{0.0, iPatchU}, KORParamData{-infinite, 1}, KORParamData{length, iPatchU},
                         KORParamData{infinite, 1}, &_reference);
}

const KORKnotVector* KORRuledSurfaceTOV::GetKnotVectorU() const { return &_data.knots; }

const KORKnotVector* KORRuledSurfaceTOV::GetKnotVectorV() const { return nullptr; }

void KORRuledSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  oNbPatchesU = _data.pointCount - 1;
  oNbPatchesV = 1;
}

unsigned char KORRuledSurfaceTOV::IsClosedU() const { return _data.closed; }

unsigned char KORRuledSurfaceTOV::IsClosedV() const { return 0; }

const KORSurParamReference* KORRuledSurfaceTOV::GetParamReference() const { return &_reference; }

// --- Parameters --------------------------------------------------------------------------------

void KORRuledSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                     const long& iPatchV, KORSurParam& oParam) const
{
  oParam.SetParam(iPatchU, iLocalU, iPatchV, iLocalV, &_reference);
}

void KORRuledSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  double local = 0.0;
  long arc = 0;
  _data.knots.ConvertGlobalToLocalParameter(iGlobalU, local, arc);
  oParam.SetParam(arc, local, 1, iGlobalV, &_reference);
}

KORSurParam KORRuledSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                            const long& iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORRuledSurfaceTOV::CreateParam(...) . Remplacer "
                               "par void KORRuledSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

KORSurParam KORRuledSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORRuledSurfaceTOV::CreateParam(...) . Remplacer "
                               "par void KORRuledSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iGlobalU, iGlobalV, param);
  return param;
}

// --- Equations ---------------------------------------------------------------------------------

void KORRuledSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const
{
  oOffsetU = 0;
  oNbU = _data.pointCount - 1;
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 0;
}

double KORRuledSurfaceTOV::At(const std::vector<double>& iArray, long iCoordinate, long iIndex) const
{
  return iArray[static_cast<std::size_t>(iCoordinate * _data.pointCount + iIndex)];
}

void KORRuledSurfaceTOV::ArcCurves(long iArc, KORRuledArcCurves& oCurves) const
{
  // Outside the profiles there is no arc to build (the rows would be read out of the arrays).
  CheckArcNumberBetween(iArc, 1, _data.pointCount - 1);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double h = knots[iArc] - knots[iArc - 1];
  for (long c = 0; c < 6; ++c)
    oCurves.coordinates[c] = KORMathPointsToCubic(At(_data.points, c, iArc - 1), At(_data.tangents, c, iArc - 1),
                                                  At(_data.points, c, iArc), At(_data.tangents, c, iArc), h);
}

void KORRuledSurfaceTOV::CreateLocalEquation(long iPatchU, long, const KORMathFunctionXY*& oX,
                                             const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  KORRuledArcCurves curves;
  ArcCurves(iPatchU, curves);
  const KORMathPolynomX* c = curves.coordinates;
  oX = KORRuledSurfaceServices::RulingPolynom(c[0], c[3], _data.v1, _data.v2);
  oY = KORRuledSurfaceServices::RulingPolynom(c[1], c[4], _data.v1, _data.v2);
  oZ = KORRuledSurfaceServices::RulingPolynom(c[2], c[5], _data.v1, _data.v2);
}

KORMathCurve* KORRuledSurfaceTOV::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }

unsigned char KORRuledSurfaceTOV::HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }

// --- Evaluation --------------------------------------------------------------------------------

void KORRuledSurfaceTOV::Eval(const KORSurLimits& iLimits, long iMode, KORMathGridOfPoints* oPoints,
                              KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  long rows = 0;
  long columns = 0;
  CheckEvalPointsCount(iMode, oPoints, oFirst, oSecond, rows, columns);
  if (rows < 1 || columns < 1)
    return;
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  KORRuledArcCurves curves;
  long builtArc = 0;
  bool built = false;
  for (long i = 0; i < rows; ++i)
  {
    const double u = KORSurfaceGridValue(uLow, uHigh, rows, i);
    double local = 0.0;
    long arc = 0;
    _data.knots.ConvertGlobalToLocalParameter(u, local, arc);
    if (!built || arc != builtArc)
    {
      ArcCurves(arc, curves);
      builtArc = arc;
      built = true;
    }
    KORMathVector c1[4];
    KORMathVector c2[4];
    KORRuledSurfaceServices::CurvesAt(curves, local, c1, c2);
    for (long j = 0; j < columns; ++j)
    {
      const double v = KORSurfaceGridValue(vLow, vHigh, columns, j);
      KORRuledSurfaceValues values;
      KORRuledSurfaceServices::Combine(c1, c2, v, _data.v1, _data.v2, values);
      const long n = i + j * rows;
      if ((iMode & 1) && oPoints && i < oPoints->GetNumberOfRows() && j < oPoints->GetNumberOfColumns())
        oPoints->SetPoint(values.point, i, j);
      if ((iMode & 2) && oFirst)
      {
        KORSetGridVector(oFirst, 2 * n, values.du);
        KORSetGridVector(oFirst, 2 * n + 1, values.dv);
      }
      if ((iMode & 4) && oSecond)
      {
        KORSetGridVector(oSecond, 3 * n, values.duu);
        KORSetGridVector(oSecond, 3 * n + 1, values.duv);
        KORSetGridVector(oSecond, 3 * n + 2, values.dvv);
      }
    }
  }
}

KORSurfaceLimitWarnings* KORRuledSurfaceTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORRuledSurfaceTOV", "", {KORSurfaceLimitForm::End});
  return &warnings;
}
