#ifndef KORFFitPointSet_h
#define KORFFitPointSet_h

struct KORFFitFormRecord;

// The points of a fit and what the kernel keeps per point. Point i (from 1) is row i - 1 of the
// arrays of N rows; the coordinate columns of the forms follow one another.
struct KORFFitPointSet
{
  long count = 0;                             // N
  long columns = 0;                           // coordinate columns of every form
  const double* values = nullptr;             // one column of N values per coordinate column
  const double* parameters = nullptr;         // the internal parameters, increasing
  double* spanCoordinates = nullptr;          // span s + local coordinate of every point
  double* basisValues = nullptr;              // d + 1 per point
  double* weights = nullptr;                  // point weights of the data term
  long forms = 0;
  const KORFFitFormRecord* records = nullptr; // one per form
  const unsigned char* scaling = nullptr;     // per form: squared differences weighted per point
  const double* coordinateWeights = nullptr;  // per point and coordinate column, when scaled

  const double* Column(long iColumn) const { return values + (iColumn - 1) * count; }
};

#endif
