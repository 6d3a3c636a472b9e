#ifndef KORMmParm_h
#define KORMmParm_h

#include "KORClassMacros.h"
#include "KORFeature.h"

#include <string>

// A real parameter of the part container ("RealParameter", its name and value as arguments), served
// as the application's parameter interface KORICkeParm. Its value is the feature's second argument, so
// that a valuation is what the document keeps.
class KORMmParm : public KORFeature
{
  KORDeclareClass

public:
  // The magnitude of a parameter without a unit.
  static constexpr const char* RealType = "REAL";

  KORMmParm() : KORFeature(KORUnicodeString("RealParameter"), KORUnicodeString("")) {}

  // KORICkeParm.
  const char* GetParmName();
  const char* GetMagnitude() { return RealType; }
  void Valuate(double iSIValue);
  double Value();
  void SetUserAccess(int iMode) { _access = iMode; }
  int GetUserAccess() { return _access; }

  double GetRealValue() const;

private:
  std::string _nameText;
  int _access = 3;
};

#endif
