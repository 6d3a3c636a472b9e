#ifndef KORGviBagChild_h
#define KORGviBagChild_h

#include "GeoVisuBase/KORGviQuery.h"
#include "KORBagRep.h"
#include "KORIModelEvents.h"

// Adds a child's own representation to an assembly's bag (built when it has none yet). The bag keeps
// the child's visualisation while it shows its representation: the extensions of plain geometry are
// made per query, so nothing else would keep it. The assembly's events, when given, disconnect and
// then connect the child's visualisation. A child without a visualisation or a representation is
// skipped.
template <class Visu>
void KORGviAddBagChild(KORBaseUnknown* iChild, const IID& iVisuIID, KORBagRep& ioBag, KORIModelEvents* iEvents)
{
  Visu* visu = KORGviQuery<Visu>(iChild, iVisuIID);
  if (!visu)
    return;
  if (KORRep* rep = visu->GiveRep())
  {
    ioBag.AddChild(rep, visu);
    if (iEvents)
    {
      iEvents->DeconnectFrom(visu);
      iEvents->ConnectTo(visu);
    }
  }
  visu->Release();
}

// The model events of an object, with a reference of their own; null when it has none.
inline KORIModelEvents* KORGviModelEventsOf(KORBaseUnknown* iObject)
{
  return KORGviQuery<KORIModelEvents>(iObject, IID_KORIModelEvents);
}

#endif
