#ifndef KORTransfoDuplicate_h
#define KORTransfoDuplicate_h

#include "KORTransfoUnknown.h"

// Kinds 1, 3, 4, 8 and 9: added objects are copied and moved; a found object that the transformation
// leaves unchanged is shared (kind 1) or copied unchanged into the target factory (kinds 3 and 4);
// the duplicate-all kinds (8, 9) copy and move everything found.
class KORTransfoDuplicate : public KORTransfoUnknown
{
public:
  using KORTransfoUnknown::KORTransfoUnknown;

protected:
  KORScanMode FindScanMode() const override;
  KORScanMode AnalysisScanMode() const override;
  KORITOVObject* ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation) override;
  KORITOVObject* ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool iInvariant,
                              Form iForm) override;
};

#endif
