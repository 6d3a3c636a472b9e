#ifndef KORForeignGeometryData_h
#define KORForeignGeometryData_h

#include "KORTOVStreamAttribute.h"

class KORCloneManager;
class KORGeometry;
class KORMK_CHECKUP;
class KORTOVOutput;
class KORTransfoManager;

// The data of a foreign geometry: a geometry whose shape is defined by code outside the modeler. The
// outside code derives from the curve or surface data, implements the pure operations and gives an
// instance to the factory; the modeler object that owns it (the owner) attaches it as an attribute,
// declares itself with SetOwningObject and forwards its geometric queries to it. The attribute
// machinery never creates a foreign data by itself: the outside code provides every instance, also
// when a model is read back.
class KORForeignGeometryData : public KORTOVStreamAttribute
{
public:
  KORForeignGeometryData() = default;
  // A copy has no owner.
  KORForeignGeometryData(const KORForeignGeometryData& iOther);
  // Keeps the owner.
  KORForeignGeometryData& operator=(const KORForeignGeometryData& iOther);
  ~KORForeignGeometryData() override;

  KORTOVAttributeDef* GetAttributeDef() const override;
  const KORTOVAttrId* GetTOVAttrId() const override;

  virtual KORForeignGeometryData* Clone(KORCloneManager& iManager) const = 0;
  virtual void Move3D(KORTransfoManager& iManager) = 0;
  // A similitude moves a clone of the owner; another transformation of a surface gives a linear
  // transformation surface of the owner. Raises internal error 0x20008 otherwise.
  virtual KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) const;
  virtual void Dump(KORTOVOutput& ioOutput) const;
  // 16.
  virtual long GetSize() const;
  // Does nothing.
  virtual void CheckUp(KORMK_CHECKUP* ioCheckUp);

  void SetOwningObject(KORGeometry* iOwner) { _owner = iOwner; }

  static const KORTOVAttrId _UAID;
  static KORTOVAttributeDef* KORForeignGeometryDataDef;
  // The definition of this class, registered on first use.
  static KORTOVAttributeDef* Definition();

protected:
  KORGeometry* GetInterface() const { return _owner; }
  // The owner's container's infinite value. Raises internal error 0x2000e when there is no owner or
  // no container.
  double GetInfinite() const;
  // The owner; raises internal error 0x2000e, with iClassName, when there is none.
  KORGeometry* GetOwner(const char* iClassName) const;

private:
  KORGeometry* _owner = nullptr;
};

#endif
