#ifndef KORBrpLocationConversions_h
#define KORBrpLocationConversions_h

#include "KORINamingContext.h"
#include "KORString.h"
#include "KORUnicodeString.h"
#include "_SEQUENCE_octet.h"

class KORBrpLocation;

// Separators of old-style labels ("#12Face>x[a>b]>y").
extern const char* const KORBrpNodeSeparator;
extern const char* const KORBrpInfoSeparatorOpen;
extern const char* const KORBrpInfoSeparatorClose;
extern const char* const KORBrpDieze;
extern const char* const KORBrpFathersSeparator;

// Readable forms of a label's fields: the creating feature by its name, the cell's name as a text.
KORUnicodeString KORBrpLocGetSpecName(const _SEQUENCE_octet& iSpecId, const KORINamingContext_var& iContext);
_SEQUENCE_octet KORBrpLocGetSpecId(const KORUnicodeString& iName, const KORINamingContext_var& iContext);
KORUnicodeString KORBrpLocGetNameName(const _SEQUENCE_octet& iName);
_SEQUENCE_octet KORBrpLocGetNameId(const KORUnicodeString& iText);

// Splits at the first separator at bracket depth 0: answers what comes before, leaves the rest.
KORUnicodeString KORBrpGetSubString(KORUnicodeString& ioText, const KORUnicodeString& iSeparator);
// The part between the outer opening and closing texts; leaves what follows the closing text.
KORUnicodeString KORBrpGetSubString(KORUnicodeString& ioText, const KORUnicodeString& iOpen,
                                    const KORUnicodeString& iClose);

// Old-style labels: "#", a feature id and a name.
KORBrpLocation* CreateFromOldEtiquette(const KORString& iText);
KORString CreateOldEtiquetteFromLoc(const KORBrpLocation* iLabel);

#endif
