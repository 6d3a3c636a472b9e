#ifndef KORDomain_h
#define KORDomain_h

#include "KORInterfaceMacros.h"

class KORCell;
class KORCellHashTable;
class KOREdge;

extern const IID IID_KORDomain;

// A domain of a topological body: the dimension and kind of its cells (kind 3 a wire), its cells
// numbered from 1 with their orientations in the domain, and whether a wire closes.
class KORDomain : public KORBaseUnknown
{
  KORDeclareInterface(KORDomain)

public:
  static constexpr long LoopKind = 1;
  static constexpr long ShellKind = 2;
  static constexpr long WireKind = 3;

  virtual ~KORDomain() = default;
  virtual long GetCellDimension() const = 0;
  virtual long GetKind() const = 0;
  virtual long GetNumberOfCells() const = 0;
  // The edge of a wire or a loop; null for the faces of a shell.
  virtual KOREdge* GetCell(long iNumber, short& oOrientation) const = 0;
  virtual short IsClosed() const = 0;
  // Cell iNumber of any kind of domain; null when the domain does not give its cells this way.
  virtual KORCell* GetDomainCell(long, short& oOrientation) const
  {
    oOrientation = 0;
    return nullptr;
  }
  // A new table of the domain's cells of one dimension (0 vertices, 1 edges, 2 faces), each once in the
  // domain's order, which the caller deletes; null when the domain does not give its cells this way.
  virtual KORCellHashTable* GetCellTable(short) const { return nullptr; }
};

KORDeclareHandler(KORDomain, KORBaseUnknown);

#endif
