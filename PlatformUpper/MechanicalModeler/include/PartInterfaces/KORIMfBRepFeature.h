#ifndef KORIMfBRepFeature_h
#define KORIMfBRepFeature_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORISpecObject;

extern const IID IID_KORIMfBRepFeature;

// A B-rep feature seen from its making: the label that names its cells and the feature on whose body
// they are taken.
class KORIMfBRepFeature : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfBRepFeature)

public:
  virtual KORUnicodeString GetLabel() = 0;
  // Not referenced; null when the feature has none.
  virtual KORISpecObject* GetSupport() = 0;
  // The edge or face the label names, found on the body its feature outputs when first asked (the
  // feature keeps that body); null when the modeler finds none. Not referenced.
  virtual KORBaseUnknown* GetCell() = 0;
};

KORDeclareHandler(KORIMfBRepFeature, KORBaseUnknown);

#endif
