#ifndef KORSurParamManager_h
#define KORSurParamManager_h

#include "KORParamData.h"
#include "KORSurParamReference.h"

// A surface parameter reference that keeps a caller's conversion callbacks for u and v (get and set
// each). Kept for older callers: the conversions are those of the base reference.
class KORSurParamManager : public KORSurParamReference
{
public:
  using GetCallback = double (*)(const KORParamData& iParam, void* iContext);
  using SetCallback = void (*)(const double& iGlobal, void* iContext, KORParamData& oParam);

  KORSurParamManager(GetCallback iGetU, SetCallback iSetU, GetCallback iGetV, SetCallback iSetV)
    : _getU(iGetU), _setU(iSetU), _getV(iGetV), _setV(iSetV)
  {
  }
  ~KORSurParamManager() override;

  GetCallback GetGetCallbackU() const { return _getU; }
  SetCallback GetSetCallbackU() const { return _setU; }
  GetCallback GetGetCallbackV() const { return _getV; }
  SetCallback GetSetCallbackV() const { return _setV; }

private:
  GetCallback _getU;
  SetCallback _setU;
  GetCallback _getV;
  SetCallback _setV;
};

#endif
