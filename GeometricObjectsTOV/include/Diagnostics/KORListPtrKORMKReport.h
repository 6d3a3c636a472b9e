#ifndef KORListPtrKORMKReport_h
#define KORListPtrKORMKReport_h

#include "KORListOfPtr.h"

// The reports of a check-up run, ranked from 1.
KORDeclareListPtr(KORMKReport);

#endif
