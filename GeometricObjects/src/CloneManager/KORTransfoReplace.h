#ifndef KORTransfoReplace_h
#define KORTransfoReplace_h

#include "KORTransfoUnknown.h"

// Kind 2, a similitude: an object whose users are all in the set moves in place; another one is
// copied and moved; a found object that the transformation leaves unchanged stays.
class KORTransfoReplace : public KORTransfoUnknown
{
public:
  using KORTransfoUnknown::KORTransfoUnknown;

protected:
  KORScanMode FindScanMode() const override { return KORScanReplace; }
  KORITOVObject* ImageOfAdded(KORITOVObject* iObject, KORAssociation& ioAssociation) override;
  KORITOVObject* ImageOfFound(KORITOVObject* iObject, KORAssociation& ioAssociation, bool iInvariant,
                              Form iForm) override;
};

#endif
