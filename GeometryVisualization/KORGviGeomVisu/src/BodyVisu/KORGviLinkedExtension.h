#ifndef KORGviLinkedExtension_h
#define KORGviLinkedExtension_h

#include "KORBRepBody.h"
#include "KORBRepExtensionLinks.h"

// The extension of class Ext linked to a B-rep object (made and linked the first time); a new one, not
// kept, for an object that keeps no links.
template <class Ext>
KORExtensionAdapter* KORGviLinkedExtension(KORBaseUnknown* iObject)
{
  KORBRepExtensionLinks* links = KORBRepBody::ExtensionLinksOf(iObject);
  if (links)
  {
    if (KORExtensionAdapter* found = links->Find(Ext::MetaObject()))
      return found;
  }
  Ext* made = new Ext(iObject);
  if (links)
    links->Link(made);
  return made;
}

#endif
