#ifndef KORVASelection_h
#define KORVASelection_h

#include "KOROleRecorder.h"

// The automation selection of a document: cut, copy and paste, recorded.
class KORVASelection : public KOROleRecorder
{
public:
  HRESULT Cut() { return Record("Cut"); }
  HRESULT Copy() { return Record("Copy"); }
  HRESULT Paste() { return Record("Paste"); }
};

#endif
