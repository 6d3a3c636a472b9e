#ifndef KORDocumentVisualization_h
#define KORDocumentVisualization_h

class KORDocument;

// What the host does with a document it is about to write: the document's visualisation
// (KORIDocVisualization on "KORDocument", when a library serves it) stores its preview and summary
// property sets, which the write then carries.
void KORStoreDocumentVisualization(KORDocument& iDocument);

#endif
