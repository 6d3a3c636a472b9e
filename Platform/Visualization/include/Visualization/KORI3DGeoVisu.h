#ifndef KORI3DGeoVisu_h
#define KORI3DGeoVisu_h

#include "KORInterfaceMacros.h"

class KORRep;

extern const IID IID_KORI3DGeoVisu;

// How an object is shown in 3D: its graphic representation, which belongs to the object. GiveRep
// builds it when there is none yet; GetRep answers it as it is (null when none was built). Both
// answer null for an object that cannot be shown.
class KORI3DGeoVisu : public KORBaseUnknown
{
  KORDeclareInterface(KORI3DGeoVisu)

public:
  virtual KORRep* GiveRep() = 0;
  virtual KORRep* GetRep() = 0;
};

KORDeclareHandler(KORI3DGeoVisu, KORBaseUnknown);

#endif
