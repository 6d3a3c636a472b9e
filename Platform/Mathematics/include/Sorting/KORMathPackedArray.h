#ifndef KORMathPackedArray_h
#define KORMathPackedArray_h

// Points sorted into a regular grid of boxes by counting (one pass to count, one to place): the order
// of the points box after box, and where each box's points start.
//
// The grid has up to three axes, each given by the point coordinate it reads (0 x, 1 y, 2 z), the
// lower bound and the box size along it, in the order the caller chooses. With counts n0, n1, n2 of
// boxes along the axes, the box of cells (i0, i1, i2) is numbered b = i0 + n0 (i1 + n1 i2): the first
// axis varies fastest. A point below the first box or beyond the last along an axis falls in the
// end box; a point with a coordinate that is not a number falls in box 0.
class KORMathPackedArray
{
public:
  // iCoordinates, iLowerBounds and iBoxSizes hold one value per axis (at most 3 axes are used). A
  // box size that is not positive puts every point in box 0 along that axis.
  KORMathPackedArray(long iNbAxes, const long* iCoordinates, const double* iLowerBounds, const double* iBoxSizes);

  long GetNumberOfAxes() const { return _nbAxes; }
  // The box cell along one axis, clamped to [0, iCount - 1].
  long GetCell(long iAxis, double iValue, long iCount) const;

  // Sorts iCount points given as float triples (x, y, z) into the boxes, iBoxCounts holding one count
  // per axis. oPermutation (iCount entries) receives the old index of the point at each new position,
  // oFirst (the product of the counts entries) the new position of the first point of each box, or,
  // for an empty box, the position where its points would start. Stable: the points of one box keep
  // their order. Returns the number of boxes, 0 when a count is not positive (nothing written).
  long KORMathFloatExtPackSort(long iCount, const float* iPoints, const long* iBoxCounts, long* oPermutation,
                               long* oFirst) const;

  // Reorders iCount float triples by a permutation of KORMathFloatExtPackSort: entry k becomes the
  // old entry iPermutation[k].
  static void KORMathFloatExtIndApply(long iCount, const long* iPermutation, float* ioTriples);
  // The same for an array of iCount bits (bit k of byte k / 8, least significant first).
  static void KORMathBitExtIndApply(long iCount, const long* iPermutation, unsigned char* ioBits);

private:
  long _nbAxes = 0;
  long _coordinates[3] = {0, 0, 0};
  double _lowerBounds[3] = {0., 0., 0.};
  double _boxSizes[3] = {0., 0., 0.};
};

#endif
