#ifndef KORMathSortedArray_h
#define KORMathSortedArray_h

// Sorts reals in increasing order and carries a parallel array of indices along (which point each
// value belongs to, for example). Mode 1 leaves equal values in no defined order; mode 2 is stable:
// equal values keep the order they came in. Any other mode sorts as mode 2.
class KORMathSortedArray
{
public:
  explicit KORMathSortedArray(long iMode = 1) : _mode(iMode) {}

  long GetMode() const { return _mode; }

  // Sorts the iCount values; the indices (null: none) are permuted with them. A non-positive count
  // does nothing. Values that are not numbers go last, in no defined order.
  void Sort(long iCount, double* ioValues, int* ioIndices) const;
  void Sort(long iCount, double* ioValues, long* ioIndices) const;
  // The permutation alone: oOrder[k] is the position, in iValues, of the k-th smallest value.
  void SortedOrder(long iCount, const double* iValues, long* oOrder) const;

private:
  long _mode;
};

#endif
