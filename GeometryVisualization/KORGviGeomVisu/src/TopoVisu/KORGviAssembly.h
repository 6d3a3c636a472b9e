#ifndef KORGviAssembly_h
#define KORGviAssembly_h

#include "GeoVisuBase/KORGviQuery.h"
#include "KOR3DBagRep.h"
#include "KORI3DGeoVisu.h"
#include "KORIModelEvents.h"

#include <vector>

// The children of an assembly's bag. The bag only references the representations its children's
// extensions keep, so the assembly holds those extensions until its next build or its end: a bag
// never outlives what it shows.
class KORGviAssembly
{
public:
  KORGviAssembly() = default;
  KORGviAssembly(const KORGviAssembly&) = delete;
  KORGviAssembly& operator=(const KORGviAssembly&) = delete;
  ~KORGviAssembly() { Release(_held); }

  // A new build: the children of the last one are held until Finish.
  void Start() { _previous.swap(_held); }
  void Finish() { Release(_previous); }

  // Adds the child's own representation to the bag (built when it has none yet); the assembly's model
  // events, when given, disconnect and then connect the child's visualisation. A child without a 3D
  // visualisation or a representation is skipped.
  void Add(KORBaseUnknown* iChild, KOR3DBagRep& ioBag, KORIModelEvents* iEvents)
  {
    KORI3DGeoVisu* visu = KORGviQuery<KORI3DGeoVisu>(iChild, IID_KORI3DGeoVisu);
    if (!visu)
      return;
    KORRep* rep = visu->GiveRep();
    if (!rep)
    {
      visu->Release();
      return;
    }
    ioBag.AddChild(rep);
    if (iEvents)
    {
      iEvents->DeconnectFrom(visu);
      iEvents->ConnectTo(visu);
    }
    _held.push_back(visu);
  }

private:
  static void Release(std::vector<KORI3DGeoVisu*>& ioVisus)
  {
    for (KORI3DGeoVisu* visu : ioVisus)
      visu->Release();
    ioVisus.clear();
  }

  std::vector<KORI3DGeoVisu*> _held;
  std::vector<KORI3DGeoVisu*> _previous;
};

// The model events of an object, with a reference of their own; null when it has none.
inline KORIModelEvents* KORGviModelEventsOf(KORBaseUnknown& iObject)
{
  return KORGviQuery<KORIModelEvents>(&iObject, IID_KORIModelEvents);
}

#endif
