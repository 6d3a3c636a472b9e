#ifndef KORMathAttrString_h
#define KORMathAttrString_h

#include "KORMathAttribute.h"

// A switch option ("WithVectors", "InteriorExtremum" ...): its value is its flag.
class KORMathAttrString : public KORMathAttribute
{
public:
  explicit KORMathAttrString(const char* iName, long iFlag = 1)
    : KORMathAttribute(iName, iFlag)
  {
  }

  const char* IsA() const override;
};

#endif
