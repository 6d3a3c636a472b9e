#ifndef KORICkeParm_h
#define KORICkeParm_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORICkeParm;

// A knowledge parameter: a named value of a magnitude (a length or an angle) held in SI units (metre,
// radian). The user access mode says whether its editors take typed values: 1 read only, 3 (the
// default) editable.
class KORICkeParm : public KORBaseUnknown
{
  KORDeclareInterface(KORICkeParm)

public:
  virtual const char* GetParmName() = 0;
  virtual const char* GetMagnitude() = 0;
  virtual void Valuate(double iSIValue) = 0;
  virtual double Value() = 0;
  virtual void SetUserAccess(int iMode) = 0;
  virtual int GetUserAccess() = 0;
};

KORDeclareHandler(KORICkeParm, KORBaseUnknown);

#endif
