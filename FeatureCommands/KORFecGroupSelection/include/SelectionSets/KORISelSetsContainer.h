#ifndef KORISelSetsContainer_h
#define KORISelSetsContainer_h

#include "KORBaseUnknown_var.h"
#include "KORMetaClass.h"

extern const IID IID_KORISelSetsContainer;

// Marks the container of a document's selection sets; adds no operation to the base object.
// Its identifier is fixed, so its meta-class is made here rather than generated.
class KORISelSetsContainer : public KORBaseUnknown
{
public:
  static const KORMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();
};

class KORISelSetsContainer_var : public KORInterfaceVar<KORISelSetsContainer, KORBaseUnknown_var>
{
public:
  using KORInterfaceVar<KORISelSetsContainer, KORBaseUnknown_var>::KORInterfaceVar;
  using KORInterfaceVar<KORISelSetsContainer, KORBaseUnknown_var>::operator=;
  KORISelSetsContainer_var() = default;
};

#endif
