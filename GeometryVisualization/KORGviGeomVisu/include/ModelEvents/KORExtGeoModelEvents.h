#ifndef KORExtGeoModelEvents_h
#define KORExtGeoModelEvents_h

#include "KORExtIGeoVisu.h"
#include "KORExtIModelEvents.h"

// The model events of root containers, geometric objects and topological objects: through them an
// object tells the visualisations connected to it of its changes.
class KORExtGeoModelEvents : public KORExtIModelEvents
{
  KORGviDeclareExtension(KORExtGeoModelEvents)

public:
  using KORExtIModelEvents::KORExtIModelEvents;
  KORExtGeoModelEvents() = default;
};

#endif
