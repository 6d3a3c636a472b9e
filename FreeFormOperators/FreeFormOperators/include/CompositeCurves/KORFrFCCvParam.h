#ifndef KORFrFCCvParam_h
#define KORFrFCCvParam_h

#include "KORCrvParam.h"

// A point of a composite curve: the index of its curve in the chain (from 0), a parameter on that
// curve, and a global parameter that only the builder of the parameter sets and reads.
class KORFrFCCvParam
{
public:
  KORFrFCCvParam() = default;
  KORFrFCCvParam(long iIndex, KORCrvParam iCrvParam, double iParameter)
    : _index(iIndex), _crvParam(iCrvParam), _parameter(iParameter)
  {
  }
  KORFrFCCvParam(const KORFrFCCvParam& iOther)
    : _index(iOther.GetCrvIndex()), _crvParam(iOther.GetCrvParam()), _parameter(iOther.GetParameter())
  {
  }
  // Through the setters: a negative index of the source leaves this index unchanged.
  KORFrFCCvParam& operator=(const KORFrFCCvParam& iOther);
  virtual ~KORFrFCCvParam() = default;

  virtual long GetCrvIndex() const { return _index; }
  virtual KORCrvParam GetCrvParam() const { return _crvParam; }
  virtual double GetParameter() const { return _parameter; }
  // A negative index is ignored.
  virtual void SetCrvIndex(long iIndex);
  virtual void SetCrvParam(KORCrvParam iCrvParam) { _crvParam = iCrvParam; }
  virtual void SetParameter(double iParameter) { _parameter = iParameter; }

  // By curve index, then curve parameter; neither the global parameter nor the orientation plays a part.
  long operator>=(const KORFrFCCvParam& iOther) const;
  // Same curve and curve parameters within KOREpsilon: the two sides of a joint are not equal.
  long operator==(const KORFrFCCvParam& iOther) const;

private:
  long _index = 0;
  KORCrvParam _crvParam;
  double _parameter = 0.0;
};

#endif
