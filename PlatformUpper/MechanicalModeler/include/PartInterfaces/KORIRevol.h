#ifndef KORIRevol_h
#define KORIRevol_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIRevol;

// A shaft or groove: its two limit angles in degrees (360 and 0 when made). Setters answer 1, or 0
// with nothing changed for a non-finite angle.
class KORIRevol : public KORBaseUnknown
{
  KORDeclareInterface(KORIRevol)

public:
  virtual int SetStartAngle(double iAngle) = 0;
  virtual int SetEndAngle(double iAngle) = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
};

KORDeclareHandler(KORIRevol, KORBaseUnknown);

#endif
