#ifndef KORFETraces_h
#define KORFETraces_h

class KORTrace;

// The editor's two traces, made when the library loads: "FE0XYDebug" and "FE0XYRun".
extern KORTrace* KORFEDebugTrace;
extern KORTrace* KORFERunTrace;

// Makes the two traces (once) and answers 0.
int KORFETraceInit();

#endif
