#ifndef KOROleInsertionManager_h
#define KOROleInsertionManager_h

#include "KORISpecObject.h"

class KORListValKORISpecObject_var;

// Updating the links of embedded objects through the OLE update-links dialog.
class KOROleInsertionManager
{
public:
  // The dialog over the objects' links: with iAutomaticOnly 1 only the links updated always, counted;
  // with any other value every link, counted 0.
  static void Update(KORListValKORISpecObject_var* iObjects, unsigned char iAutomaticOnly);
  static void UIConvertion(const KORISpecObject_var& iObject, unsigned char iFlag);
};

#endif
