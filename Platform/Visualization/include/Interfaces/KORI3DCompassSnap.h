#ifndef KORI3DCompassSnap_h
#define KORI3DCompassSnap_h

#include "KORInterfaceMacros.h"

class KORMathAxis;

extern const IID IID_KORI3DCompassSnap;

// Where the compass snaps on an object it is dropped on. iPicked is what was picked (a path of objects
// offering KORISearchObject); ioAxis, when given, is the compass's axis, which the object may move.
// Answers 0 when the object handled the snap, 1 when the compass snaps as usual.
class KORI3DCompassSnap : public KORBaseUnknown
{
  KORDeclareInterface(KORI3DCompassSnap)

public:
  virtual int SnapCompass(KORBaseUnknown* iPicked, KORMathAxis* ioAxis) = 0;
};

KORDeclareHandler(KORI3DCompassSnap, KORBaseUnknown);

#endif
