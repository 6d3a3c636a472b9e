#ifndef KORLinkablePlanTmp_h
#define KORLinkablePlanTmp_h

#include "KORLinkableTmp.h"
#include "KORMathPlane.h"
#include "KORPlane.h"

// A plane of an element: a plane of the temporary factory, removed from it when the object ends.
class KORLinkablePlanTmp : public KORLinkableTmp
{
  KORDeclareClass

public:
  KORLinkablePlanTmp(KORMathPlane iPlane, KORILinkableObject_var iFather, const _SEQUENCE_octet& iName);
  ~KORLinkablePlanTmp() override;

  // KORIOrientation: 0, and the plane's origin.
  int GetOrientation(const KORBaseUnknown* iContext);
  void GetOrientationPoint(const KORBaseUnknown* iContext, double* oPoint);

  const KORPlane_var& GetPlane() const { return _plane; }

private:
  KORPlane_var _plane;
};

#endif
