#ifndef KORTransfoSimplify_h
#define KORTransfoSimplify_h

#include "KORTransfoUnknown.h"

// Kind 0, the identity of the simplification manager: everything is invariant unless the analysis
// marked it; modifiable topology is simplified in place, anything else that changes is copied.
class KORTransfoSimplify : public KORTransfoUnknown
{
public:
  using KORTransfoUnknown::KORTransfoUnknown;

  void Run(KORMapGeoToAssoc& ioMap, int iRerun) override;
  short IsInvariant(KORGeometry* iObject, KORMapGeoToAssoc& ioMap) override;
  short IsInvariantW(KORCurve* iCurve, KORMapGeoToAssoc& ioMap, KORMathTransformation1D* oTransformation) override;
  short IsInvariantUV(KORSurface* iSurface, KORMapGeoToAssoc& ioMap,
                      KORMathTransformation2D* oTransformation) override;
  void AnalysisOfLinks(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap, KORScanMode iMode) override;

protected:
  KORITOVObject* ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation) override;
  KORITOVObject* ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool iInvariant,
                              Form iForm) override;
  const char* ComputeName(Form iForm) const override;

private:
  // Unknown answers become 1.
  short Invariance(KORITOVObject* iObject, KORMapGeoToAssoc& ioMap);
};

#endif
