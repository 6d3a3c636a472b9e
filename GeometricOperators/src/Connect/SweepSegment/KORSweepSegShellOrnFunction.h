#ifndef KORSweepSegShellOrnFunction_h
#define KORSweepSegShellOrnFunction_h

#include "KORMathFunctionX.h"
#include "KORMathNormal.h"
#include "KORSweepSegmentGeometry.h"

#include <vector>

class KORMathSetOfLongs;
class KORMathSetOfPointsND;

// Along an interpolated sweep-segment track (13 values a sample, parameter t), the normal curvature
// of the surface in the direction of the segment: its sign tells which way the surface curves under
// the segments. 0 where the normal, the parameter directions or the segment's projection vanish. The
// track sets and the equations are borrowed.
class KORSweepSegShellOrnFunction : public KORMathFunctionX
{
public:
  KORSweepSegShellOrnFunction(const KORMathSetOfPointsND& iParameters, const KORMathSetOfPointsND& iPoints,
                              const KORMathSetOfPointsND& iFirst, const KORMathSetOfPointsND& iSecond,
                              const KORSweepSegmentEquations& iEquations, double iUMid, double iVMid);
  KORSweepSegShellOrnFunction(const KORSweepSegShellOrnFunction&) = default;
  KORSweepSegShellOrnFunction& operator=(const KORSweepSegShellOrnFunction&) = delete;

  const char* IsA() const override { return "KORSweepSegShellOrnFunction"; }
  int IsOption(long iMask) const override { return iMask == 0 || iMask == 1 ? 1 : 0; }
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override;
  KORMathFunctionX* Duplicate() const override { return new KORSweepSegShellOrnFunction(*this); }

private:
  const KORMathSetOfPointsND& _parameters;
  const KORMathSetOfPointsND& _points;
  const KORMathSetOfPointsND& _first;
  const KORMathSetOfPointsND& _second;
  KORSweepSegmentEquations _equations;
  KORMathNormal _normal;
};

// The zones of a sweep-segment track where the surface curves one way under the segments.
struct KORSweepSegmentShell
{
  // 1 or -1: one zone of that sign; 2: zones of both signs; 0: no answer from the root search.
  long orientation = 0;
  std::vector<double> boundaries;
  std::vector<long> signs;
};

// The zones of the function's sign along [first, last parameter], neighbours of one sign merged, with
// the report written on the modeler's output.
KORSweepSegmentShell KORComputeSweepSegmentShell(const KORSweepSegShellOrnFunction& iFunction, double iFirst,
                                                 double iLast);

// The zones of a track where the segments twist (the derivatives of the surface contact and of the
// guide contact, values 4 to 9 of a sample, point against each other), as pairs (start, end) with
// their kinds (5). Made here when ioZones is null, with a report of each zone: true then.
bool KORFindSweepSegmentTwists(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iFirst,
                               const KORMathSetOfPointsND& iSecond, const KORMathSetOfPointsND& iParameters,
                               KORMathSetOfPointsND*& ioZones, KORMathSetOfLongs*& ioKinds);

#endif
