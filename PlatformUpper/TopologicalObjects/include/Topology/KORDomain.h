#ifndef KORDomain_h
#define KORDomain_h

class KORCell;
class KOREdge;

// A domain of a topological body: the dimension and kind of its cells (kind 3 a wire), its cells
// numbered from 1 with their orientations in the domain, and whether a wire closes.
class KORDomain
{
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
};

#endif
