#ifndef DocumentSteps_h
#define DocumentSteps_h

class KORGeoFactory;
class KORRootContainerTOV;

// The container that holds a factory's geometry: the implicit root behind the factory's explicit one.
KORRootContainerTOV* HolderOf(KORGeoFactory* iFactory);

// Steps of the main road on documents: a copy of the container saved as a part document, the document
// closed, its file opened, the container read compared with the original and the document's preview.
void ShowDocumentRoundTrip(KORGeoFactory* iFactory);

#endif
