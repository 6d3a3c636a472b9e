#ifndef KORSpecOleSiteRemove_h
#define KORSpecOleSiteRemove_h

#include "KORSpecObjectExt.h"

// The removal of an embedded-object site from its document: when the site goes alone (not with its
// document) and lies in a document, and its inserted object is set, the site stops following its
// object, the views drop it and its object is closed; then the feature is removed.
class KORSpecOleSiteRemove : public KORSpecObjectExt
{
  KORDeclareClass

public:
  explicit KORSpecOleSiteRemove(KORBaseUnknown* iSite) : KORSpecObjectExt(iSite) {}
  void remove(int iForCloseContext) override;
};

#endif
