#ifndef KORMathAttrIntegerValue_h
#define KORMathAttrIntegerValue_h

#include "KORMathAttribute.h"

// An integer option ("SamplingPointsX" ...).
class KORMathAttrIntegerValue : public KORMathAttribute
{
public:
  KORMathAttrIntegerValue(const char* iName, long iValue, long iFlag = 1)
    : KORMathAttribute(iName, iFlag)
    , _value(iValue)
  {
  }

  const char* IsA() const override;

  long GetValue() const { return _value; }
  void SetValue(long iValue) { _value = iValue; }

private:
  long _value;
};

#endif
