#ifndef KORMathFunctionReader_h
#define KORMathFunctionReader_h

#include <cstddef>
#include <limits>
#include <vector>

class KORMathFunctionX;
class KORMathStream;

// Reads the records that KORMathFunctionX::Stream writes and builds the functions, owning whatever
// they are made of: 1 polynomial, 2 trigonometric, 3 fraction, 4 combination, 5 piecewise, 7
// arc-tangent-cosine, 8 memory wrapper (started at 0), 11 composition, 12 linear. The kind -1 and the
// kinds the reader does not know read as no function (nothing more is read for those). A record
// that needs a nested function which reads as none gives none, and one holding a value that is not
// finite, or beyond the largest value the caller allows, is damaged. Kinds of other function families
// (compositions with a function of two variables) are left to a reader that extends this one.
class KORMathFunctionReader
{
public:
  KORMathFunctionReader() = default;
  KORMathFunctionReader(const KORMathFunctionReader&) = delete;
  KORMathFunctionReader& operator=(const KORMathFunctionReader&) = delete;
  virtual ~KORMathFunctionReader();

  // A new function owned by the caller, or null. Raises KORMathInputError when the stream is short,
  // when a count or a value cannot be right or when records nest too deeply.
  KORMathFunctionX* ReadFunctionX(KORMathStream& ioStream);
  // The largest magnitude of a value of the records read from now on (no bound but finiteness at
  // first): a caller whose functions are evaluated where a larger value overflows sets it.
  void SetLargestValue(double iLargest) { _largest = iLargest; }

protected:
  // A kind this reader does not know, its Short already read: null here.
  virtual KORMathFunctionX* ReadOtherKind(short iKind, KORMathStream& ioStream);
  // A Long count of items of iItemBytes bytes each that must still be in the stream.
  long ReadCount(KORMathStream& ioStream, unsigned long iItemBytes);
  // iCount finite doubles, none beyond the largest value.
  std::vector<double> ReadValues(KORMathStream& ioStream, std::size_t iCount) const;

private:
  KORMathFunctionX* ReadKind(short iKind, KORMathStream& ioStream);

  int _depth = 0;
  double _largest = std::numeric_limits<double>::max();
};

#endif
