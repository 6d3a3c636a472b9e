#ifndef KORPasteOlvContainer_h
#define KORPasteOlvContainer_h

#include "KORExtensionAdapter.h"
#include "KORListValKORBaseUnknown_var.h"

class KORIContainer;
class KORListPtrKORFormat;

// The converter of a whole legacy container (late type "KORContainer"): what every element of the
// kinds a conversion takes gives through its own converter, in order. For a set of containers
// (subtype 35 or 37) the elements of each of its containers.
class KORPasteOlvContainer : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORPasteOlvContainer(KORBaseUnknown* iElementObject) : KORExtensionAdapter(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  // No format: "KORVA_SPEC". Nothing for an element that is no container or a target without a
  // geometry factory; a failed legacy read raises KORCSGError.
  virtual KORListValKORBaseUnknown_var ConvertEntity(const KORListPtrKORFormat* iFormats,
                                                    const KORIContainer* iContainer);
};

#endif
