#include "KORCSGTrace.h"

#include <cstdlib>

// Defined in this order in one file: the switches are read from the channel once it exists.
KORTrace CSGTrace("CSGDebug", "Traces pour le FrameWork FromSolidOlvtoPart", 0, "STDOUT", 1024);
int CSGDebugOn = std::getenv("CSGDEBUG") ? 1 : 0;
int CSGTraceOn = CSGTrace.IsActive();
