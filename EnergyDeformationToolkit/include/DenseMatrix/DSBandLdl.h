#ifndef DSBandLdl_h
#define DSBandLdl_h

#include <vector>

// LDL' of a symmetric band without pivoting and the solve of several right-hand sides, kept between solves so
// that a system changed in a few rows is solved again from those rows only.
//
// The matrix is given by its upper rows (row i holds (i, i + b) at i * (band + 1) + b), the right-hand sides row
// by row (row i holds its columns side by side). Each row of the factor, of the forward and of the backward pass
// is computed from the rows it reads with the same operations in the same order as a factor from scratch, so
// the answer is that of a fresh solve bit for bit. A row computed again that equals the row kept for it, band
// rows in a row, ends the pass: the rows after it read nothing else that changed.
class DSBandLdl
{
public:
  // Solves from scratch. False, with nothing solved, at a pivot not above iTol (or not finite).
  bool Solve(int n, int iBand, int iColumns, double iTol, const double* iMatrix, const double* iRhs);
  // Solves again after rows [iFirst, iLast] of the matrix and the right-hand sides changed, iShift rows were
  // inserted among them (rows after iLast are the kept rows iShift further up) and the rows before iFirst are
  // as they were. Solves from scratch when nothing is kept for that shape.
  bool Resolve(int n, int iBand, int iColumns, double iTol, const double* iMatrix, const double* iRhs, int iFirst,
               int iLast, int iShift);
  // Rows of iWidth doubles after iLast move to where they are after iShift rows were inserted before them (or
  // removed when negative); the array is resized for n rows, the rows up to iLast stay where they are.
  static void ShiftRows(std::vector<double>& ioRows, int n, int iWidth, int iLast, int iShift);
  // Drops what is kept: the next solve starts from scratch.
  void Clear() { _n = 0; }

  // The solution, row by row; valid after a solve that answered true.
  const double* Solution() const { return _x.data(); }
  // The rows of the solution that the last solve changed: [first, last], empty when first > last.
  int FirstChanged() const { return _firstChanged; }
  int LastChanged() const { return _lastChanged; }

private:
  void ShiftKept(int n, int iLast, int iShift);
  // The rows of the factor from iFirst on; the first row from which the kept factor holds.
  int Factor(const double* iMatrix, int iFirst, int iLast, bool iKept);
  int Forward(const double* iRhs, int iFirst, int iLast, int iFactorHolds, bool iKept);
  void Backward(int iFirst, int iForwardHolds, bool iKept);
  bool PivotsAbove(double iTol) const;

  int _n = 0;
  int _band = 0;
  int _columns = 0;
  std::vector<double> _reduced; // the factor's rows before their division by the pivot
  std::vector<double> _factor;  // the pivot, then the row divided by it
  std::vector<double> _forward; // the right-hand sides after the forward pass
  std::vector<double> _x;
  std::vector<double> _row;     // one row being computed
  int _firstChanged = 0;
  int _lastChanged = -1;
};

#endif
