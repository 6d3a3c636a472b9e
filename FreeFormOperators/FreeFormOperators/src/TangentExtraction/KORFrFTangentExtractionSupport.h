#ifndef KORFrFTangentExtractionSupport_h
#define KORFrFTangentExtractionSupport_h

#include <memory>

class KORGeoFactory;
class KORLaw;

// A law made in the factory for the extraction's own work, removed from it when the last holder lets
// it go (copies of an extraction share it).
std::shared_ptr<KORLaw> KORFrFHoldLaw(KORGeoFactory* iFactory, KORLaw* iLaw);

#endif
