#ifndef KORPrdGetRootEventDispatcher_h
#define KORPrdGetRootEventDispatcher_h

class KORPrdEventDispatcher;

// The product structure's root event dispatcher with one more reference for the caller, null when the
// session has no product structure.
KORPrdEventDispatcher* KORPrdGetRootEventDispatcher();
// Sets the session's root dispatcher (null: none); the session holds a reference on it.
void KORPrdSetRootEventDispatcher(KORPrdEventDispatcher* iDispatcher);

#endif
