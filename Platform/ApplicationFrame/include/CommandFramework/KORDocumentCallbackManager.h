#ifndef KORDocumentCallbackManager_h
#define KORDocumentCallbackManager_h

class KORCallbackManager;
class KORDocument;

// The callback manager through which a document publishes its events (its modification); made on
// first request, it lives as long as the document. Null for a null document.
KORCallbackManager* KORGetDocumentCallbackManager(KORDocument* iDocument);

#endif
