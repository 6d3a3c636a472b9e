#ifndef KORMmFaceFeature_h
#define KORMmFaceFeature_h

#include "Modeler/KORMmBRepFeature.h"

// A face feature ("FaceFeature"): the B-rep feature of a face, served as KORIMfFsur too.
class KORMmFaceFeature : public KORMmBRepFeature
{
  KORDeclareClass

public:
  KORMmFaceFeature(const KORUnicodeString& iLabel, KORISpecObject* iSupport)
    : KORMmBRepFeature("FaceFeature", iLabel, iSupport)
  {
  }

protected:
  bool IsEdge() const override { return false; }
};

#endif
