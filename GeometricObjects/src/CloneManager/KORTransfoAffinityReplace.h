#ifndef KORTransfoAffinityReplace_h
#define KORTransfoAffinityReplace_h

#include "KORTransfoUnknown.h"

// Kind 7, a transformation that is no similitude: only transformed surfaces can follow it in place
// (by the rule of the replacement); everything else is copied and moved.
class KORTransfoAffinityReplace : public KORTransfoUnknown
{
public:
  using KORTransfoUnknown::KORTransfoUnknown;

protected:
  KORScanMode FindScanMode() const override { return KORScanReplace; }
  KORScanMode AnalysisScanMode() const override { return KORScanShare; }
  KORITOVObject* ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation) override;
  KORITOVObject* ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool iInvariant,
                              Form iForm) override;
};

#endif
