#ifndef KORISiExperiment_h
#define KORISiExperiment_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORISiExperiment;

// A simulation experiment of a document: the objects it simulates.
class KORISiExperiment : public KORBaseUnknown
{
  KORDeclareInterface(KORISiExperiment)

public:
  virtual int GetNbSimulatedObjects() = 0;
  // Object iIndex (from 1); one reference, or null out of range.
  virtual KORBaseUnknown* GetSimulatedObject(int iIndex) = 0;
  // Appends an object to simulate; 1 when done.
  virtual int AddSimulatedObject(KORBaseUnknown* iObject) = 0;
};

KORDeclareHandler(KORISiExperiment, KORBaseUnknown);

#endif
