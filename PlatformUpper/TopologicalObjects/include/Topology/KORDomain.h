#ifndef KORDomain_h
#define KORDomain_h

class KOREdge;

// A domain of a topological body: the dimension and kind of its cells (kind 3 a wire), its cells
// numbered from 1 with their orientations in the domain, and whether a wire closes.
class KORDomain
{
public:
  static constexpr long WireKind = 3;

  virtual ~KORDomain() = default;
  virtual long GetCellDimension() const = 0;
  virtual long GetKind() const = 0;
  virtual long GetNumberOfCells() const = 0;
  virtual KOREdge* GetCell(long iNumber, short& oOrientation) const = 0;
  virtual short IsClosed() const = 0;
};

#endif
