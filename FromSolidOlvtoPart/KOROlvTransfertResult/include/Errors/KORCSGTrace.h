#ifndef KORCSGTrace_h
#define KORCSGTrace_h

#include "KORTrace.h"

// The conversion's trace channel "CSGDebug" and its two switches, both read once when the library
// loads: CSGTraceOn, the channel's activation then; CSGDebugOn, 1 when CSGDEBUG is defined (the
// debugging dumps, written to the channel when it is active).
extern KORTrace CSGTrace;
extern int CSGTraceOn;
extern int CSGDebugOn;

#endif
