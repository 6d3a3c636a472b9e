#ifndef KORMmParm_h
#define KORMmParm_h

#include "KORClassMacros.h"
#include "KORFeature.h"

#include <string>

// A real parameter of the part container ("RealParameter", its name and value as arguments), served
// as the platform's KORICkeParm: a value of no magnitude ("REAL"), editable unless its access mode is 1.
class KORMmParm : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmParm(double iValue)
    : KORFeature(KORUnicodeString("RealParameter"), KORUnicodeString("")), _value(iValue)
  {
  }

  double GetRealValue() const { return _value; }
  // The value a read part gives back (its second argument).
  void SetRealValue(double iValue) { _value = iValue; }

  // KORICkeParm.
  const char* GetParmName()
  {
    _nameText = GetName().ConvertToChar();
    return _nameText.c_str();
  }
  const char* GetMagnitude() { return "REAL"; }
  // A value that is not finite is refused; the second argument follows the value.
  void Valuate(double iValue);
  double Value() { return _value; }
  void SetUserAccess(int iMode) { _access = iMode; }
  int GetUserAccess() { return _access; }

private:
  double _value;
  int _access = 3;
  std::string _nameText;
};

#endif
