#ifndef KORSiFiShuttleStartUp_h
#define KORSiFiShuttleStartUp_h

#include "KORUnicodeString.h"

class KORIContainer;
class KORISpecObject;

// The late types of the fitting simulation: the shuttle feature and the document's container of shuttles.
inline constexpr const char* KORSiFiShuttleType = "SHUTTLE";
inline constexpr const char* KORSiFiShuttleContType = "KORSiFiContShuttle";

// The name of the shuttle start-up: the text of "SHUTTLE.TypeName" in the catalog "KORSiMuTypes",
// "Shuttle" when the catalog has none.
KORUnicodeString KORSiFiShuttleStartUpName();

// The "SHUTTLE" start-up of the start-up container: found, or created with its three attributes
// ("Products", "Anchor", "Positions"); renamed to the catalog's text when found. One reference, or null.
KORISpecObject* KORSiFiFindOrCreateShuttleStartUp(KORIContainer* iStartUpContainer);

#endif
