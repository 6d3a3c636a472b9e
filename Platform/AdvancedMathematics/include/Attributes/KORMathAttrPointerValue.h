#ifndef KORMathAttrPointerValue_h
#define KORMathAttrPointerValue_h

#include "KORMathAttribute.h"

// An option carrying an object of the caller (the stop parameters of a sampling, a one-dimensional
// KORMathSetOfPointsND). The attribute does not own the object.
class KORMathAttrPointerValue : public KORMathAttribute
{
public:
  KORMathAttrPointerValue(const char* iName, void* iValue, long iFlag = 1)
    : KORMathAttribute(iName, iFlag)
    , _value(iValue)
  {
  }

  const char* IsA() const override;

  void* GetValue() const { return _value; }
  void SetValue(void* iValue) { _value = iValue; }

private:
  void* _value;
};

#endif
