#ifndef KORBrpFeatureServices_h
#define KORBrpFeatureServices_h

#include "KORBrpLists.h"
#include "KORISpecAttrAccess.h"

class KORBrpHashTable;
class KORBrpScope;

// The catalog of the stored selections and its start-ups.
extern const char* const KORBrpAccessCatalog;

// Appends to oResult the features (one reference each, for the caller) that the label features
// referenced by iFeature come from. A feature already in iVisited (when given) adds nothing; every
// feature is walked once, so features that refer to each other end.
void KORBrpAnalyseImpact(KORISpecAttrAccess* iFeature, KORListPtrKORBaseUnknown& oResult, KORBrpHashTable* iVisited);

// Graph tracing: append the nodes a scope kept (created or changed as "C"), or their descendants in
// another scope.
void KORBrpTraceHere(KORBrpScope* iScope, KORListPtrKORBrpObject& oNodes);
void KORBrpTraceInScope(KORBrpScope* iFrom, KORBrpScope* iTo, KORListPtrKORBrpObject& oNodes);
void KORBrpTraceInScope(KORBrpObject* iNode, KORBrpScope* iTo, KORListPtrKORBrpObject& oNodes);

#endif
