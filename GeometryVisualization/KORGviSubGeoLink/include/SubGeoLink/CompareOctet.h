#ifndef CompareOctet_h
#define CompareOctet_h

#include "_SEQUENCE_octet.h"

// 1 when both sequences have the same length and the same octet at every index (two empty ones
// included), else 0: names compare case and length exactly.
int CompareOctet(const _SEQUENCE_octet& iFirst, const _SEQUENCE_octet& iSecond);

#endif
