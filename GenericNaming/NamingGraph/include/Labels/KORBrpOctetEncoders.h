#ifndef KORBrpOctetEncoders_h
#define KORBrpOctetEncoders_h

#include "KORRawCollint.h"
#include "KORString.h"
#include "_SEQUENCE_octet.h"

// Octet forms of a label's fields; integers are 4 octets, least significant first. Reads answer 0 when
// read, 1 when the octets are not of that form (the output is then empty or 0).
_SEQUENCE_octet KORBrpWrite(const KORString& iText);
int KORBrpRead(const _SEQUENCE_octet& iOctets, KORString& oText);
_SEQUENCE_octet KORBrpWrite(long iValue);
int KORBrpRead(const _SEQUENCE_octet& iOctets, long& oValue);
_SEQUENCE_octet KORBrpWrite(const KORRawCollint& iList);
int KORBrpRead(const _SEQUENCE_octet& iOctets, KORRawCollint& oList);

// The host's 5-octet feature id (tag 9 and a 32-bit id) and its 4-octet form kept in labels.
int KORBrpGetIntFromSpecId(const _SEQUENCE_octet& iSpecId, int& oValue);
_SEQUENCE_octet* KORBrpGetSpecIdFromInt(int iValue);

#endif
