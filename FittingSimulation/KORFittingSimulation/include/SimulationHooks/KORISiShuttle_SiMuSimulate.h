#ifndef KORISiShuttle_SiMuSimulate_h
#define KORISiShuttle_SiMuSimulate_h

#include "KORClassMacros.h"
#include "KORExtensionAdapter.h"
#include "KORListValKORBaseUnknown_var.h"

class KOR3DBagRep;
class KOR3DCustomRep;
class KORIASiSiDrivableObject;
class KORIASiSiLaw;
class KORSiMuActor;

// The simulation hooks of a shuttle, served as KORISiMuSimulate on "SHUTTLE": binds the player's
// actors to the manipulation actor for one run, lists the shuttle and its objects as drivable
// objects, puts the shuttle back at the end of the run, and draws the trajectory a law gives it.
class KORISiShuttle_SiMuSimulate : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORISiShuttle_SiMuSimulate(KORBaseUnknown* iShuttle = nullptr);

  // KORISiMuSimulate.
  HRESULT InitSimulation(KORSiMuActor* iAnimation, KORSiMuActor* iPlayer, KORSiMuActor* iRecorder,
                         KORSiMuActor* iJogPanel, KORSiMuActor**& ioActors, int& ioCount);
  HRESULT SetSimulationStep(int iStep);
  HRESULT EndSimulation();
  HRESULT SetSimulationData(KORBaseUnknown* iData);
  KORListValKORBaseUnknown_var* GetDrivableObjects();
  KORListValKORBaseUnknown_var* GetProductDrivableObjects();
  HRESULT SetSimulationMode(int iMode);
  // The trace of the anchor origin over the law's parameters, in a new bag owned by the caller; its
  // last child is the bag of green guide marks. Empty bags when the law's start equals its reference
  // value; the walk ends at a state that cannot be read whole, and when the next parameter does not
  // advance.
  KOR3DBagRep* BuildLawRep(KORIASiSiLaw* iLaw, KORIASiSiDrivableObject* iObject);

  // The 20-point path of the anchor origin from state iPrevious to state iCurrent (24 doubles each),
  // the anchor carried rigidly by the interpolated axis when it keeps its place on the axis; a new
  // representation owned by the caller, null for a null state.
  static KOR3DCustomRep* BuildPathRep(const double iPrevious[24], const double iCurrent[24]);

  KORSiMuActor* GetManipulationActor() const { return _manipulation; }
  KORBaseUnknown* GetSimulationData() const { return _data; }

private:
  ~KORISiShuttle_SiMuSimulate() override;
  void ForgetActors();
  // The shuttle's side of a run: registered with the manipulation controller, and put back.
  void RegisterWithController();
  void UnregisterFromController();
  void RestoreShuttle();

  KORSiMuActor* _manipulation = nullptr;
  KORSiMuActor* _animation = nullptr;
  KORSiMuActor* _player = nullptr;
  KORSiMuActor* _jogPanel = nullptr;
  KORSiMuActor* _recorder = nullptr;
  int _createdHere = 0;
  KORBaseUnknown* _data = nullptr;
};

#endif
