#ifndef KORCrvFittingTrace_h
#define KORCrvFittingTrace_h

class KORFrFNurbsMultiForm;

// The fitting's traces: on from load when MySpy is set, and for the rest of the process once a Run
// has seen KindOfFitt. KindOfFitt's value is the one read at load.
bool CrvFittingTraceOn();
// Reads KindOfFitt (its presence now): prints the fitting banner and switches the traces on. True
// when it is set.
bool CrvFittingTestOfSmoothing(long iOutputDimension);
void CrvFittingTraceSmoothingStart();
void CrvFittingTraceSmoothingEnd(const KORFrFNurbsMultiForm& iForm, double iMaxDeviation, double iObtained);

#endif
