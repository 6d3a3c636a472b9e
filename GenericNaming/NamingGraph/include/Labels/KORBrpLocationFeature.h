#ifndef KORBrpLocationFeature_h
#define KORBrpLocationFeature_h

#include "KORIContainer.h"
#include "KORISpecObject.h"

class KORBrpLocation;

// A label kept as a "BrpLocation" feature of a document: "_Creating_Spec" (the creating feature),
// "_Name" (the name's octets) and "_Idents" (one sub-feature per sub-label).
KORISpecObject_var KORBrpFeatureFromLocation(const KORBrpLocation* iLabel, const KORIContainer_var& iContainer);
KORBrpLocation* KORBrpLocationFromFeature(KORISpecObject* iFeature);

#endif
