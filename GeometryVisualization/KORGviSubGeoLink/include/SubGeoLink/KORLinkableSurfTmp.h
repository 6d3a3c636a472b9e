#ifndef KORLinkableSurfTmp_h
#define KORLinkableSurfTmp_h

#include "KORLinkableTmp.h"
#include "KORSurface.h"

// The surface of a face: it keeps the surface it is given (which belongs to its model and stays
// there), and answers the surface's interfaces, then its father's.
class KORLinkableSurfTmp : public KORLinkableTmp
{
  KORDeclareClass

public:
  KORLinkableSurfTmp(KORSurface_var iSurface, KORILinkableObject_var iFather, const _SEQUENCE_octet& iName);
  ~KORLinkableSurfTmp() override;

  // KORIOrientation: the surface's orientation, and the point the father's face gives.
  int GetOrientation(const KORBaseUnknown* iContext);
  void GetOrientationPoint(const KORBaseUnknown* iContext, double* oPoint);

  const KORSurface_var& GetSurface() const { return _surface; }

private:
  KORSurface_var _surface;
};

#endif
