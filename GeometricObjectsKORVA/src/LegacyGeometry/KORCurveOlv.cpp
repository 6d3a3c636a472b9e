#include "KORCurveOlv.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathVector.h"
#include "KOROlvCodes.h"
#include "KOROlvRoutines.h"

#include <bit>
#include <cmath>
#include <vector>

namespace
{
// What a legacy curve does not offer.
constexpr int kNotOnLegacyCurves = 4818;
// The ends that stand for an unbounded curve's limits.
constexpr double kUnboundedCurveEnd = 100000.0;
constexpr int kLineType = 2;
constexpr int kCircleType = 20;
constexpr int kEllipseType = 21;
constexpr int kNurbsCurveType = 46;

void ReadCurveCurrentLimits(const int& iElement, int& oFirstArc, double& oStart, int& oLastArc, double& oEnd)
{
  int code = 0;
  yprlel(iElement, oFirstArc, oStart, oLastArc, oEnd, code);
  if (code == KOROlvCode::Unbounded)
  {
    oStart = -kUnboundedCurveEnd;
    oEnd = kUnboundedCurveEnd;
    return;
  }
  if (code)
    RaiseGeometricObjectsError(code);
}
} // namespace

KORCrvParam GetCurveStartLimit(const int& iElement, const KORCurveOlv* iCurve)
{
  int firstArc = 1, lastArc = 1;
  double start = 0.0, end = 0.0;
  ReadCurveCurrentLimits(iElement, firstArc, start, lastArc, end);
  return iCurve->CreateParam(start, static_cast<long>(firstArc));
}

KORCrvParam GetCurveEndLimit(const int& iElement, const KORCurveOlv* iCurve)
{
  int firstArc = 1, lastArc = 1;
  double start = 0.0, end = 0.0;
  ReadCurveCurrentLimits(iElement, firstArc, start, lastArc, end);
  return iCurve->CreateParam(end, static_cast<long>(lastArc));
}

KORCurveOlv::KORCurveOlv(KORBaseUnknown* iElementObject) : KORGeometryOlv(iElementObject), _reference(this) {}

KORCurveOlv::~KORCurveOlv() = default;

// --- Evaluation ----------------------------------------------------------------------------------

void KORCurveOlv::EvalOne(const KORCrvParam& iParam, int iSelection, double oValues[3]) const
{
  const int element = GetJele();
  const int arc = static_cast<int>(iParam.GetArcNumber());
  const double local = iParam.GetLocalParam();
  int code = 0;
  ypreva(element, arc, 1, local, iSelection, oValues, code);
  if (code)
    RaiseGeometryError(code);
}

KORMathPoint KORCurveOlv::EvalPoint(const KORCrvParam& iParam) const
{
  double values[3];
  EvalOne(iParam, 1, values);
  return KORMathPoint(values[0], values[1], values[2]);
}

KORMathVector KORCurveOlv::EvalFirstDeriv(const KORCrvParam& iParam) const
{
  double values[3];
  EvalOne(iParam, 2, values);
  return KORMathVector(values[0], values[1], values[2]);
}

KORMathVector KORCurveOlv::EvalSecondDeriv(const KORCrvParam& iParam) const
{
  double values[3];
  EvalOne(iParam, 4, values);
  return KORMathVector(values[0], values[1], values[2]);
}

KORMathVector KORCurveOlv::EvalThirdDeriv(const KORCrvParam& iParam) const
{
  double values[3];
  EvalOne(iParam, 8, values);
  return KORMathVector(values[0], values[1], values[2]);
}

void KORCurveOlv::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand&, KORMathPoint* oPoint,
                       KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  if (oPoint)
    *oPoint = EvalPoint(iParam);
  if (oFirstDeriv)
    *oFirstDeriv = EvalFirstDeriv(iParam);
  if (oSecondDeriv)
    *oSecondDeriv = EvalSecondDeriv(iParam);
  if (oThirdDeriv)
    *oThirdDeriv = EvalThirdDeriv(iParam);
}

void KORCurveOlv::Eval(const KORCrvLimits&, long, const KORCrvEvalCommand&, KORCrvEvalResult&) const
{
  RaiseGeometryError(kNotOnLegacyCurves);
}

void KORCurveOlv::Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORCrvEvalLocal&) const
{
  RaiseGeometryError(kNotOnLegacyCurves);
}

namespace
{
constexpr long kGridPointsBit = 1, kGridFirstBit = 2, kGridSecondBit = 4;

// The number of evaluations the caller's sets ask for: that of the first selected set; every selected
// set must be there and hold that many, else nothing is evaluated or written.
long GridCount(long iSelection, const KORMathSetOfPoints* iPoints, const KORMathSetOfVectors* iFirst,
               const KORMathSetOfVectors* iSecond)
{
  long count = -1;
  bool missing = false;
  auto take = [&](bool iSelected, const void* iSet, long iSize) {
    if (!iSelected)
      return;
    if (!iSet)
    {
      missing = true;
      return;
    }
    if (count < 0)
      count = iSize;
    else if (iSize != count)
      missing = true;
  };
  take(iSelection & kGridPointsBit, iPoints, iPoints ? iPoints->GetNumberOfPoints() : 0);
  take(iSelection & kGridFirstBit, iFirst, iFirst ? iFirst->GetNumberOfVectors() : 0);
  take(iSelection & kGridSecondBit, iSecond, iSecond ? iSecond->GetNumberOfVectors() : 0);
  if (missing)
    RaiseGeometricObjectsError(KOROlvCode::BufferTooSmall);
  return count < 0 ? 0 : count;
}
} // namespace

void KORCurveOlv::Eval(const KORCrvLimits& iLimits, long iSelection, KORMathSetOfPoints*& oPoints,
                       KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  const long selection = iSelection & (kGridPointsBit | kGridFirstBit | kGridSecondBit);
  const long count = GridCount(selection, oPoints, oFirstDerivs, oSecondDerivs);
  if (count < 1)
    return;
  const int quantities = std::popcount(static_cast<unsigned long>(selection));
  const int stride = 3 * quantities;
  std::vector<double> values(static_cast<size_t>(count) * static_cast<size_t>(stride));
  const int element = GetJele();
  const int legacySelection = static_cast<int>(selection);
  const int startArc = static_cast<int>(iLimits.GetLowArcNumber());
  const int endArc = static_cast<int>(iLimits.GetHighArcNumber());
  const double start = iLimits.GetLowLocalParam();
  const double end = iLimits.GetHighLocalParam();
  int code = 0;
  if (IsMonoArc() || startArc == endArc || count == 1)
  {
    const int n = static_cast<int>(count);
    yprevf(element, startArc, n, start, end, legacySelection, values.data(), code);
    if (code)
      RaiseGeometryError(code);
  }
  else
  {
    const bool nurbs = ReadType() == kNurbsCurveType;
    const double last = static_cast<double>(count - 1);
    const double step = nurbs ? (end - start) / last : (endArc + end - start - startArc) / last;
    int arc = startArc;
    double parameter = start, low = 0.0, high = 0.0;
    yprlim(element, arc, low, high, code);
    if (code)
      RaiseGeometryError(code);
    for (long i = 0; i < count; ++i)
    {
      if (i == count - 1)
        arc = endArc, parameter = end;
      else if (i > 0)
      {
        parameter += step;
        while (parameter > high && arc < endArc)
        {
          if (!nurbs)
            parameter -= high;
          ++arc;
          yprlim(element, arc, low, high, code);
          if (code)
            RaiseGeometryError(code);
        }
      }
      ypreva(element, arc, 1, parameter, legacySelection, values.data() + i * stride, code);
      if (code)
        RaiseGeometryError(code);
    }
  }
  const double* value = values.data();
  for (long i = 0; i < count; ++i)
  {
    if (selection & kGridPointsBit)
      oPoints->SetPoint(KORMathPoint(value[0], value[1], value[2]), i), value += 3;
    if (selection & kGridFirstBit)
      oFirstDerivs->SetVector(KORMathVector(value[0], value[1], value[2]), i), value += 3;
    if (selection & kGridSecondBit)
      oSecondDerivs->SetVector(KORMathVector(value[0], value[1], value[2]), i), value += 3;
  }
}

int KORCurveOlv::ReadType() const
{
  const int model = GetMnum(), element = GetJele();
  int type = 0, subtype = 0, third = 0, code = 0;
  autfon();
  girtps(model, element, type, subtype, third, code);
  autfof();
  if (code)
    RaiseGeometryError(code);
  return type;
}

// --- Parameters ----------------------------------------------------------------------------------

KORCrvParam KORCurveOlv::CreateParam(const double& iGlobalValue) const
{
  return KORCrvParam(iGlobalValue, GetParamReference());
}

KORCrvParam KORCurveOlv::CreateParam(const double& iLocalValue, const long& iArc) const
{
  return KORCrvParam(KORParamData{iLocalValue, iArc}, GetParamReference());
}

void KORCurveOlv::CreateParam(double iLocalValue, long iArc, KORCrvParam& oParam) const
{
  oParam = CreateParam(iLocalValue, iArc);
}

void KORCurveOlv::CreateParam(double iGlobalValue, KORCrvParam& oParam) const { oParam = CreateParam(iGlobalValue); }

const KORCrvParamReference* KORCurveOlv::GetParamReference() const { return &_reference; }

long KORCurveOlv::GetNumberOfComponent() const
{
  const int element = GetJele();
  int arcs = 0, code = 0;
  ysrsel(element, arcs, code);
  if (code)
    RaiseGeometryError(code);
  return arcs;
}

KORCurve::KORSolutionDiagnostic KORCurveOlv::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                      const KORCrvLimits&) const
{
  return GetParam(iPoint, oParam);
}

KORCurve::KORSolutionDiagnostic KORCurveOlv::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  const int model = GetMnum(), element = GetJele();
  int code = 0;
  if (ReadType() == kLineType)
  {
    // The distance along the line from its point, without the legacy projection.
    double matrix[8];
    int count = 8;
    girmat(model, element, count, matrix, code);
    if (code)
      RaiseGeometryError(code);
    const KORMathVector direction(matrix[2], matrix[3], matrix[4]);
    const KORMathVector offset = iPoint - KORMathPoint(matrix[5], matrix[6], matrix[7]);
    const double norm = direction.Norm();
    oParam = CreateParam(norm > 0.0 ? offset * direction / norm : 0.0, 1L);
    return KORCurve::KOROneSolution;
  }
  const double point[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
  double distance = 0.0, local = 0.0;
  int arc = 1;
  wsddow(point, element, distance, arc, local, code);
  if (code)
    RaiseGeometryError(code);
  oParam = CreateParam(local, static_cast<long>(arc));
  return KORCurve::KOROneSolution;
}

// --- Limits --------------------------------------------------------------------------------------

KORCrvParam KORCurveOlv::GetStartLimit() const { return GetCurveStartLimit(GetJele(), this); }

void KORCurveOlv::GetStartLimit(KORCrvParam& oParam) const { oParam = GetStartLimit(); }

KORCrvParam KORCurveOlv::GetEndLimit() const { return GetCurveEndLimit(GetJele(), this); }

void KORCurveOlv::GetEndLimit(KORCrvParam& oParam) const { oParam = GetEndLimit(); }

KORCrvLimits KORCurveOlv::GetLimits() const { return KORCrvLimits(GetStartLimit(), GetEndLimit(), KORVerifyOrder); }

void KORCurveOlv::GetLimits(KORCrvLimits& oLimits) const { oLimits = GetLimits(); }

KORCrvLimits KORCurveOlv::GetMaxLimits() const
{
  const int type = ReadType();
  const int element = GetJele();
  int firstArc = 1, lastArc = 1;
  double start = 0.0, end = 0.0;
  ReadCurveCurrentLimits(element, firstArc, start, lastArc, end);
  double low = 0.0, high = 0.0, unused = 0.0;
  int code = 0;
  yprdef(element, firstArc, low, unused, code);
  if (code)
    RaiseGeometryError(code);
  yprdef(element, lastArc, unused, high, code);
  if (code)
    RaiseGeometryError(code);
  // Circles and ellipses are defined over two turns; one turn is the curve.
  if (type == kCircleType || type == kEllipseType)
    high /= 2.0;
  return KORCrvLimits(CreateParam(low, static_cast<long>(firstArc)), CreateParam(high, static_cast<long>(lastArc)),
                      KORVerifyOrder);
}

void KORCurveOlv::GetMaxLimits(KORCrvLimits& oLimits) const { oLimits = GetMaxLimits(); }

KORCrvLimits KORCurveOlv::GetOriginalLimits() const { return GetMaxLimits(); }

KORCrvLimits KORCurveOlv::GetInternalLimits(long iArc) const
{
  const int element = GetJele();
  const int arc = static_cast<int>(iArc);
  double low = 0.0, high = 0.0;
  int code = 0;
  yprlim(element, arc, low, high, code);
  if (code == KOROlvCode::Unbounded)
    low = -kUnboundedCurveEnd, high = kUnboundedCurveEnd;
  else if (code)
    RaiseGeometryError(code);
  return KORCrvLimits(KORParamData{low, iArc}, KORParamData{high, iArc}, GetParamReference(), KORVerifyOrder);
}

void KORCurveOlv::GetInternalLimits(long iArc, KORCrvLimits& oLimits) const { oLimits = GetInternalLimits(iArc); }

KORCrvLimits KORCurveOlv::GetInternalMaxLimits(long) const { RaiseGeometryError(kNotOnLegacyCurves); }

void KORCurveOlv::GetInternalMaxLimits(long, KORCrvLimits&) const { RaiseGeometryError(kNotOnLegacyCurves); }

// --- Representation and refusals -----------------------------------------------------------------

const KORCurve* KORCurveOlv::GetGeometricRep(KORCrvLimits&, short&) const
{
  // Borrowed by the caller, as the modeler's curves answer it.
  return static_cast<const KORCurve*>(KeptInterface(KORCurve::ClassId()));
}

unsigned char KORCurveOlv::IsInvariant(const KORMathTransformation&, KORMathTransformation1D*) const { return 0; }

unsigned char KORCurveOlv::IsContaining(const KORCurve*) const { return 0; }

KORCurve::KORProjectionDiagnostic KORCurveOlv::CreateProjection(KORPlane*, KORPCurve*&, KORSetOfCrvParams*,
                                                                KORSetOfCrvParams*) const
{
  return KORCurve::KORProjectionDone;
}

void KORCurveOlv::OpenEquation() const { RaiseGeometryError(kNotOnLegacyCurves); }

void KORCurveOlv::CloseEquation() const { RaiseGeometryError(kNotOnLegacyCurves); }

void KORCurveOlv::GetEquation(long, const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const
{
  RaiseGeometryError(kNotOnLegacyCurves);
}

void KORCurveOlv::GetGlobalEquation(const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const
{
  RaiseGeometryError(kNotOnLegacyCurves);
}

void KORCurveOlv::Lock() { RaiseGeometryError(kNotOnLegacyCurves); }

void KORCurveOlv::Unlock() { RaiseGeometryError(kNotOnLegacyCurves); }

unsigned char KORCurveOlv::IsClosed() const { RaiseGeometryError(kNotOnLegacyCurves); }

unsigned char KORCurveOlv::IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const
{
  RaiseGeometryError(kNotOnLegacyCurves);
}

void KORCurveOlv::GetBox(const KORCrvLimits&, KORMathBox&) const { RaiseGeometryError(kNotOnLegacyCurves); }

unsigned char KORCurveOlv::HasMathCurve() const { RaiseGeometryError(kNotOnLegacyCurves); }

KORMathCurve* KORCurveOlv::GetMathCurve() const { RaiseGeometryError(kNotOnLegacyCurves); }

KORGeometry* KORCurveOlv::GetOwner() const { RaiseGeometryError(kNotOnLegacyCurves); }

KORMathBox KORCurveOlv::GetInternalBoundingBox(long) const { RaiseGeometryError(kNotOnLegacyCurves); }

void KORCurveOlv::GetInternalBoundingBox(long, KORMathBox&) const { RaiseGeometryError(kNotOnLegacyCurves); }

KORMathBox KORCurveOlv::GetInternalMaxBoundingBox(long) const { RaiseGeometryError(kNotOnLegacyCurves); }

void KORCurveOlv::GetInternalMaxBoundingBox(long, KORMathBox&) const { RaiseGeometryError(kNotOnLegacyCurves); }

const KORMathBox* KORCurveOlv::GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const
{
  oFirstArc = 0, oLastArc = -1;
  return nullptr;
}
