#ifndef KORSpecObjectExt_h
#define KORSpecObjectExt_h

#include "KORExtensionAdapter.h"

class KORFeature;

// Base of the extensions that serve LifeCycleObject on a type of feature: its remove takes the feature
// out of its document (nothing for a feature in none). A derived extension cleans up what is its own,
// then calls this one.
class KORSpecObjectExt : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSpecObjectExt(KORBaseUnknown* iFeature) : KORExtensionAdapter(iFeature) {}
  virtual void remove(int iForCloseContext);

protected:
  // The extended feature, null when it is none.
  KORFeature* GetFeature() const;
};

#endif
