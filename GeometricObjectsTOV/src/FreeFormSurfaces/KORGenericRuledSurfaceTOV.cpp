#include "KORGenericRuledSurfaceTOV.h"

#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORPLine.h"
#include "KORRuledSurfaceServices.h"
#include "KORSplineCurve.h"
#include "KORSurEvalLocal.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Surfaces/KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORGenericRuledSurface.h"

#include <atomic>

// The generic ruled surface: setting, limits, parameters, equations and evaluation. Copies,
// extrapolation and the record are in KORGenericRuledSurfaceTOVStr.cpp.

KORImplementTOVClass(KORGenericRuledSurfaceTOV, KORSurfaceTOV)
KORImplementTIE(KORGenericRuledSurface, KORGenericRuledSurfaceTOV)
KORRegisterTOVType(KORGenericRuledSurfaceTOV)

KORGenericRuledSurfaceTOV::KORGenericRuledSurfaceTOV() : _reference(this)
{
  BindInterfaceInPlace<TIEKORGenericRuledSurface<KORGenericRuledSurfaceTOV>>(this);
}

KORGenericRuledSurfaceTOV::~KORGenericRuledSurfaceTOV() = default;

// --- Setting -----------------------------------------------------------------------------------

namespace
{
[[noreturn]] void GenericRuledRaiseSampleCount() { KORGeoThrowInputError(0x20008, "SetOfPointsND NumberOfPoints", 0.0); }

// A set of n samples whose coordinates iFirst.. iFirst + 2 and iSecond.. iSecond + 2 exist.
void GenericRuledCheckSet(const KORMathSetOfPointsND* iSet, long iCount, long iFirst, long iSecond)
{
  if (!iSet || iSet->GetNumberOfPoints() != iCount)
    GenericRuledRaiseSampleCount();
  const long dimension = iSet->GetDimension();
  if (iFirst < 0 || iSecond < 0 || iFirst + 3 > dimension || iSecond + 3 > dimension)
    GenericRuledRaiseSampleCount();
}

// Appends to a six-value array the row of sample iSample of a set.
void GenericRuledAppendRow(const KORMathSetOfPointsND& iSet, long iSample, long iFirst, long iSecond,
                           std::vector<double>& ioArray)
{
  const double* sample = iSet.GetPoint(iSample);
  ioArray.insert(ioArray.end(), sample + iFirst, sample + iFirst + 3);
  ioArray.insert(ioArray.end(), sample + iSecond, sample + iSecond + 3);
}
} // namespace

KORGenericRuledSurfaceTOVData KORGenericRuledSurfaceTOV::DataFromSamples(const KORMathSetOfPointsND* iParameters,
                                                                         const KORMathSetOfPointsND* iPoints,
                                                                         const KORMathSetOfPointsND* iFirstDerivs,
                                                                         const KORMathSetOfPointsND* iSecondDerivs,
                                                                         long iFirst, long iSecond)
{
  const long n = iParameters ? iParameters->GetNumberOfPoints() : 0;
  if (n < 2)
    GenericRuledRaiseSampleCount();
  GenericRuledCheckSet(iPoints, n, iFirst, iSecond);
  GenericRuledCheckSet(iFirstDerivs, n, iFirst, iSecond);
  GenericRuledCheckSet(iSecondDerivs, n, iFirst, iSecond);

  KORGenericRuledSurfaceTOVData data;
  std::vector<double> knots(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i)
    knots[static_cast<std::size_t>(i)] = iParameters->GetPoint(i)[0];
  data.knots = KORKnotVector(0, n, knots.data(), 2, 0);
  data.knots.SetDegree(5);
  data.sampleCount = n;
  data.startU = knots.front();
  data.endU = knots.back();
  // Reserved, not zero-filled: every value is written once.
  const std::size_t size = static_cast<std::size_t>(6 * n);
  data.points.reserve(size);
  data.firstDerivatives.reserve(size);
  data.secondDerivatives.reserve(size);
  double distance = 0.0;
  for (long i = 0; i < n; ++i)
  {
    GenericRuledAppendRow(*iPoints, i, iFirst, iSecond, data.points);
    GenericRuledAppendRow(*iFirstDerivs, i, iFirst, iSecond, data.firstDerivatives);
    GenericRuledAppendRow(*iSecondDerivs, i, iFirst, iSecond, data.secondDerivatives);
    const double* row = data.points.data() + 6 * i;
    distance += (KORMathPoint(row[3], row[4], row[5]) - KORMathPoint(row[0], row[1], row[2])).Norm();
  }
  data.startV = data.v1 = 0.0;
  data.endV = data.v2 = distance / static_cast<double>(n);
  return data;
}

void KORGenericRuledSurfaceTOV::RequireRecord(const KORGenericRuledSurfaceTOVData& iData)
{
  KORRuledSurfaceServices::RequireRecord({&iData.points, &iData.firstDerivatives, &iData.secondDerivatives},
                                         {iData.startU, iData.endU, iData.startV, iData.endV}, iData.v1, iData.v2);
}

void KORGenericRuledSurfaceTOV::Set(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                    const KORMathSetOfPointsND* iFirstDerivs,
                                    const KORMathSetOfPointsND* iSecondDerivs, long iFirst, long iSecond, short iMode)
{
  KORGenericRuledSurfaceTOVData data =
    DataFromSamples(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iFirst, iSecond);
  RequireRecord(data);
  _data = std::move(data);
  if (iMode)
    IsModified();
}

void KORGenericRuledSurfaceTOV::GetCreationData(KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oPoints,
                                                KORMathSetOfPointsND& oFirstDerivs,
                                                KORMathSetOfPointsND& oSecondDerivs) const
{
  oParameters = KORMathSetOfPointsND(1, _data.sampleCount);
  oPoints = KORMathSetOfPointsND(6, _data.sampleCount);
  oFirstDerivs = KORMathSetOfPointsND(6, _data.sampleCount);
  oSecondDerivs = KORMathSetOfPointsND(6, _data.sampleCount);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  for (long i = 0; i < _data.sampleCount; ++i)
  {
    oParameters.AddPoint(knots + i);
    oPoints.AddPoint(_data.points.data() + 6 * i);
    oFirstDerivs.AddPoint(_data.firstDerivatives.data() + 6 * i);
    oSecondDerivs.AddPoint(_data.secondDerivatives.data() + 6 * i);
  }
}

void KORGenericRuledSurfaceTOV::SetParametricSpace(double iStart, double iEnd)
{
  if (!(iStart + KOREpsg < iEnd))
    return;
  _data.v1 = _data.startV = iStart;
  _data.v2 = _data.endV = iEnd;
  IsModified();
}

void KORGenericRuledSurfaceTOV::GetParametricSpace(double& oStart, double& oEnd) const
{
  oStart = _data.v1;
  oEnd = _data.v2;
}

// --- Limits ------------------------------------------------------------------------------------

void KORGenericRuledSurfaceTOV::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_data.startU, _data.startV, _data.endU, _data.endV);
  IsTrimmed();
}

void KORGenericRuledSurfaceTOV::GetMaxLimits(KORSurLimits& oLimits) const
{
  const long n = _data.knots.GetNumberOfKnots();
  const long offset = _data.knots.GetIndexOffset();
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double infinite = GetInfinite();
  oLimits.SetExtremities(KORParamData{0.0, 1 - offset}, KORParamData{-infinite, 1},
                         KORParamData{knots[n - 1] - knots[n - 2], n - 1 - offset}, KORParamData{infinite, 1},
                         &_reference);
}

void KORGenericRuledSurfaceTOV::GetStartLimit(KORSurParam& oParam) const
{
  oParam = KORSurParam(_data.startU, _data.startV, &_reference);
}

void KORGenericRuledSurfaceTOV::GetEndLimit(KORSurParam& oParam) const
{
  oParam = KORSurParam(_data.endU, _data.endV, &_reference);
}

void KORGenericRuledSurfaceTOV::GetInternalMaxLimits(long iPatchU, long, KORSurLimits& oLimits) const
{
  double start = 0.0;
  double end = 0.0;
  _data.knots.GetInternalExtremities(iPatchU, start, end);
  const double infinite = GetInfinite();
  oLimits.SetExtremities(KORParamData{start, iPatchU}, KORParamData{-infinite, 1}, KORParamData{end, iPatchU},
                         KORParamData{infinite, 1}, &_reference);
}

const KORKnotVector* KORGenericRuledSurfaceTOV::GetKnotVectorU() const { return &_data.knots; }

const KORKnotVector* KORGenericRuledSurfaceTOV::GetKnotVectorV() const { return nullptr; }

void KORGenericRuledSurfaceTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  oNbPatchesU = _data.sampleCount - 1;
  oNbPatchesV = 1;
}

unsigned char KORGenericRuledSurfaceTOV::IsClosedU() const
{
  const long n = _data.sampleCount;
  if (n < 2)
    return 0;
  double square = 0.0;
  for (long c = 0; c < 6; ++c)
  {
    const double delta = _data.points[static_cast<std::size_t>(6 * (n - 1) + c)] - _data.points[static_cast<std::size_t>(c)];
    square += delta * delta;
  }
  return square < KOREpsg ? 1 : 0;
}

unsigned char KORGenericRuledSurfaceTOV::IsClosedV() const { return 0; }

const KORSurParamReference* KORGenericRuledSurfaceTOV::GetParamReference() const { return &_reference; }

// --- Parameters --------------------------------------------------------------------------------

void KORGenericRuledSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                            const long& iPatchV, KORSurParam& oParam) const
{
  oParam.SetParam(iPatchU, iLocalU, iPatchV, iLocalV, &_reference);
}

void KORGenericRuledSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  double local = 0.0;
  long arc = 0;
  _data.knots.ConvertGlobalToLocalParameter(iGlobalU, local, arc);
  oParam.SetParam(arc, local, 1, iGlobalV, &_reference);
}

KORSurParam KORGenericRuledSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                                   const long& iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORGenericRuledSurfaceTOV::CreateParam(...) . "
                               "Remplacer par void KORGenericRuledSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

KORSurParam KORGenericRuledSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORGenericRuledSurfaceTOV::CreateParam(...) . "
                               "Remplacer par void KORGenericRuledSurfaceTOV::CreateParam(...) ");
  KORSurParam param;
  CreateParam(iGlobalU, iGlobalV, param);
  return param;
}

// --- Equations ---------------------------------------------------------------------------------

void KORGenericRuledSurfaceTOV::GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV,
                                                 long& oNbAux) const
{
  oOffsetU = _data.knots.GetIndexOffset();
  oNbU = _data.sampleCount - 1;
  oOffsetV = 0;
  oNbV = 1;
  oNbAux = 0;
}

void KORGenericRuledSurfaceTOV::GetGenerativeQuintic(long iArc, KORMathPolynomX& oX1, KORMathPolynomX& oX2,
                                                     KORMathPolynomX& oY1, KORMathPolynomX& oY2,
                                                     KORMathPolynomX& oZ1, KORMathPolynomX& oZ2) const
{
  const long offset = _data.knots.GetIndexOffset();
  // Outside the samples there is no arc to build (the rows would be read out of the arrays).
  CheckArcNumberBetween(iArc, static_cast<int>(1 - offset), static_cast<int>(_data.sampleCount - 1 - offset));
  const long r = offset + iArc;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double h = knots[r] - knots[r - 1];
  KORMathPolynomX* outputs[6] = {&oX1, &oY1, &oZ1, &oX2, &oY2, &oZ2};
  for (long c = 0; c < 6; ++c)
  {
    const auto at = [&](const std::vector<double>& iArray, long iRow) {
      return iArray[static_cast<std::size_t>(6 * iRow + c)];
    };
    double coefficients[6];
    KORMathHermiteQuintic(at(_data.points, r - 1), at(_data.firstDerivatives, r - 1),
                          at(_data.secondDerivatives, r - 1), at(_data.points, r), at(_data.firstDerivatives, r),
                          at(_data.secondDerivatives, r), h, coefficients);
    outputs[c]->SetCoefficients(5, coefficients);
  }
}

void KORGenericRuledSurfaceTOV::ArcCurves(long iArc, KORRuledArcCurves& oCurves) const
{
  KORMathPolynomX* c = oCurves.coordinates;
  GetGenerativeQuintic(iArc, c[0], c[3], c[1], c[4], c[2], c[5]);
}

void KORGenericRuledSurfaceTOV::CreateLocalEquation(long iPatchU, long, const KORMathFunctionXY*& oX,
                                                    const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const
{
  KORRuledArcCurves curves;
  ArcCurves(iPatchU, curves);
  const KORMathPolynomX* c = curves.coordinates;
  oX = KORRuledSurfaceServices::RulingPolynom(c[0], c[3], _data.v1, _data.v2);
  oY = KORRuledSurfaceServices::RulingPolynom(c[1], c[4], _data.v1, _data.v2);
  oZ = KORRuledSurfaceServices::RulingPolynom(c[2], c[5], _data.v1, _data.v2);
}

KORMathCurve* KORGenericRuledSurfaceTOV::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }

// --- Evaluation --------------------------------------------------------------------------------

// --- Iso-parametric curves ---------------------------------------------------------------------

namespace
{
// The three-coordinate sets of one curve (coordinates iFirst..) from a six-value array.
KORMathSetOfPointsND GenericRuledCurveSet(const std::vector<double>& iArray, long iCount, long iFirst)
{
  KORMathSetOfPointsND set(3, iCount);
  for (long i = 0; i < iCount; ++i)
    set.AddPoint(iArray.data() + 6 * i + iFirst);
  return set;
}
} // namespace

KORCurve* KORGenericRuledSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                               KORGeoFactory* iFactory) const
{
  if (!iFactory)
    return nullptr;
  KORSurLimits limits;
  GetLimits(limits);
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  limits.GetExtremities(uLow, vLow, uHigh, vHigh);
  auto* surface = static_cast<KORSurface*>(GetInterface());
  if (iIso == 1)
  {
    const double u = iParam.GetParamU();
    KORSurParam low;
    KORSurParam high;
    CreateParam(u, vLow, low);
    CreateParam(u, vHigh, high);
    return iFactory->CreatePLine(low, high, surface);
  }
  const double v = iParam.GetParamV();
  if (v == _data.v1 || v == _data.v2)
  {
    const long n = _data.sampleCount;
    const long first = v == _data.v2 ? 3 : 0;
    KORMathSetOfPointsND parameters(1, n);
    const double* knots = nullptr;
    _data.knots.GetKnots(knots);
    for (long i = 0; i < n; ++i)
      parameters.AddPoint(knots + i);
    const KORMathSetOfPointsND points = GenericRuledCurveSet(_data.points, n, first);
    const KORMathSetOfPointsND firstDerivs = GenericRuledCurveSet(_data.firstDerivatives, n, first);
    const KORMathSetOfPointsND secondDerivs = GenericRuledCurveSet(_data.secondDerivatives, n, first);
    return iFactory->CreateSplineCurve(&parameters, &points, &firstDerivs, &secondDerivs, 0, 1, 2);
  }
  KORSurParam low;
  KORSurParam high;
  CreateParam(uLow, v, low);
  CreateParam(uHigh, v, high);
  return iFactory->CreatePLine(low, high, surface);
}

KORSurfaceLimitWarnings* KORGenericRuledSurfaceTOV::GetLimitWarnings() const
{
  static KORSurfaceLimitWarnings warnings("KORGenericRuledSurfaceTOV", "KORSurParam ");
  return &warnings;
}
