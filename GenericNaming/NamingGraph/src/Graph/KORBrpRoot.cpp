#include "KORBrpRoot.h"

#include "KORBrpGraph.h"
#include "KORBrpOStream.h"
#include "KORBrpTraces.h"

KORBrpRoot::KORBrpRoot(KORBrpGraph* iGraph) : _graph(iGraph)
{
  if (iGraph)
    _element = iGraph->NewBRepEle();
}

KORBrpRoot::~KORBrpRoot() = default;

void KORBrpRoot::IncCtr()
{
  if (++_counter == 1)
    Restore();
}

void KORBrpRoot::DecCtr()
{
  if (_counter == 0)
  {
    KORBrpTraceLine(" WARNING : you can't erase an already erased Root");
    return;
  }
  if (--_counter == 0)
    Erase();
}

void KORBrpRoot::Dump() const { brpCout << "*" << _element; }
void KORBrpRoot::Stream(KORBrpStream&) const {}
void KORBrpRoot::UnStream(KORBrpStream&) {}
