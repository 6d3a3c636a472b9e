#ifndef KORCompassPanelTraces_h
#define KORCompassPanelTraces_h

class KORTrace;

// The traces of the compass panel ("GLIDER") and of the manipulation panel ("MANIPLIN"), made when the
// library loads, on when their environment variable is set then; null only before that.
KORTrace* KORGliderTrace();
KORTrace* KORManipLinTrace();

// Writes "In <class>::<operation>" on the trace when it is on.
void KORTracePanelEntry(KORTrace* iTrace, const char* iClass, const char* iOperation);

#endif
