#ifndef KOROwnedTOV_h
#define KOROwnedTOV_h

#include "KORGeometryTOV.h"

// Geometry base of the objects that another geometry may own. The modeler's objects have no owner:
// GetOwner answers null and SetOwner keeps nothing.
class KOROwnedTOV : public KORGeometryTOV
{
  KORDeclareTOVMetaClass

public:
  ~KOROwnedTOV() override;

  KORGeometry* GetOwner() const { return nullptr; }
  void SetOwner(KORGeometry*) {}

protected:
  KOROwnedTOV();
  KOROwnedTOV(const KOROwnedTOV& iOther);
  KOROwnedTOV& operator=(const KOROwnedTOV& iOther);
};

#endif
