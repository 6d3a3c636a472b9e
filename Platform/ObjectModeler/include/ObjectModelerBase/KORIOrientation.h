#ifndef KORIOrientation_h
#define KORIOrientation_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIOrientation;

// How an object sits in the object it belongs to: its orientation there and a point that places it.
class KORIOrientation : public KORBaseUnknown
{
  KORDeclareInterface(KORIOrientation)

public:
  // -1 or 1 for an oriented object, 0 for one without orientation.
  virtual int GetOrientation(const KORBaseUnknown* iContext) = 0;
  // Fills oPoint (three doubles) with the placing point; (0, 0, 0) when there is none.
  virtual void GetOrientationPoint(const KORBaseUnknown* iContext, double* oPoint) = 0;
};

KORDeclareHandler(KORIOrientation, KORBaseUnknown);

#endif
