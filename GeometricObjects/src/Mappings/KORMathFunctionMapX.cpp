#include "KORMathFunctionMapX.h"

#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORLinearMapX.h"
#include "KORMathFunctionX.h"
#include "KORMathLinearX.h"
#include "KORMathTransformation1D.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "Mappings/KORMapXFunctionReader.h"
#include "Mappings/KORMapXTools.h"

#include <utility>

namespace
{
const KORMathFunctionX* FunctionMapXKeep(const KORMathFunctionX* iFunction, short iDuplicate)
{
  if (iDuplicate && iFunction)
    return iFunction->DeepDuplicate();
  return iFunction;
}

const KORMathFunctionX* FunctionMapXCopy(const KORMathFunctionX* iFunction)
{
  return iFunction ? iFunction->DeepDuplicate() : nullptr;
}

// iOuter(iInner(t)), owning both.
const KORMathFunctionX* FunctionMapXChain(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner)
{
  return KORMathFunctionX::CreateCompositionXDel(iOuter, iInner);
}

// x -> iScale x + iShift.
const KORMathFunctionX* FunctionMapXAffine(double iScale, double iShift) { return new KORMathLinearX(iShift, iScale); }

const char* FunctionMapXName(const KORMathFunctionX* iFunction) { return iFunction ? iFunction->IsA() : "NULL"; }
} // namespace

KORMathFunctionMapX::KORMathFunctionMapX(const KORCurve* iRefCurve, const KORCrvLimits& iRefLimits,
                                         const KORCurve* iCurve, const KORCrvLimits& iCurveLimits, double iMaxGap,
                                         const KORMathFunctionX* iF1, double iA1, double iB1,
                                         const KORMathFunctionX* iF2, double iA2, double iB2, short iDuplicate)
  : KORIdentityMapX(iRefCurve, iRefLimits, iCurve, iCurveLimits, iMaxGap)
  , _f1(FunctionMapXKeep(iF1, iDuplicate))
  , _a1(iA1)
  , _b1(iB1)
  , _f2(FunctionMapXKeep(iF2, iDuplicate))
  , _a2(iA2)
  , _b2(iB2)
{
}

KORMathFunctionMapX::KORMathFunctionMapX(const KORCurve* iRefCurve, double iRefLow, double iRefHigh,
                                         const KORCurve* iCurve, double iLow, double iHigh, double iMaxGap,
                                         const KORMathFunctionX* iF1, double iA1, double iB1,
                                         const KORMathFunctionX* iF2, double iA2, double iB2, short iDuplicate)
  : KORIdentityMapX(iRefCurve, iRefLow, iRefHigh, iCurve, iLow, iHigh, iMaxGap)
  , _f1(FunctionMapXKeep(iF1, iDuplicate))
  , _a1(iA1)
  , _b1(iB1)
  , _f2(FunctionMapXKeep(iF2, iDuplicate))
  , _a2(iA2)
  , _b2(iB2)
{
}

KORMathFunctionMapX::KORMathFunctionMapX(const KORMathFunctionMapX* iOther)
  : KORIdentityMapX(iOther)
  , _f1(FunctionMapXCopy(iOther->_f1.get()))
  , _a1(iOther->_a1)
  , _b1(iOther->_b1)
  , _f2(FunctionMapXCopy(iOther->_f2.get()))
  , _a2(iOther->_a2)
  , _b2(iOther->_b2)
{
}

KORMathFunctionMapX::~KORMathFunctionMapX() = default;

const KORMathFunctionX* KORMathFunctionMapX::GetFunction(const KORCurve* iCurve) const
{
  if (iCurve == _refCurve)
    return _f1.get();
  if (iCurve == _curve)
    return _f2.get();
  KORGeoThrowInputError(0x20019);
}

void KORMathFunctionMapX::GetMappingLimits(const KORCurve* iCurve, double& oLow, double& oHigh) const
{
  if (iCurve == _refCurve)
  {
    oLow = _a1;
    oHigh = _b1;
  }
  else if (iCurve == _curve)
  {
    oLow = _a2;
    oHigh = _b2;
  }
  else
    KORGeoThrowInputError(0x20019);
}

KORMathFunctionX* KORMathFunctionMapX::CreateFunctionX(short iOrientation) const
{
  const KORMathFunctionX* function = iOrientation ? _f1.get() : _f2.get();
  return function ? function->DeepDuplicate() : nullptr;
}

short KORMathFunctionMapX::GetOrientation() const
{
  if (_f2 && _f2->Eval(_b2) < _f2->Eval(_a2))
    return -1;
  return 1;
}

KORMapX::Type KORMathFunctionMapX::GetType() const { return KORMapXMathFunction; }

void KORMathFunctionMapX::Stream(KORTOVStream& ioStream) const
{
  KORIdentityMapX::Stream(ioStream);
  KORMathFunctionX::StreamFunction(ioStream, _f1.get());
  ioStream.WriteDouble(_a1);
  ioStream.WriteDouble(_b1);
  KORMathFunctionX::StreamFunction(ioStream, _f2.get());
  ioStream.WriteDouble(_a2);
  ioStream.WriteDouble(_b2);
}

void KORMathFunctionMapX::UnStream(KORTOVStream& ioStream)
{
  const IdentityRecord record = ReadIdentityRecord(ioStream);
  KORMapXFunctionReader reader;
  Function f1(reader.Read(ioStream));
  const double a1 = KORTOVRecordValues::ReadFinite(ioStream);
  const double b1 = KORTOVRecordValues::ReadFinite(ioStream);
  Function f2(reader.Read(ioStream));
  const double a2 = KORTOVRecordValues::ReadFinite(ioStream);
  const double b2 = KORTOVRecordValues::ReadFinite(ioStream);
  // The mapping evaluates both functions: a record without one of them cannot be used.
  if (!f1 || !f2)
    KORGeoThrowInternalError(0x20012);
  SetIdentityRecord(record);
  _f1 = std::move(f1);
  _a1 = a1;
  _b1 = b1;
  _f2 = std::move(f2);
  _a2 = a2;
  _b2 = b2;
}

KORMapX* KORMathFunctionMapX::SetCurve(const KORCurve* iOld, const KORCurve* iNew,
                                       const KORMathTransformation1D* iChange)
{
  if (iChange)
  {
    const double m = iChange->GetMatrix1D();
    const double v = iChange->GetVector1D();
    if (iOld == _refCurve)
    {
      _f1.reset(FunctionMapXChain(_f1.release(), FunctionMapXAffine(1.0 / m, -v / m)));
      _f2.reset(FunctionMapXChain(FunctionMapXAffine(m, v), _f2.release()));
      _a1 = *iChange * _a1;
      _b1 = *iChange * _b1;
    }
    else if (iOld == _curve)
    {
      _f1.reset(FunctionMapXChain(FunctionMapXAffine(m, v), _f1.release()));
      _f2.reset(FunctionMapXChain(_f2.release(), FunctionMapXAffine(1.0 / m, -v / m)));
      _a2 = *iChange * _a2;
      _b2 = *iChange * _b2;
    }
    else
      KORGeoThrowInputError(0x20019);
  }
  return KORIdentityMapX::SetCurve(iOld, iNew, iChange);
}

void KORMathFunctionMapX::Invert()
{
  std::swap(_f1, _f2);
  std::swap(_a1, _a2);
  std::swap(_b1, _b2);
  InvertIdentity();
}

KORMapX* KORMathFunctionMapX::Duplicate() const { return new KORMathFunctionMapX(this); }

KORMapX* KORMathFunctionMapX::Simplify() { return this; }

void KORMathFunctionMapX::Dump(KORTOVOutput& ioOutput) const
{
  ioOutput << "Mapping using two KORMathFunctionX :" << KORTOVOutput::endl;
  ioOutput << "        - RefCurve->Curve : " << FunctionMapXName(_f1.get()) << " defined in (" << _a1 << ", " << _b1
           << ")" << KORTOVOutput::endl;
  ioOutput << "        - Curve->RefCurve : " << FunctionMapXName(_f2.get()) << " defined in (" << _a2 << ", " << _b2
           << ")" << KORTOVOutput::endl;
}

void KORMathFunctionMapX::AdjustLimits() {}

void KORMathFunctionMapX::Compose(const KORMapX* iOther, const KORCurve* iShared)
{
  KORIdentityMapX::Compose(iOther, iShared);
  const KORCurve* newCurve = _curve;
  const bool sharedIsOtherRef = iShared == iOther->GetRefCurve();
  if (iOther->GetType() == KORMapXMathFunction)
  {
    const KORMathFunctionMapX* other = static_cast<const KORMathFunctionMapX*>(iOther);
    const KORMathFunctionX* toNew = other->GetFunction(iShared);
    const KORMathFunctionX* fromNew = other->GetFunction(newCurve);
    _f1.reset(FunctionMapXChain(FunctionMapXCopy(toNew), _f1.release()));
    _f2.reset(FunctionMapXChain(_f2.release(), FunctionMapXCopy(fromNew)));
    other->GetMappingLimits(newCurve, _a2, _b2);
  }
  else if (iOther->GetType() == KORMapXLinear)
  {
    // The other mapping changes its curve's parameter x into scale x + shift on its reference curve.
    const KORLinearMapX* other = static_cast<const KORLinearMapX*>(iOther);
    const short toNewInverse = sharedIsOtherRef ? 1 : 0;
    const double toNewScale = other->GetScale(toNewInverse);
    const double toNewShift = other->GetShift(toNewInverse);
    const double fromNewScale = other->GetScale(1 - toNewInverse);
    const double fromNewShift = other->GetShift(1 - toNewInverse);
    _f1.reset(FunctionMapXChain(FunctionMapXAffine(toNewScale, toNewShift), _f1.release()));
    _f2.reset(FunctionMapXChain(_f2.release(), FunctionMapXAffine(fromNewScale, fromNewShift)));
    const double a2 = toNewScale * _a2 + toNewShift;
    const double b2 = toNewScale * _b2 + toNewShift;
    _a2 = a2 < b2 ? a2 : b2;
    _b2 = a2 < b2 ? b2 : a2;
  }
}

// A mapping still waiting for its record has no functions: its raw maps are the identity's.
double KORMathFunctionMapX::GetEquivalentParamOnRefCurve(double iValue, short iOrientation) const
{
  if (!_f2)
    return KORIdentityMapX::GetEquivalentParamOnRefCurve(iValue, iOrientation);
  return _f2->Eval(KORMapXTools::Clamp(iValue, _a2, _b2));
}

double KORMathFunctionMapX::GetEquivalentParamOnCurve(double iValue, short iOrientation) const
{
  if (!_f1)
    return KORIdentityMapX::GetEquivalentParamOnCurve(iValue, iOrientation);
  return _f1->Eval(KORMapXTools::Clamp(iValue, _a1, _b1));
}
