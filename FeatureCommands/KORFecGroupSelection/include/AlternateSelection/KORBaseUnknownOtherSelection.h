#ifndef KORBaseUnknownOtherSelection_h
#define KORBaseUnknownOtherSelection_h

#include "KORExtensionAdapter.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"

class KORPathElement;

// KORIAlternateSelection for any object (the extension of the late type "KORBaseUnknown"): its display
// name, and the alternatives that a stored selection path shows beside the path's second object. The
// path is held by one reference while it is stored.
class KORBaseUnknownOtherSelection : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORBaseUnknownOtherSelection(KORBaseUnknown* iExtended);
  ~KORBaseUnknownOtherSelection() override;

  // The object's display name (unless empty, ".1" or ".1.1"), else its alias, else its class name.
  KORListValKORUnicodeString* ListDisplayNames();
  // Null without a path or when its second object offers no KORIAlternateSelection; else the second
  // object and its brothers that offer it, after handing that object the path of the alternatives.
  KORListValKORBaseUnknown_var* ListAlternates();
  // Replaces the stored path (null drops it).
  void SetSelectionPath(KORPathElement* iPath);
  KORPathElement* GetSelectionPath() const { return _path; }

private:
  KORPathElement* _path = nullptr;
};

#endif
