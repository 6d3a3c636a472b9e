#ifndef KORCSGDatumServices_h
#define KORCSGDatumServices_h

#include "KORUnicodeString.h"

#include <string>
#include <vector>

class KORCSGSolid;
class KORISpecObject;

// The check code of a legacy element's geometry for the solid's current format: 0 when it passes or
// the element offers no check, 2 when the check raises a KORError (traced with iErrorTrace); other
// errors go on.
int KORCSGCheckDatumGeometry(KORCSGSolid* iSolid, int iElement, const char* iErrorTrace);

// Makes the body that holds a pasted datum the current tool of the solid's part; nothing when the
// datum has no body.
void KORCSGMakeDatumBodyCurrent(KORCSGSolid* iSolid, KORISpecObject* iDatum);

// The body that holds a feature of the solid's part, or null.
KORISpecObject* KORCSGGetDatumBody(KORCSGSolid* iSolid, KORISpecObject* iDatum);

// A message of the conversion's catalog.
KORUnicodeString KORCSGDatumMessage(const char* iKey, const std::vector<std::string>& iParameters = {});

#endif
