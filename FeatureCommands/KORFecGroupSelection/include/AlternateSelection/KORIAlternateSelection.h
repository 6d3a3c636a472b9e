#ifndef KORIAlternateSelection_h
#define KORIAlternateSelection_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"

class KORPathElement;

extern const IID IID_KORIAlternateSelection;

// What the other-selection service asks of an object when the user wants another candidate than the
// one picked: a name to show, the objects standing beside it along a selection path, and that path.
class KORIAlternateSelection : public KORBaseUnknown
{
  KORDeclareInterface(KORIAlternateSelection)

public:
  // A new list (the caller's) with one name.
  virtual KORListValKORUnicodeString* ListDisplayNames() = 0;
  // A new list (the caller's) of the object and its alternatives, or null.
  virtual KORListValKORBaseUnknown_var* ListAlternates() = 0;
  virtual void SetSelectionPath(KORPathElement* iPath) = 0;
};

KORDeclareHandler(KORIAlternateSelection, KORBaseUnknown);

#endif
