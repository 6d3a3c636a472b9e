#ifndef KORMmEdgeFeature_h
#define KORMmEdgeFeature_h

#include "Modeler/KORMmBRepFeature.h"

// An edge feature ("EdgeFeature"): the B-rep feature of a rolling edge, served as KORIMfRedge too.
class KORMmEdgeFeature : public KORMmBRepFeature
{
  KORDeclareClass

public:
  KORMmEdgeFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport)
    : KORMmBRepFeature("EdgeFeature", iLabel, iSupport)
  {
  }

protected:
  bool IsEdge() const override { return true; }
};

#endif
