#include "KORPCurveEquationTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCrvLimits.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "PCurves/KORFreePCurves.h"
#include "TIE_KORPCurveEquation.h"

#include <algorithm>
#include <cmath>
#include <utility>

KORImplementTOVClass(KORPCurveEquationTOV, KORCanonicalPCurveTOV)
KORImplementTIE(KORPCurveEquation, KORPCurveEquationTOV)
KORRegisterTOVType(KORPCurveEquationTOV)

KORPCurveEquationTOV::KORPCurveEquationTOV()
{
  BindInterfaceInPlace<TIEKORPCurveEquation<KORPCurveEquationTOV>>(this);
}

// The (u, v) cache only borrows the functions: it goes before them.
KORPCurveEquationTOV::~KORPCurveEquationTOV()
{
  try
  {
    ClearCaches();
  }
  catch (...)
  {
  }
}

int KORPCurveEquationTOV::GetType() const { return KORPCurveEquationTOVConstants.typeNumber; }

// --- Definition ----------------------------------------------------------------------------------

namespace
{
std::unique_ptr<KORMathFunctionX> KORPCurveEquationCopy(const KORMathFunctionX* iFunction, const char* iName)
{
  if (!iFunction)
    KORGeoThrowInputError(0x20001, iName);
  std::unique_ptr<KORMathFunctionX> copy(iFunction->DeepDuplicate());
  if (!copy)
    KORGeoThrowInternalError(0x20002, "KORMathFunctionX");
  return copy;
}
} // namespace

void KORPCurveEquationTOV::CheckParameters(double iStart, double iEnd, double iMaxStart, double iMaxEnd)
{
  // Written so that a value that is not a number fails too.
  if (!(iEnd - iStart >= KOREpsg))
    KORGeoThrowInputError(0x20008, "End - Start", 0.0);
  if (!(iMaxEnd - iMaxStart >= KOREpsg))
    KORGeoThrowInputError(0x20008, "MaxEnd - MaxStart", 0.0);
}

const KORMathFunctionX* KORPCurveEquationTOV::InUse(int iCoordinate) const
{
  return _transformed[iCoordinate] ? _transformed[iCoordinate].get() : _given[iCoordinate].get();
}

void KORPCurveEquationTOV::Install(std::unique_ptr<KORMathFunctionX> iU, std::unique_ptr<KORMathFunctionX> iV)
{
  ClearCaches();
  _transformed[0].reset();
  _transformed[1].reset();
  _transformation.reset();
  _given[0] = std::move(iU);
  _given[1] = std::move(iV);
}

void KORPCurveEquationTOV::Set(const KORMathFunctionX* iU, const KORMathFunctionX* iV, double iStart, double iEnd,
                               double iMaxStart, double iMaxEnd, KORSurface* iSupport, short iModification)
{
  KORSurface* support = KORDebugPassThrough(iSupport);
  CheckSupport(support, 1);
  CheckParameters(iStart, iEnd, iMaxStart, iMaxEnd);
  std::unique_ptr<KORMathFunctionX> u = KORPCurveEquationCopy(iU, "iU");
  std::unique_ptr<KORMathFunctionX> v = KORPCurveEquationCopy(iV, "iV");
  KORFreePCurves::CheckChangeable(*this);
  SubscribeTo(support, _support, KORFullSubscription);
  _support = support;
  Install(std::move(u), std::move(v));
  _start = iStart;
  _end = iEnd;
  _maxStart = iMaxStart;
  _maxEnd = iMaxEnd;
  if (iModification)
    IsModified();
}

void KORPCurveEquationTOV::ReplaceOne(int iCoordinate, const KORMathFunctionX* iFunction)
{
  std::unique_ptr<KORMathFunctionX> copy = KORPCurveEquationCopy(iFunction, iCoordinate ? "iV" : "iU");
  KORFreePCurves::CheckChangeable(*this);
  // The cached equations borrow the functions about to be replaced.
  ClearCaches();
  const int other = 1 - iCoordinate;
  // The other coordinate keeps what it evaluates, which becomes its given function.
  std::unique_ptr<KORMathFunctionX> kept =
    _transformed[other] ? std::move(_transformed[other]) : std::move(_given[other]);
  // A combination refers to the given functions: it takes its own copies of them.
  if (_transformation)
    kept.reset(kept->DeepDuplicate());
  std::unique_ptr<KORMathFunctionX> pair[2];
  pair[iCoordinate] = std::move(copy);
  pair[other] = std::move(kept);
  Install(std::move(pair[0]), std::move(pair[1]));
  IsModified();
}

void KORPCurveEquationTOV::SetEquationU(const KORMathFunctionX* iU) { ReplaceOne(0, iU); }

void KORPCurveEquationTOV::SetEquationV(const KORMathFunctionX* iV) { ReplaceOne(1, iV); }

// --- Support -------------------------------------------------------------------------------------

KORSurface* KORPCurveEquationTOV::GetSurface() const { return _support; }

void KORPCurveEquationTOV::SetSurface(KORSurface* iSurface)
{
  KORSurface* support = KORDebugPassThrough(iSurface);
  CheckSupport(support, 1);
  if (support == _support)
    return;
  KORFreePCurves::CheckChangeable(*this);
  SubscribeTo(support, _support, KORFullSubscription);
  _support = support;
  IsModified();
}

// --- Limits --------------------------------------------------------------------------------------

void KORPCurveEquationTOV::GetMaxLimits(KORCrvLimits& oLimits) const { oLimits = MakeLimits(_maxStart, _maxEnd); }

void KORPCurveEquationTOV::GetLimits(KORCrvLimits& oLimits) const { oLimits = MakeLimits(_start, _end); }

void KORPCurveEquationTOV::GetStartLimit(KORCrvParam& oParam) const { oParam = MakeParam(_start); }

void KORPCurveEquationTOV::GetEndLimit(KORCrvParam& oParam) const { oParam = MakeParam(_end); }

void KORPCurveEquationTOV::SetLimits(const KORCrvLimits& iLimits)
{
  CheckArcNumberBetween(iLimits.GetLowArcNumber(), 1, 1);
  CheckArcNumberBetween(iLimits.GetHighArcNumber(), 1, 1);
  double start = 0.0;
  double end = 0.0;
  iLimits.GetExtremities(start, end);
  CheckParameters(start, end, _maxStart, _maxEnd);
  _start = start;
  _end = end;
  IsTrimmed();
}

unsigned char KORPCurveEquationTOV::IsClosed() const
{
  if (!_support || !_given[0])
    return 0;
  const double gap = KORPointAt(*this, MakeParam(_maxStart)).DistanceTo(KORPointAt(*this, MakeParam(_maxEnd)));
  return gap < GetResolution() ? 1 : 0;
}

// --- Evaluation and equations --------------------------------------------------------------------

void KORPCurveEquationTOV::EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
                                  KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
                                  KORMathVector2D* oThirdDeriv) const
{
  const long mask = iCommand.GetMask();
  if (!mask)
    return;
  const KORMathFunctionX* u = InUse(0);
  const KORMathFunctionX* v = InUse(1);
  if (!u || !v)
    KORGeoThrowInternalError(0x2000e, "KORPCurveEquationTOV::EvalUV");
  double values[2][4] = {};
  KORFreePCurves::FunctionValues(*u, *v, mask, iParam.GetParam(), values);
  KORFreePCurves::Store(mask, values, _support, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KORPCurveEquationTOV::EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams,
                                  KORSurParam* oPoints, KORMathVector2D* oVectors) const
{
  KORFreePCurves::EvalSeveral(*this, iCommand, iCount, iParams, oPoints, oVectors);
}

void KORPCurveEquationTOV::CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU,
                                                const KORMathFunctionX*& oV) const
{
  CheckArcNumberBetween(iArc, 1, 1);
  oU = InUse(0);
  oV = InUse(1);
}

void KORPCurveEquationTOV::DeletePEquations() {}

double KORPCurveEquationTOV::GetPrecisionUV(const KORCrvLimits& iLimits) const
{
  const KORMathFunctionX* u = InUse(0);
  const KORMathFunctionX* v = InUse(1);
  if (!u || !v)
    return 0.0;
  double a = 0.0;
  double b = 0.0;
  iLimits.GetExtremities(a, b);
  double largest = 0.0;
  for (int i = 0; i <= 4; ++i)
  {
    const double t = a + i * (b - a) / 4.0;
    largest = std::max(largest, (std::fabs(u->EvalFirstDeriv(t)) + std::fabs(v->EvalFirstDeriv(t))) * std::fabs(t));
  }
  return largest * KOREpsilon;
}

void KORPCurveEquationTOV::Combine()
{
  double c[6];
  _transformation->GetCoef(c);
  // u' = a u + c v + e, v' = b u + d v + f.
  const KORMathFunctionX* given[2] = {_given[0].get(), _given[1].get()};
  const double uCoefficients[2] = {c[0], c[2]};
  const double vCoefficients[2] = {c[1], c[3]};
  std::unique_ptr<KORMathFunctionX> u(KORMathFunctionX::CreateCombination(2, given, uCoefficients, c[4]));
  std::unique_ptr<KORMathFunctionX> v(KORMathFunctionX::CreateCombination(2, given, vCoefficients, c[5]));
  if (!u || !v)
    KORGeoThrowInternalError(0x20002, "KORMathFunctionX");
  _transformed[0] = std::move(u);
  _transformed[1] = std::move(v);
}

void KORPCurveEquationTOV::ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                                                 KORMathTransformation1D* oParamMapping)
{
  KORFreePCurves::CheckChangeable(*this);
  ClearCaches();
  _transformation = std::make_unique<KORMathTransformation2D>(_transformation ? iTransformation * *_transformation
                                                                              : iTransformation);
  Combine();
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  IsModified();
}

void KORPCurveEquationTOV::Clear()
{
  KORPCurveTOV::Clear();
  SubscribeTo(nullptr, _support, KORFullSubscription);
  _support = nullptr;
}
