#ifndef KORListPtrKORTOVJournal_h
#define KORListPtrKORTOVJournal_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORTOVJournal);

#endif
