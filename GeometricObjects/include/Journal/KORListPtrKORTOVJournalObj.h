#ifndef KORListPtrKORTOVJournalObj_h
#define KORListPtrKORTOVJournalObj_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORTOVJournalObj);

#endif
