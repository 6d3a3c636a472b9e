#ifndef KORBRepDomain_h
#define KORBRepDomain_h

#include "KORClassMacros.h"
#include "KORDomain.h"

#include <vector>

class KORBRepEdge;

// What the domains of the B-rep (shells, wires, loops) share: the late type their extensions are
// registered on, and the tables of their cells by dimension. The body owns its domains; an extension
// must not outlive the body of the domain it extends.
class KORBRepDomain : public KORDomain
{
  KORDeclareClass

public:
  using KORDomain::QueryInterface;
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  const char* GetLateType() const { return "KORMKDomain"; }

protected:
  // The table of dimension 1 or 0 of a chain of edges: the edges in their order, or their vertices in
  // order of first use; null for another dimension.
  static KORCellHashTable* EdgeChainTable(const std::vector<const KORBRepEdge*>& iEdges, short iDimension);
};

#endif
