#ifndef KORFEListTypes_h
#define KORFEListTypes_h

#include "KORListOfPtr.h"

// The editor's pointer lists (ranked from 1, not owning), over forward declarations.
KORDeclareListPtr(KORPrimaryFunction);
KORDeclareListPtr(KORGraphicFunction);
KORDeclareListPtr(KORRuler);
KORDeclareListPtr(KORYAxis);
KORDeclareListPtr(KORInterval);

#endif
