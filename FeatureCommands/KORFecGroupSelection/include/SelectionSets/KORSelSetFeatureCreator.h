#ifndef KORSelSetFeatureCreator_h
#define KORSelSetFeatureCreator_h

#include "KORIContainer.h"
#include "KORIEarlySpec.h"

// Makes the features of selection sets in one sets container.
class KORSelSetFeatureCreator
{
public:
  explicit KORSelSetFeatureCreator(KORIContainer* iSetsContainer);
  KORSelSetFeatureCreator(const KORSelSetFeatureCreator&) = delete;
  KORSelSetFeatureCreator& operator=(const KORSelSetFeatureCreator&) = delete;
  virtual ~KORSelSetFeatureCreator();

  // A new set named "Set" in the container, with one reference for the caller; null without a
  // container or when the container refuses it.
  virtual KORIEarlySpec* CreateSet();
  // A new member path named "SelSetPath", the same way.
  virtual KORIEarlySpec* CreateMemberPath();

  KORIContainer* GetContainer() const { return _container; }

private:
  KORIContainer_var _container;
};

#endif
