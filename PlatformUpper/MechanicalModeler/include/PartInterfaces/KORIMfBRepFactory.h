#ifndef KORIMfBRepFactory_h
#define KORIMfBRepFactory_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KORIMfBRepFeature;
class KORISpecObject;

extern const IID IID_KORIMfBRepFactory;

// The factory of B-rep features: an edge or a face that a label names on the body of a support
// feature. iContainer is the container to hold the feature, null for the factory's own. Each creation
// answers the new feature with one reference for the caller, or null for an empty label, a support
// that is not a feature of the container, or another container.
class KORIMfBRepFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIMfBRepFactory)

public:
  virtual KORIMfBRepFeature* CreateEdgeFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport,
                                               KORBaseUnknown* iContainer) = 0;
  virtual KORIMfBRepFeature* CreateFaceFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport,
                                               KORBaseUnknown* iContainer) = 0;
  // The point of an edge feature at a parameter from 0 (its start) to 1 (its end).
  virtual KORISpecObject* CreatePointOnEdge(KORISpecObject* iEdge, double iParameter, KORBaseUnknown* iContainer) = 0;
};

KORDeclareHandler(KORIMfBRepFactory, KORBaseUnknown);

#endif
