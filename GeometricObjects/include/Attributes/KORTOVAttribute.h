#ifndef KORTOVAttribute_h
#define KORTOVAttribute_h

#include "KORTOVAttrId.h"
#include "KORTOVAttributeDef.h"

#include <atomic>

class KORITOVObject;
class KORListPtrKORTOVAttribute;

// Data of another library attached to modeler objects. An attribute counts its references and
// destroys itself when the last one goes; a new attribute has none.
class KORTOVAttribute
{
public:
  KORTOVAttribute() = default;
  KORTOVAttribute(const KORTOVAttribute&) = delete;
  KORTOVAttribute& operator=(const KORTOVAttribute&) = delete;
  virtual ~KORTOVAttribute();

  virtual int IsPersistent() const;
  virtual int IsActive() const;
  virtual int IsLocal() const;
  virtual KORTOVAttrFunc GetAttrFunc() const;
  virtual KORTOVAttributeDef* GetAttributeDef() const = 0;
  // The attributes this one contains; none by default (the list is left as it is).
  virtual void GetListOfAttr(KORListPtrKORTOVAttribute& oAttributes) const;
  virtual const KORTOVAttrId* GetTOVAttrId() const;
  virtual int AddAttrRef();
  virtual int ReleaseAttrRef();
  virtual int GetNbAttrRef() const;
  virtual void PutObject(KORITOVObject* iObject);
  // 1 (equal) by default.
  virtual long Compare(const KORTOVAttribute& iOther) const;

  int IsATypeOf(const KORTOVAttrId* iId) const;
  // 0 when the definitions differ, else Compare.
  long operator==(const KORTOVAttribute& iOther) const;
  long operator!=(const KORTOVAttribute& iOther) const;

  // A new attribute of a registered class, or null when the identifier is null, not registered, or
  // its class has no creation function.
  static KORTOVAttribute* CreateAttribute(const KORTOVAttrId* iId);
  // Activate and Inactivate on the registered definition of a class (0 when it is not registered).
  static int Activate(const KORTOVAttrId* iId);
  static int Inactivate(const KORTOVAttrId* iId);

  static KORTOVAttributeDef* description;
  static const KORTOVAttrId _UAID;
  // The definition of this class, registered on first use.
  static KORTOVAttributeDef* Description();

  // While a container's attributes are written, the count field of an attribute holds the complement
  // (-1 - i) of its entry i in the streaming table, and the count is parked in that entry. The
  // writer reaches the field with these two and installs _FctParkedCount, which gives the parked
  // count of entry i (null outside the table); the counting operations then work on that count.
  int GetCountField() const { return _count; }
  void SetCountField(int iValue) { _count = iValue; }
  typedef int* (*KORTOVParkedCountFct)(int iEntry);
  static std::atomic<KORTOVParkedCountFct> _FctParkedCount;

private:
  // The count the counting operations work on, or null when it cannot be reached.
  int* ReachCount();

  int _count = 0;
};

// 1, 2, 3 ...: a new key for the process on every call.
int KORGiveUniqueAttributeKey();

#endif
