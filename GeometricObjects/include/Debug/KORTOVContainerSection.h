#ifndef KORTOVContainerSection_h
#define KORTOVContainerSection_h

#include <cstddef>
#include <vector>

class KORFeatureDocument;
class KORGeoFactory;

// The bytes of a root container as a document stores them: the container's own stream, whole.
// Both answer 0 on success, else the id of the error the stream raised, or 1 when there is no
// container (a null factory, or no modeler implementation to save or read it).

// Replaces oBytes with the container's stream; on failure oBytes is left empty.
int KORSaveTOVContainerSection(const KORGeoFactory* iFactory, std::vector<unsigned char>& oBytes);
// A new root container read from the bytes (the caller closes it); bytes left over after the stream
// are damage. On failure oFactory is null and nothing read is kept.
int KORLoadTOVContainerSection(const unsigned char* iBytes, size_t iLength, KORGeoFactory*& oFactory);

// The root container a document of features keeps in its file (the section "KORTOVContainer",
// registered when this library loads). The document takes the container over and closes it when it
// ends; 0, with nothing taken, for a null document or container or a document that has one already.
int KORSetDocumentTOVContainer(KORFeatureDocument* iDocument, KORGeoFactory* iFactory);
// The document's root container, null when none; the document keeps it.
KORGeoFactory* KORGetDocumentTOVContainer(const KORFeatureDocument* iDocument);

#endif
