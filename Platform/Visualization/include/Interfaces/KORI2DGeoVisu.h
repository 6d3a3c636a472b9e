#ifndef KORI2DGeoVisu_h
#define KORI2DGeoVisu_h

#include "KORInterfaceMacros.h"

class KORNotification;
class KORPathElement;
class KORPickPath;
class KORRep;
class KORRepPath;

extern const IID IID_KORI2DGeoVisu;

// How an object is shown in a 2D viewer, in the parameters of its surface: its graphic
// representation, which belongs to the object. GiveRep builds it when there is none yet; GetRep
// answers it as it is (null when none was built); BuildRep builds a new one (the caller owns it). Both
// answer null for an object that cannot be shown. ModifyRep answers 1 when it handled a notification;
// BuildRepPath and BuildHighlightLook give the representations and sub-elements of a path of objects,
// DecodeGraphic the objects of a pick.
class KORI2DGeoVisu : public KORBaseUnknown
{
  KORDeclareInterface(KORI2DGeoVisu)

public:
  virtual KORRep* GiveRep() = 0;
  virtual KORRep* GetRep() = 0;
  virtual KORRep* BuildRep() = 0;
  virtual int ModifyRep(const KORNotification& iNotification) = 0;
  virtual void UnreferenceRep() = 0;
  virtual int BuildRepPath(KORPathElement& iPath, KORRepPath& oRepPath) = 0;
  virtual int BuildHighlightLook(KORPathElement& iPath, KORRepPath& oRepPath) = 0;
  virtual int DecodeGraphic(KORPickPath& iPickPath, KORPathElement& oPathElt) = 0;
};

KORDeclareHandler(KORI2DGeoVisu, KORBaseUnknown);

#endif
