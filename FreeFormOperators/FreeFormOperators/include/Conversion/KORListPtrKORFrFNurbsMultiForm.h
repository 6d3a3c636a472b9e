#ifndef KORListPtrKORFrFNurbsMultiForm_h
#define KORListPtrKORFrFNurbsMultiForm_h

#include "KORListOfPtr.h"

KORDeclareListPtr(KORFrFNurbsMultiForm);

#endif
