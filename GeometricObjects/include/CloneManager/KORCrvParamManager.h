#ifndef KORCrvParamManager_h
#define KORCrvParamManager_h

#include "KORCrvParamReference.h"
#include "KORParamData.h"

// A curve parameter reference that keeps a caller's pair of conversion callbacks (global value of a
// local position, local position of a global value) with their context. Kept for older callers: the
// conversions are those of the base reference.
class KORCrvParamManager : public KORCrvParamReference
{
public:
  using GetCallback = double (*)(const KORParamData& iParam, void* iContext);
  using SetCallback = void (*)(const double& iGlobal, void* iContext, KORParamData& oParam);

  KORCrvParamManager(GetCallback iGet, SetCallback iSet) : _get(iGet), _set(iSet) {}
  ~KORCrvParamManager() override;

  GetCallback GetGetCallback() const { return _get; }
  SetCallback GetSetCallback() const { return _set; }

private:
  GetCallback _get;
  SetCallback _set;
};

#endif
