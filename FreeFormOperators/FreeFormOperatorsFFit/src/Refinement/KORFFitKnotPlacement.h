#ifndef KORFFitKnotPlacement_h
#define KORFFitKnotPlacement_h

struct KORFFitKnotData;
struct KORFFitRangeList;

// A density along the points for placing knots: values f_i at the parameters t_i and its cumulative
// integral C (FRFWLCNLD mode 9). Its integral less iFloor times the parameter length is the turning
// angle that decides how many arcs a stretch gets; the floor keeps every stretch placeable.
struct KORFFitKnotDensity
{
  long count = 0;
  const double* parameters = nullptr;
  const double* values = nullptr;
  const double* cumulative = nullptr;
  double floor = 0.;
};

// Divides the positions [iA, iB] into iPieces pieces of equal integral of the density: oBoundaries
// receives iPieces + 1 positions, iA first and iB last. Returns 1 with error word 1 (no trace) when a
// piece holds fewer than iMinimum points.
int FRFWLCNLA(double iA, double iB, const KORFFitKnotDensity& iDensity, double iMinimum, long iPieces,
              double* oBoundaries, int& oError);

// Places the boundaries of iPieces pieces of at least iMinimum points on [iA, iB]: equal steps when
// the stretch holds exactly that many steps of iMinimum, otherwise equal integrals of the density,
// flattened where it crowds the pieces (up to ten times); equal steps when that still fails. Error 36.
int FRFWLAJLA(double iA, double iB, const KORFFitKnotDensity& iDensity, double iMinimum, long iPieces,
              double* oBoundaries, int& oError);

// The new breakpoints of the knot vector: every run of arcs of the listed ranges between fixed
// boundaries gets its new number of arcs (mode 0: 1; mode 1: max(1, nearest integer of 2I / pi); mode
// 2: at least one more, at most 1.5 times as many, nearest 2I / pi more, I the run's turning angle),
// their boundaries placed by FRFWLAJLA, of continuity iContinuity. oBreakpoints (room for the count
// given by FRFWLDNLA's caller) receives the records, oSpans the new number of spans, oOldSpans the old
// span each new span lies in. iMinimum points per arc where the run allows it.
int FRFWLDNLA(const KORFFitKnotData& iData, const KORFFitRangeList& iRanges, long iMode,
              const KORFFitKnotDensity& iDensity, double iMinimum, int iContinuity, long iCapacity,
              double* oBreakpoints, long& oSpans, int* oOldSpans, int& oError);

#endif
