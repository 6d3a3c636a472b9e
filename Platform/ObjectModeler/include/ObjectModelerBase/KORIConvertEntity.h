#ifndef KORIConvertEntity_h
#define KORIConvertEntity_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

class KORIContainer;
class KORListPtrKORFormat;

extern const IID IID_KORIConvertEntity;

// An element that converts itself into the objects of a target container, in the formats asked for;
// it answers what it made.
class KORIConvertEntity : public KORBaseUnknown
{
  KORDeclareInterface(KORIConvertEntity)

public:
  virtual KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat* iFormats,
                                                    const KORIContainer* iContainer) = 0;
};

KORDeclareHandler(KORIConvertEntity, KORBaseUnknown);

#endif
