#ifndef KORMacroPoint_h
#define KORMacroPoint_h

#include "KORPoint.h"

extern const IID IID_KORMacroPoint;

// A point standing for several confused points.
class KORMacroPoint : public KORPoint
{
  KORDeclareInterface(KORMacroPoint)

public:
  virtual KORPoint* Next(KORPoint* iCurrent, KORGeometry* iFilter) const = 0;
  virtual KORPoint* Next(KORPoint* iCurrent) const = 0;
  virtual KORPoint* Append(const KORPoint* iPoint) = 0;
  virtual void Remove(KORPoint* iPoint) = 0;
};

KORDeclareHandler(KORMacroPoint, KORPoint);

#endif
