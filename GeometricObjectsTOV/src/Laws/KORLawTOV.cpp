#include "KORLawTOV.h"

#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathPeriodicXDel.h"
#include "KORMathByPartsXDel.h"
#include "KORTOVClassTailImpl.h"
#include "Laws/KORLawObjectFace.h"

#include <algorithm>
#include <cmath>
#include <memory>

KORImplementTOVMetaClass(KORLawTOV, KORTOVObject)

namespace
{
// Half-width of the open intervals that LocateParameter gives before and after the law.
constexpr double kLawOutsideInterval = 50000.0;
constexpr long kLawOrderMask = 0xF;
} // namespace

KORLawTOV::KORLawTOV() : _periodic(0), _scaling(1.0), _openCount(0), _objectFace(nullptr) {}

// The face goes with the law, whatever holders still count on it: none may call back into the law.
KORLawTOV::~KORLawTOV() { delete _objectFace; }

// --- The law as a modeler object -----------------------------------------------------------------

HRESULT KORLawTOV::QueryInterface(const IID& iIID, void** oPPV)
{
  if (oPPV && iIID == IID_KORITOVObject)
  {
    KORITOVObject* face = GetObjectFace();
    face->AddRef();
    *oPPV = face;
    return S_OK;
  }
  return KORTOVObject::QueryInterface(iIID, oPPV);
}

KORITOVObject* KORLawTOV::GetObjectFace() const
{
  if (!_objectFace)
    _objectFace = new KORLawObjectFace(const_cast<KORLawTOV*>(this));
  return static_cast<KORITOVObject*>(_objectFace);
}

KORITOVObject* KORLawTOV::Clone(KORCloneManager& iManager) const
{
  const KORLaw* copy = Duplicate(iManager.GetFactory());
  return static_cast<const KORLawTOV*>(GetImpl(copy))->GetObjectFace();
}

// --- Definition interval and constraint parameters ----------------------------------------------

void KORLawTOV::GetDefinitionInterval(double& oStart, double& oEnd) const
{
  if (_parameters.empty())
    return;
  oStart = _parameters.front();
  oEnd = _parameters.back();
}

void KORLawTOV::GetExtremums(double&, double&) const {}

void KORLawTOV::ScaleDefinitionInterval(double iStart, double iEnd)
{
  if (!(iStart < iEnd))
    KORGeoThrowInputError(0x20007, "First Parameter", "Second Parameter", iStart, iEnd);
  if (_parameters.size() < 2)
    return;
  const double start = _parameters.front();
  const double span = _parameters.back() - start;
  std::vector<double> scaled(_parameters.size());
  for (std::size_t i = 0; i < scaled.size(); ++i)
    scaled[i] = iStart + (iEnd - iStart) * (_parameters[i] - start) / span;
  scaled.front() = iStart;
  scaled.back() = iEnd;
  // A mapping so narrow that arcs vanish would leave a law that cannot be evaluated.
  CheckParameters(scaled, 1);
  _parameters = std::move(scaled);
  IsModified();
  CalculateBuffer();
}

long KORLawTOV::GetNumberOfConstraintParameters() const { return static_cast<long>(_parameters.size()); }

double KORLawTOV::GetOneConstraintParameter(long iIndex) const
{
  CheckIndex(iIndex);
  return _parameters[static_cast<std::size_t>(iIndex)];
}

double* KORLawTOV::GetConstraintParameters(long& oCount) const
{
  oCount = GetNumberOfConstraintParameters();
  if (oCount <= 0)
  {
    oCount = 0;
    return nullptr;
  }
  auto* copy = new double[_parameters.size()];
  std::copy(_parameters.begin(), _parameters.end(), copy);
  return copy;
}

double KORLawTOV::UpdateParam(double iParameter, double iStart, double iPeriod)
{
  if (!(iPeriod > 0.0) || !std::isfinite(iParameter))
    return iParameter;
  // Whole periods at once (a parameter far away would take as many steps as periods).
  if (iParameter > iStart)
  {
    const double rest = std::fmod(iParameter - iStart, iPeriod);
    return rest > 0.0 ? iStart + rest : iStart + iPeriod;
  }
  const double rest = std::fmod(iStart - iParameter, iPeriod);
  const double folded = rest > 0.0 ? iStart + (iPeriod - rest) : iStart;
  return folded < iStart + iPeriod ? folded : iStart;
}

double KORLawTOV::Fold(double iParameter) const
{
  if (!_periodic || _parameters.size() < 2)
    return iParameter;
  return UpdateParam(iParameter, _parameters.front(), std::fabs(_parameters.back() - _parameters.front()));
}

long KORLawTOV::LocateFoldedArc(double& ioParameter) const
{
  const long n = GetNumberOfConstraintParameters();
  if (n < 2)
    return 0;
  ioParameter = Fold(ioParameter);
  if (ioParameter >= _parameters[static_cast<std::size_t>(n - 2)])
    return n - 1;
  long arc = 1;
  while (arc < n - 1 && !(ioParameter < _parameters[static_cast<std::size_t>(arc)]))
    ++arc;
  return arc;
}

long KORLawTOV::LocateArc(double iParameter) const
{
  double t = iParameter;
  return LocateFoldedArc(t);
}

long KORLawTOV::LocateConstraint(double iParameter) const
{
  long nearest = 0;
  for (long i = 1; i < GetNumberOfConstraintParameters(); ++i)
  {
    if (std::fabs(iParameter - _parameters[static_cast<std::size_t>(i)]) <
        std::fabs(iParameter - _parameters[static_cast<std::size_t>(nearest)]))
      nearest = i;
  }
  return nearest;
}

long KORLawTOV::LocateParameter(double iParameter, double& oLow, double& oHigh) const
{
  const long n = GetNumberOfConstraintParameters();
  if (n < 2)
    return 0;
  if (iParameter < _parameters.front())
  {
    oLow = _parameters.front() - kLawOutsideInterval;
    oHigh = _parameters.front();
    return 0;
  }
  if (iParameter > _parameters.back())
  {
    oLow = _parameters.back();
    oHigh = _parameters.back() + kLawOutsideInterval;
    return n;
  }
  for (long i = 0; i + 1 < n; ++i)
  {
    const double low = _parameters[static_cast<std::size_t>(i)];
    const double high = _parameters[static_cast<std::size_t>(i + 1)];
    if (low <= iParameter && iParameter <= high)
    {
      oLow = low;
      oHigh = high;
      return i + 1;
    }
  }
  return 0;
}

KORError* KORLawTOV::CheckParameters(const std::vector<double>& iParameters, short iThrow)
{
  for (std::size_t i = 1; i < iParameters.size(); ++i)
  {
    const double previous = iParameters[i - 1];
    const double following = iParameters[i];
    if (following - previous >= KOREpsg)
      continue;
    if (iThrow)
      KORGeoThrowInputError(0x20007, "Previous Parameter", "Following Parameter", previous, following);
    auto error = std::make_unique<KORGeometricObjectsInputError>(0x20007);
    KORGeoThrowDetail::Parameters<4> parameters;
    parameters.Add("Previous Parameter");
    parameters.Add("Following Parameter");
    parameters.Add(previous);
    parameters.Add(following);
    parameters.SetInto(*error);
    error->Setup(__FILE__, __LINE__);
    return error.release();
  }
  return nullptr;
}

KORError* KORLawTOV::CheckParameters(short iThrow) const { return CheckParameters(_parameters, iThrow); }

void KORLawTOV::CheckIndex(long iIndex) const
{
  const long last = GetNumberOfConstraintParameters() - 1;
  if (iIndex < 0 || iIndex > last)
    KORGeoThrowInputError(0x20006, "Constraint Index", 0, last);
}

void KORLawTOV::CheckArc(long iArc) const
{
  const long arcs = GetNumberOfComponent();
  if (iArc < 1 || iArc > arcs)
    KORGeoThrowInputError(0x20006, "Arc Number", 1, arcs);
}

double KORLawTOV::GetBorder(long iIndex) const { return GetOneConstraintParameter(iIndex); }

// --- Evaluation ----------------------------------------------------------------------------------

long KORLawTOV::OrderCount(long iMask)
{
  long count = 0;
  for (long bit = 1; bit <= 8; bit <<= 1)
    count += (iMask & bit) ? 1 : 0;
  return count;
}

void KORLawTOV::StoreOrders(long iMask, const double iOrders[4], double*& ioResults)
{
  for (int order = 0; order < 4; ++order)
  {
    if (iMask & (1L << order))
      *ioResults++ = iOrders[order];
  }
}

void KORLawTOV::StoreFunctionOrders(const KORMathFunctionX& iFunction, double iLocal, long iMask, double iScale,
                                    double*& ioResults)
{
  if (iMask & 1)
    *ioResults++ = iScale * iFunction.Eval(iLocal);
  if (iMask & 2)
    *ioResults++ = iScale * iFunction.EvalFirstDeriv(iLocal);
  if (iMask & 4)
    *ioResults++ = iScale * iFunction.EvalSecondDeriv(iLocal);
  if (iMask & 8)
    *ioResults++ = iScale * iFunction.EvalThirdDeriv(iLocal);
}

namespace
{
// Spreads packed results over the arrays of each order; a null array skips its order.
void KORLawUnpack(long iMask, long iCount, const double* iPacked, double* const oArrays[4])
{
  for (long i = 0; i < iCount; ++i)
  {
    for (int order = 0; order < 4; ++order)
    {
      if (!(iMask & (1L << order)))
        continue;
      const double value = *iPacked++;
      if (oArrays[order])
        oArrays[order][i] = value;
    }
  }
}

void KORLawCheckParameterArray(const double* iParameters, long iCount)
{
  if (iCount > 0 && !iParameters)
    KORGeoThrowInputError(0x20001, "Parameters");
}
} // namespace

void KORLawTOV::EvalOrders(const long* iArc, const double* iParameters, long iCount, long iOrderMask,
                           double* const oArrays[4]) const
{
  const long mask = iOrderMask & kLawOrderMask;
  if (iCount <= 0 || mask == 0)
    return;
  KORLawCheckParameterArray(iParameters, iCount);
  if (iArc)
    CheckArc(*iArc);
  std::vector<double> packed(static_cast<std::size_t>(iCount * OrderCount(mask)));
  if (iArc)
    EvalSubLaw(*iArc, mask, iCount, iParameters, packed.data());
  else
    EvalLaw(mask, iCount, iParameters, packed.data());
  KORLawUnpack(mask, iCount, packed.data(), oArrays);
}

double KORLawTOV::EvalOrder(const long* iArc, long iMask, double iParameter) const
{
  double result = 0.0;
  if (iArc)
  {
    CheckArc(*iArc);
    EvalSubLaw(*iArc, iMask, 1, &iParameter, &result);
  }
  else
    EvalLaw(iMask, 1, &iParameter, &result);
  return result;
}

void KORLawTOV::Eval(long iArc, const double* iParameters, long iCount, long iOrderMask, double* oValues,
                     double* oFirstDerivatives, double* oSecondDerivatives, double* oThirdDerivatives) const
{
  double* const arrays[4] = {oValues, oFirstDerivatives, oSecondDerivatives, oThirdDerivatives};
  EvalOrders(&iArc, iParameters, iCount, iOrderMask, arrays);
}

void KORLawTOV::Eval(const double* iParameters, long iCount, long iOrderMask, double* oValues,
                     double* oFirstDerivatives, double* oSecondDerivatives, double* oThirdDerivatives) const
{
  double* const arrays[4] = {oValues, oFirstDerivatives, oSecondDerivatives, oThirdDerivatives};
  EvalOrders(nullptr, iParameters, iCount, iOrderMask, arrays);
}

double KORLawTOV::Eval(long iArc, double iParameter) const { return EvalOrder(&iArc, 1, iParameter); }

double KORLawTOV::Eval(double iParameter) const { return EvalOrder(nullptr, 1, iParameter); }

double KORLawTOV::EvalFirstDeriv(long iArc, double iParameter) const { return EvalOrder(&iArc, 2, iParameter); }

double KORLawTOV::EvalFirstDeriv(double iParameter) const { return EvalOrder(nullptr, 2, iParameter); }

double KORLawTOV::EvalSecondDeriv(long iArc, double iParameter) const { return EvalOrder(&iArc, 4, iParameter); }

double KORLawTOV::EvalSecondDeriv(double iParameter) const { return EvalOrder(nullptr, 4, iParameter); }

double KORLawTOV::EvalThirdDeriv(long iArc, double iParameter) const { return EvalOrder(&iArc, 8, iParameter); }

double KORLawTOV::EvalThirdDeriv(double iParameter) const { return EvalOrder(nullptr, 8, iParameter); }

// --- Equations -----------------------------------------------------------------------------------

long KORLawTOV::SetEquationsSize() const { return GetNumberOfComponent() + 1; }

void KORLawTOV::OpenEquation()
{
  if (++_openCount == 1)
  {
    _equations.clear();
    _equations.resize(static_cast<std::size_t>(std::max(SetEquationsSize(), 1L)));
  }
}

void KORLawTOV::CloseEquation()
{
  if (_openCount <= 0)
    KORGeoThrowInternalError(0x20004, "CloseEquation", "OpenEquation");
  if (--_openCount == 0)
    _equations.clear();
}

void KORLawTOV::CheckEquationsOpen(const char* iOperation) const
{
  if (_openCount <= 0)
    KORGeoThrowInternalError(0x20004, iOperation, "OpenEquation");
}

const KORMathFunctionX* KORLawTOV::CachedEquation(long iSlot, bool iGlobal) const
{
  // The table was sized when the equations were opened; a law whose arcs changed since then has
  // closed them.
  if (iSlot < 0 || static_cast<std::size_t>(iSlot) >= _equations.size())
    KORGeoThrowInputError(0x20006, "Arc Number", 1, static_cast<long>(_equations.size()) - 1);
  std::unique_ptr<KORMathFunctionX>& slot = _equations[static_cast<std::size_t>(iSlot)];
  if (!slot)
    slot.reset(iGlobal ? CreateGlobalEquation() : CreateArcEquation(iSlot));
  return slot.get();
}

void KORLawTOV::GetEquation(long iArc, const KORMathFunctionX*& oFunction) const
{
  CheckEquationsOpen("GetEquation");
  CheckArc(iArc);
  oFunction = CachedEquation(iArc, false);
}

void KORLawTOV::GetGlobalEquation(const KORMathFunctionX*& oFunction) const
{
  CheckEquationsOpen("GetGlobalEquation");
  oFunction = CachedEquation(0, true);
}

KORMathFunctionX* KORLawTOV::PeriodicWhenNeeded(KORMathFunctionX* iFunction) const
{
  if (!_periodic || _parameters.size() < 2)
    return iFunction;
  std::unique_ptr<KORMathFunctionX> owned(iFunction);
  const double start = _parameters.front();
  auto* periodic = new KORMathPeriodicXDel(owned.get(), std::fabs(_parameters.back() - start), start);
  owned.release();
  return periodic;
}

KORMathFunctionX* KORLawTOV::CreateGlobalEquation() const
{
  const long arcs = GetNumberOfComponent();
  std::vector<std::unique_ptr<KORMathFunctionX>> copies;
  std::vector<const KORMathFunctionX*> pieces;
  std::vector<double> borders;
  for (long arc = 1; arc <= arcs; ++arc)
  {
    const KORMathFunctionX* equation = nullptr;
    GetEquation(arc, equation);
    copies.emplace_back(equation->Duplicate());
    if (!copies.back())
      KORGeoThrowInternalError(0x20002, "KORMathFunctionX");
    pieces.push_back(copies.back().get());
  }
  for (long i = 0; i <= arcs; ++i)
    borders.push_back(GetBorder(i));
  auto* piecewise = new KORMathPiecewiseXDel(arcs, borders.data(), pieces.data());
  for (std::unique_ptr<KORMathFunctionX>& copy : copies)
    copy.release();
  return PeriodicWhenNeeded(piecewise);
}

void KORLawTOV::ResetBuffer()
{
  if (_openCount <= 0)
    return;
  _equations.clear();
  _openCount = 0;
}

void KORLawTOV::CalculateBuffer() {}

// --- Flags and scaling ---------------------------------------------------------------------------

unsigned char KORLawTOV::IsPeriodic() const { return _periodic ? 1 : 0; }

void KORLawTOV::SetPeriodic(long iPeriodic)
{
  const long periodic = iPeriodic ? 1 : 0;
  if (periodic == _periodic)
    return;
  _periodic = periodic;
  IsModified();
}

void KORLawTOV::ApplyScaling(double iScaling)
{
  _scaling *= iScaling;
  IsModified();
}

double KORLawTOV::GetScalingValue() const { return _scaling; }

// --- Modeler object ------------------------------------------------------------------------------

void KORLawTOV::IsModified()
{
  ResetBuffer();
  KORTOVObject::IsModified();
}

void KORLawTOV::Clear()
{
  ResetBuffer();
  KORTOVObject::Clear();
}
