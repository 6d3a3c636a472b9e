#ifndef KORMarchingValueTable_h
#define KORMarchingValueTable_h

#include <cstdint>
#include <vector>

// The rows a marching operator computed while it makes one result, keyed by the bits of the parameter and
// by the domain. The reduction asks again for many sample points (its nodes, the middles of pieces that
// the sampling's refinement already visited); a row is a function of its parameter and domain, so the
// kept row serves. Storage stays between results: only growth allocates.
class KORMarchingValueTable
{
public:
  // Empties the table and keeps rows of iDimension values until Close.
  void Open(long iDimension);
  void Close();
  bool IsOpen() const { return _open; }
  // The kept row of (iX, iDomain), or null.
  const double* Find(double iX, long iDomain) const;
  // Keeps a copy of the row (nothing when closed or already kept).
  void Store(double iX, long iDomain, const double* iRow);

private:
  struct Slot
  {
    std::uint64_t bits;
    long domain;
    long row; // -1 when empty
  };
  std::size_t Home(std::uint64_t iBits, long iDomain) const;
  void Grow();

  bool _open = false;
  long _dimension = 0;
  long _count = 0;
  std::vector<double> _rows;
  std::vector<Slot> _slots;
};

#endif
