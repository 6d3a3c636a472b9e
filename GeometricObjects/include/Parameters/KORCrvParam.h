#ifndef KORCrvParam_h
#define KORCrvParam_h

#include "KORCrvParamReference.h"
#include "KORParamData.h"

#include <iosfwd>

class KORCrvLimits;
class KORMathTransformation1D;
class KORTOVOutput;

// A point of a curve, stored as (local value, arc number) relative to the curve's parameter
// reference, which converts it to the global value on demand. The reference is not owned. Parameters
// on both sides of a knot are distinct values.
class KORCrvParam
{
public:
  KORCrvParam() = default;
  KORCrvParam(const KORCrvParam&) = default;
  KORCrvParam& operator=(const KORCrvParam&) = default;
  KORCrvParam(double iGlobal, const KORCrvParamReference* iReference);
  KORCrvParam(double iGlobal, const KORCrvParam& iOther);
  KORCrvParam(long iArcNumber, const double& iLocal, const KORCrvParam& iOther);
  KORCrvParam(const KORParamData& iData, const KORCrvParamReference* iReference)
    : _data(iData), _reference(iReference)
  {
  }
  KORCrvParam(double iRatio, const KORCrvParam& iParam1, const KORCrvParam& iParam2);
  KORCrvParam(double iRatio, const KORCrvLimits& iLimits);

  void SetParam(const KORCrvParam& iOther);
  void SetParam(const KORParamData& iData, const KORCrvParamReference* iReference)
  {
    _data = iData;
    _reference = iReference;
  }
  // The parameter at a ratio between two parameters: linear in local value on one arc, else
  // through the global values.
  void SetParam(double iRatio, const KORCrvParam& iParam1, const KORCrvParam& iParam2);
  // The parameter at a ratio inside limits (raises on empty limits).
  void SetParam(double iRatio, const KORCrvLimits& iLimits);
  void SetParam(double iGlobal);
  void SetParam(double iGlobal, const KORCrvParamReference* iReference);

  double GetParam() const;
  long GetArcNumber() const { return _data.arcNumber; }
  double GetLocalParam() const { return _data.localParam; }
  const KORCrvParamReference* GetReference() const { return _reference; }
  const KORParamData& GetParamData() const { return _data; }
  void SetArcNumber(long iArcNumber) { _data.arcNumber = iArcNumber; }
  void SetLocalParam(double iLocal) { _data.localParam = iLocal; }
  void SetReference(const KORCrvParamReference* iReference) { _reference = iReference; }

  // Exact order on (arc, local value); the reference is not involved.
  long operator<(const KORCrvParam& iOther) const;
  long operator<=(const KORCrvParam& iOther) const;
  long operator>(const KORCrvParam& iOther) const;
  long operator>=(const KORCrvParam& iOther) const;
  // Same record, or same arc and global values closer than KOREpsilon.
  long operator==(const KORCrvParam& iOther) const;
  // Global values at least KOREpsilon apart; not the negation of operator== across a knot.
  long operator!=(const KORCrvParam& iOther) const;
  // Difference of the global values.
  double operator-(const KORCrvParam& iOther) const;
  // Moves the parameter by a delta of global value.
  KORCrvParam& operator+=(double iDelta);
  KORCrvParam operator*(const KORMathTransformation1D& iTransformation) const;

protected:
  KORCrvParam(const KORParamData& iData, void* iUnused, const KORCrvParamReference* iReference);

private:
  KORParamData _data;
  const KORCrvParamReference* _reference = &KORDefaultCrvParamReference;
};

std::ostream& operator<<(std::ostream& ioStream, const KORCrvParam& iParam);
KORTOVOutput& operator<<(KORTOVOutput& ioOutput, const KORCrvParam& iParam);

#endif
