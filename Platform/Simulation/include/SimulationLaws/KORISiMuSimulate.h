#ifndef KORISiMuSimulate_h
#define KORISiMuSimulate_h

#include "KORIASiSiDrivableObject.h"
#include "KORIASiSiLaw.h"
#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

class KOR3DBagRep;
class KORSiMuActor;

extern const IID IID_KORISiMuSimulate;

// What the simulation player asks of a simulated object: the run's start (the player's actors, and
// the player's actor array, which the object may grow by one: the caller frees the old array with
// delete[] when the pointer changed) and end, the data the player hands over, the drivable objects,
// and the trajectory a law gives the object (a new bag owned by the caller).
class KORISiMuSimulate : public KORBaseUnknown
{
  KORDeclareInterface(KORISiMuSimulate)

public:
  virtual HRESULT InitSimulation(KORSiMuActor* iAnimation, KORSiMuActor* iPlayer, KORSiMuActor* iRecorder,
                                 KORSiMuActor* iJogPanel, KORSiMuActor**& ioActors, int& ioCount) = 0;
  virtual HRESULT SetSimulationStep(int iStep) = 0;
  virtual HRESULT EndSimulation() = 0;
  virtual HRESULT SetSimulationData(KORBaseUnknown* iData) = 0;
  virtual KORListValKORBaseUnknown_var* GetDrivableObjects() = 0;
  virtual KORListValKORBaseUnknown_var* GetProductDrivableObjects() = 0;
  virtual HRESULT SetSimulationMode(int iMode) = 0;
  virtual KOR3DBagRep* BuildLawRep(KORIASiSiLaw* iLaw, KORIASiSiDrivableObject* iObject) = 0;
};

KORDeclareHandler(KORISiMuSimulate, KORBaseUnknown);

#endif
