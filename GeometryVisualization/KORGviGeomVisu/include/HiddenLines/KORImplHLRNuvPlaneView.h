#ifndef KORImplHLRNuvPlaneView_h
#define KORImplHLRNuvPlaneView_h

#include "KORExtensionAdapter.h"

class KORHLRPlaneView;

// Served as KORIHLRPlaneView on B-rep bodies ("KORMKBody") and on the legacy elements that may carry
// solids: hands out hidden-line views of bodies.
class KORImplHLRNuvPlaneView : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORImplHLRNuvPlaneView(KORBaseUnknown* iObject) : KORExtensionAdapter(iObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iObject) { return new KORImplHLRNuvPlaneView(iObject); }

  // KORIHLRPlaneView: a new KORBodyHLRPlaneView, owned by the caller.
  KORHLRPlaneView* CreateHLRPlaneView();
};

#endif
