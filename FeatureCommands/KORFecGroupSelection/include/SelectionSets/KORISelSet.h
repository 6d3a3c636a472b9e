#ifndef KORISelSet_h
#define KORISelSet_h

#include "KORBaseUnknown_var.h"
#include "KORMetaClass.h"

extern const IID IID_KORISelSet;

// Marks a selection set among the members of a sets container; adds no operation to the base object.
// Its identifier is fixed, so its meta-class is made here rather than generated.
class KORISelSet : public KORBaseUnknown
{
public:
  static const KORMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();
};

class KORISelSet_var : public KORInterfaceVar<KORISelSet, KORBaseUnknown_var>
{
public:
  using KORInterfaceVar<KORISelSet, KORBaseUnknown_var>::KORInterfaceVar;
  using KORInterfaceVar<KORISelSet, KORBaseUnknown_var>::operator=;
  KORISelSet_var() = default;
};

#endif
