#ifndef KORListPtrKORReportPartition_h
#define KORListPtrKORReportPartition_h

#include "KORListOfPtr.h"

// Pointer list of partitions; it does not own them.
KORDeclareListPtr(KORReportPartition);

#endif
