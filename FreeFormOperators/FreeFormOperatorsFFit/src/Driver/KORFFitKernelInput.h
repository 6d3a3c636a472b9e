#ifndef KORFFitKernelInput_h
#define KORFFitKernelInput_h

// What a fit is given: F forms of N points sharing one parameter per point, each of D coordinates.
struct KORFFitKernelInput
{
  long dimension = 3;                      // D, coordinates per form
  long points = 0;                         // N
  long forms = 0;                          // F
  long selectionCount = 0;                 // forms that set the parameters (0: all)
  const long* selection = nullptr;         // their numbers, from 1
  const double* values = nullptr;          // coordinate c of form f (from 1) at (f - 1) N D + c N + i
  const unsigned char* endFlags = nullptr; // 8 bytes per form: 0 start point, 1 start tangent, 4 end point, 5 end tangent
  const double* endData = nullptr;         // 8 reals per form and coordinate: the tangents at 1 and 5
  long degree = 5;                         // d
  long continuity = 2;                     // c0, at the knots the iteration inserts
  long imposedKnots = 0;                   // K
  const long* imposedPoints = nullptr;     // the point of each imposed knot, from 1, inside the set
  const long* imposedContinuities = nullptr;
  double tolerance = 1e-3;
  double scale = 1.;                       // of the smoothing weights
  bool parametersImposed = false;
  const double* parameters = nullptr;      // N increasing values when imposed
  long option = 2;                         // 1, 2 or 3 the output mode; 10 more: a single pass
};

// What a fit gives back.
struct KORFFitKernelOutput
{
  int error = 0;                 // the kernel's error word, 0 on success
  int stage = 0;                 // the driver's stage at a failure
  double worstDeviation = 0.;    // the deviation at the worst point (deviation over tolerance largest)
  long worstPoint = 0;           // from 1
  long arcs = 0;
  long poles = 0;                // control points per form
  long knots = 0;                // knots with their repetitions
  double* knotValues = nullptr;  // knots values (new[], the caller's)
  double* controls = nullptr;    // coordinate c of pole j of form f (from 0) at (f D + c) poles + j (new[])
  long passes = 0;               // passes of the iteration
  long solutions = 0;            // solutions of the fitting system
};

#endif
