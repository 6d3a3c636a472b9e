#ifndef KORParmDictionary_h
#define KORParmDictionary_h

#include "KORICkeParm.h"

// The factory of volatile parameters (held by their handles only, in no document).
class KORParmVolatileFactory
{
public:
  // A new parameter of the magnitude (KORParmDictionary::LengthType or AngleType), valued 0; null for
  // another magnitude. The handle holds the only reference.
  KORICkeParm_var CreateDimension(const char* iMagnitude, const char* iName) const;
};

class KORParmDictionary
{
public:
  static constexpr const char* LengthType = "LENGTH";
  static constexpr const char* AngleType = "ANGLE";
  static const KORParmVolatileFactory* GetVolatileFactory();
};

#endif
