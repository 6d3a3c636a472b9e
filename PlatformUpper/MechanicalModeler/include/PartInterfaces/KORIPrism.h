#ifndef KORIPrism_h
#define KORIPrism_h

#include "KORInterfaceMacros.h"

class KORISpecObject;

extern const IID IID_KORIPrism;

// A pad or pocket: its two limits (a type, and the object the limit goes up to, e.g. a plane) and its
// direction. Setters answer 1, or 0 with nothing changed for refused input.
class KORIPrism : public KORBaseUnknown
{
  KORDeclareInterface(KORIPrism)

public:
  virtual int SetStartLimitType(int iType) = 0;
  virtual int SetEndLimitType(int iType) = 0;
  // A feature of the same part, or null to drop the object.
  virtual int SetStartLimitObject(KORISpecObject* iObject) = 0;
  virtual int SetEndLimitObject(KORISpecObject* iObject) = 0;
  // A finite non-null direction (three doubles), kept as a unit vector.
  virtual int SetDirection(const double* iDirection) = 0;
  virtual int GetStartLimitType() const = 0;
  virtual int GetEndLimitType() const = 0;
  // Not referenced; null when none.
  virtual KORISpecObject* GetStartLimitObject() const = 0;
  virtual KORISpecObject* GetEndLimitObject() const = 0;
  virtual void GetDirection(double* oDirection) const = 0;
};

KORDeclareHandler(KORIPrism, KORBaseUnknown);

#endif
