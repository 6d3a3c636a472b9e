#ifndef KORDocLinksEmbedded_h
#define KORDocLinksEmbedded_h

class KORDocument;

// How many embedded objects the document holds (0 for null or a document without them).
int KORDocLinksEmbeddedCount(KORDocument* iDocument);

#endif
