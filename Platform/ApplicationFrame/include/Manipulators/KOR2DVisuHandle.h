#ifndef KOR2DVisuHandle_h
#define KOR2DVisuHandle_h

#include "KORBaseUnknown_var.h"

#include <string>

class KOR2DManipulatorAgent;
class KORRep;

// A handle of a 2D manipulator: a name, the style values kept as given and the representation it grips
// (none for a handle of its own). It keeps alive the object that owns that representation.
class KOR2DVisuHandle
{
public:
  KOR2DVisuHandle(KOR2DManipulatorAgent* iAgent, const char* iName, int iStyle1, int iStyle2, const KORRep* iRep,
                  int iStyle3, void* iUnused);
  const std::string& GetName() const { return _name; }
  const KORRep* GetRep() const { return _rep; }
  void KeepRepOwner(KORBaseUnknown* iOwner) { _owner = iOwner; }

private:
  std::string _name;
  const KORRep* _rep;
  KORBaseUnknown_var _owner;
};

#endif
