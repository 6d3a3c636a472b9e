#ifndef KORExtIVisu_h
#define KORExtIVisu_h

#include "KORExtensionAdapter.h"

#include <memory>

class KORNotification;
class KORPathElement;
class KORPickPath;
class KORRep;
class KORRepPath;

// Base of the visualisation extensions: it keeps the representation that BuildRep built, which GetRep
// answers and GiveRep builds when there is none. A derived class implements BuildRep and the operations
// it handles; the others answer as below.
class KORExtIVisu : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtIVisu();
  explicit KORExtIVisu(KORBaseUnknown* iExtended);
  ~KORExtIVisu() override;

  virtual void SetGraphicAttribut();
  KORRep* GiveRep();
  KORRep* GetRep();
  // A new representation (the caller owns it), or null.
  virtual KORRep* BuildRep() = 0;
  // The default handling: counted (GetDefaultModifyCount), answers 0 and changes nothing.
  virtual int ModifyRep(const KORNotification& iNotification);
  // Drops the kept representation.
  virtual void UnreferenceRep();
  // Adds the kept representation to the path; answers 0.
  virtual int BuildRepPath(KORPathElement& iPath, KORRepPath& oRepPath);
  virtual int BuildHighlightLook(KORPathElement& iPath, KORRepPath& oRepPath);
  // When the pick went through the kept representation, appends the extended object; answers 0.
  virtual int DecodeGraphic(KORPickPath& iPickPath, KORPathElement& oPathElt);

  int GetDefaultModifyCount() const { return _defaultModifies; }

private:
  std::unique_ptr<KORRep> _rep;
  int _defaultModifies = 0;
};

#endif
