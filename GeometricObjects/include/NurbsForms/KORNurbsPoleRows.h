#ifndef KORNurbsPoleRows_h
#define KORNurbsPoleRows_h

#include <memory>
#include <vector>

class KORKnotVector;

// The poles of several NURBS forms sharing one knot vector, as rows of homogeneous coordinates: row i
// holds pole i of every form, iWidth values ((w x, w y, w z, w) per rational form, (x, y, z) otherwise).
// The degree and knot operations of the multi-forms run on these rows; a caller that chains several of
// them keeps its rows in this form between operations instead of converting poles each time.
class KORNurbsPoleRows
{
public:
  // iRows holds the knot vector's pole count times iWidth values; the copy of the knot vector keeps
  // its index offset.
  KORNurbsPoleRows(const KORKnotVector& iKnotVector, long iWidth, std::vector<double> iRows);
  KORNurbsPoleRows(KORNurbsPoleRows&&) noexcept;
  KORNurbsPoleRows& operator=(KORNurbsPoleRows&&) noexcept;
  ~KORNurbsPoleRows();

  const KORKnotVector& GetKnotVector() const { return *_knotVector; }
  long GetWidth() const { return _width; }
  long GetNumberOfRows() const;
  const std::vector<double>& GetRows() const { return _rows; }
  std::vector<double>& GetRows() { return _rows; }
  // Hands the knot vector over; the rows are left without one.
  std::unique_ptr<KORKnotVector> TakeKnotVector();

  // Exact degree elevation, every inner knot gaining iIncrement in multiplicity (periodic or
  // discontinuous forms one degree at a time).
  void IncreaseDegree(long iIncrement);
  // The same elevation appended to the rows already in ioBuffer, these rows left as they are: a
  // caller that joins pieces around the raised rows writes them once, in place. The raised knot
  // vector.
  KORKnotVector AppendRaisedRows(long iIncrement, std::vector<double>& ioBuffer) const;
  // Removes iCount occurrences of each knot, in the given order, unconditionally: the new poles of a
  // removal come from the low side. End knots and knots that cannot lose iCount occurrences are
  // skipped. One pass moves the rows that stay. The number of occurrences removed; -1, nothing
  // changed, when the knot vector is periodic.
  long RemoveKnots(const double* iKnots, long iNbKnots, long iCount);

private:
  std::unique_ptr<KORKnotVector> _knotVector;
  long _width = 0;
  std::vector<double> _rows;
};

#endif
