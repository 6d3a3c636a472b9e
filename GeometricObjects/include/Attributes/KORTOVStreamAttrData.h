#ifndef KORTOVStreamAttrData_h
#define KORTOVStreamAttrData_h

#include "KORListPtrKORITOVObject.h"

// The objects a stream attribute links. Every object that enters the list is given to the add hook
// and every object that leaves it to the release hook; the object model installs both at load so
// that a link counts as a use of the object.
class KORTOVStreamAttrData
{
public:
  typedef int (*KORTOVReferenceFct)(KORITOVObject* iObject);

  KORTOVStreamAttrData() = default;
  KORTOVStreamAttrData(const KORTOVStreamAttrData&) = delete;
  KORTOVStreamAttrData& operator=(const KORTOVStreamAttrData&) = delete;
  ~KORTOVStreamAttrData();

  // Appends a non-null object.
  void Add(KORITOVObject* iObject);
  // Removes the first occurrence of the object.
  void Remove(KORITOVObject* iObject);
  // Replaces the list; null entries are kept and given to no hook.
  void Set(const KORListPtrKORITOVObject& iObjects);
  const KORListPtrKORITOVObject& GetList() const { return _objects; }

  static int SetAddReference(KORTOVReferenceFct iFct);
  static int SetReleaseReference(KORTOVReferenceFct iFct);
  static KORTOVReferenceFct _FctAddReference;
  static KORTOVReferenceFct _FctReleaseReference;

private:
  KORListPtrKORITOVObject _objects;
};

#endif
