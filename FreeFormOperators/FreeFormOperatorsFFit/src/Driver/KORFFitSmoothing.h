#ifndef KORFFitSmoothing_h
#define KORFFitSmoothing_h

#include "Allocator/KORFFitBuffer.h"
#include "Driver/KORFFitSaveSlot.h"
#include "Numerics/KORFFitFormRecord.h"
#include "Numerics/KORFFitPointSet.h"
#include "Refinement/KORFFitKnotPlacement.h"
#include "Refinement/KORFFitRangeList.h"
#include "Spans/KORFFitKnotData.h"

#include <cstddef>

struct KORFFitKernelInput;
struct KORFFitKernelOutput;

// The state of one fit while the driver runs it: the per-point and per-form arrays, the knot data,
// the ranges worked on, the two save slots and the iteration's counters and flags. Everything it
// allocates comes from the kernel pool and is freed with it.
class KORFFitSmoothing
{
public:
  KORFFitSmoothing(const KORFFitKernelInput& iInput, const void* iBase);
  ~KORFFitSmoothing();
  KORFFitSmoothing(const KORFFitSmoothing&) = delete;
  KORFFitSmoothing& operator=(const KORFFitSmoothing&) = delete;

  // Records, parameters, weights and the first knot vector.
  int Prepare(int& oError);
  // The passes, until the tolerance is reached (or the single pass is done).
  int Iterate(int& oError);
  // The result into the output block and the per-point array.
  int Output(double* iPerPoint, KORFFitKernelOutput& oOutput, void*& ioBlock, long& ioCapacity,
             std::ptrdiff_t& oOffset, int& oError);

  int Stage() const { return _stage; }
  long Passes() const { return _pass; }
  long Solutions() const { return _solutions; }

private:
  int Check(int& oError);
  int CarvePerPointArrays(int& oError);
  int Parameterise(int& oError);
  int InternalParameters(int& oError);
  int EndValueFromPoints(long iForm, bool iEnd, int& oError);
  int Stretches(int& oError);
  int FirstKnotVector(int& oError);

  int Solve(int& oError);
  int MarkAndRemeasure(bool& oDone, int& oError);
  int Reweight(int& oError);
  int AdaptSmoothing(double& oFactor, int& oError);
  int WeightsMayChange(bool& oMay, int& oError);
  int Save(KORFFitSaveSlot& ioSlot, int& oError);
  int Restore(KORFFitSaveSlot& ioSlot, int& oError);
  int AllArcs(int& oError);
  int Fail(int& oError, int iWord, int iStage);

  const KORFFitKernelInput& _input;
  const void* _base;
  long _n = 0;
  long _forms = 0;
  long _columns = 0;
  long _largestForm = 0;
  long _degree = 0;
  long _continuity = 0;
  long _minimum = 1;
  bool _singlePass = false;
  long _mode = 2;
  double _knotScale = 1.;
  int _stage = 0;

  KORFFitBuffer<double> _perPoint;
  KORFFitBuffer<double> _perForm;
  KORFFitBuffer<KORFFitFormRecord> _records;
  KORFFitBuffer<int> _columnsOfForms;
  KORFFitBuffer<unsigned char> _bytes;
  KORFFitBuffer<double> _sums;

  // Per point.
  double* _t = nullptr;
  double* _curvature = nullptr;
  double* _turning = nullptr;
  double* _placement = nullptr;
  double* _placementSums = nullptr;
  double* _p = nullptr;
  double* _weights = nullptr;
  double* _spanCoordinates = nullptr;
  double* _worst = nullptr;
  double* _ratiosBefore = nullptr;
  double* _weightsBefore = nullptr;
  double* _work = nullptr;
  double* _basis = nullptr;
  double* _curve = nullptr;
  // Per form.
  double* _tolerances = nullptr;
  double* _endValues = nullptr;
  double* _stretchWeights = nullptr;
  double* _endData = nullptr;
  int* _firstColumns = nullptr;
  int* _lastColumns = nullptr;
  unsigned char* _scaling = nullptr;
  unsigned char* _formFixed = nullptr;

  KORFFitPointSet _points;
  KORFFitKnotData _data;
  KORFFitKnotDensity _density;
  KORFFitRangeList _ranges;
  KORFFitSaveSlot _best;
  KORFFitSaveSlot _previous;
  KORFFitTrailingBlock _trailing;
  long _extraUnits = 0;

  // The iteration.
  long _pass = 0;
  long _solution = 0;
  long _solutions = 0;
  long _stall = 0;
  bool _improving = false;
  bool _stalled = false;
  bool _resetRanges = false;
  bool _weightsAdapted = false;
  bool _giveUp = false;
  bool _knotsChanged = false;
  double _ratio = 0.;
  double _bestRatio = 0.;
  double _referenceRatio = 0.;
  long _lastSave = -1;
  long _updateMode = 1;
  double _worstDistance = 0.;
  long _worstPoint = 0;
};

#endif
