#ifndef KORIHLRPlaneView_h
#define KORIHLRPlaneView_h

#include "KORInterfaceMacros.h"

class KORHLRPlaneView;

extern const IID IID_KORIHLRPlaneView;

// Hands out a hidden-line view that computes the visible lines of the objects it is given; the
// caller owns it.
class KORIHLRPlaneView : public KORBaseUnknown
{
  KORDeclareInterface(KORIHLRPlaneView)

public:
  virtual KORHLRPlaneView* CreateHLRPlaneView() = 0;
};

KORDeclareHandler(KORIHLRPlaneView, KORBaseUnknown);

#endif
