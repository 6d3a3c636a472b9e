#ifndef KORMathAttrDoubleValue_h
#define KORMathAttrDoubleValue_h

#include "KORMathAttribute.h"

// A real option ("LimitValue" ...). Callers may change the value between two solves of the same list.
class KORMathAttrDoubleValue : public KORMathAttribute
{
public:
  KORMathAttrDoubleValue(const char* iName, double iValue, long iFlag = 1)
    : KORMathAttribute(iName, iFlag)
    , _value(iValue)
  {
  }

  const char* IsA() const override;

  double GetValue() const { return _value; }
  void SetValue(double iValue) { _value = iValue; }

private:
  double _value;
};

#endif
