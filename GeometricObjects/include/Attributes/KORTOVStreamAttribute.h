#ifndef KORTOVStreamAttribute_h
#define KORTOVStreamAttribute_h

#include "KORTOVAttribute.h"

class KORListPtrKORITOVObject;
class KORTOVStream;
class KORTOVStreamAttrData;

// A persistent attribute: saved with its container, it can link other objects.
class KORTOVStreamAttribute : public KORTOVAttribute
{
public:
  KORTOVStreamAttribute() = default;
  ~KORTOVStreamAttribute() override;

  const KORTOVAttrId* GetTOVAttrId() const override;

  virtual void Stream(KORTOVStream& ioStream) const = 0;
  virtual void UnStream(KORTOVStream& ioStream) = 0;

  void AddLink(KORITOVObject* iObject);
  void RemoveLink(KORITOVObject* iObject);
  void SetLinks(const KORListPtrKORITOVObject& iObjects);
  // Emptied, then filled with the links.
  void GetLinks(KORListPtrKORITOVObject& oObjects) const;

  static KORTOVAttributeDef* KORTOVStreamAttributeDef;
  static const KORTOVAttrId _UAID;
  // The definition of this class, registered on first use.
  static KORTOVAttributeDef* Definition();

private:
  KORTOVStreamAttrData* _linkData = nullptr;
};

// The attribute when it is a stream attribute, else null.
void CastTo(KORTOVAttribute* iAttribute, KORTOVStreamAttribute*& oStreamAttribute);

#endif
