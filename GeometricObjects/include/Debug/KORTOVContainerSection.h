#ifndef KORTOVContainerSection_h
#define KORTOVContainerSection_h

#include <cstddef>
#include <vector>

class KORGeoFactory;

// The bytes of a root container as a document stores them: the container's own stream, whole.
// Both answer 0 on success, else the id of the error the stream raised, or 1 when there is no
// container (a null factory, or no modeler implementation to save or read it).

// Replaces oBytes with the container's stream; on failure oBytes is left empty.
int KORSaveTOVContainerSection(const KORGeoFactory* iFactory, std::vector<unsigned char>& oBytes);
// A new root container read from the bytes (the caller closes it); bytes left over after the stream
// are damage. On failure oFactory is null and nothing read is kept.
int KORLoadTOVContainerSection(const unsigned char* iBytes, size_t iLength, KORGeoFactory*& oFactory);

#endif
