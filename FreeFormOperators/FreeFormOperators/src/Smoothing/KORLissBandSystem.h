#ifndef KORLissBandSystem_h
#define KORLissBandSystem_h

#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNBandSymMatrix.h"

#include <vector>

class KORFrFNurbsMultiForm;

// The smoothing's plain least squares (no energy, no weak or singular arcs) on the band of the normal
// matrix, with its buffers kept from one solve to the next. Anything else is left to the general
// control-point solver, which then reaches the same decisions and errors.
class KORLissBandSystem
{
public:
  // Replaces the free poles of a one-form iForm by the least-squares fit of iCount points (three
  // doubles each) at iParams, the iFixed[0] first and iFixed[1] last poles kept. False, with iForm
  // untouched, when the case needs the general solver.
  bool Solve(KORFrFNurbsMultiForm& ioForm, const long* iFixed, const double* iPoints, const double* iParams,
             long iCount);

private:
  // The normal matrix and right-hand sides from the basis; false when a column is weak or a row
  // spans more than the band.
  bool Accumulate(const KORFrFNurbsMultiForm& iForm, const double* iPoints, const double* iParams, long iCount);
  bool IsSingular() const;

  long _poles = 0;
  long _width = 0;
  KORMathMxNFullMatrix _basis;
  KORMathNxNBandSymMatrix _normal;
  std::vector<double> _band;
  std::vector<double> _right;
  std::vector<long> _hits;
  std::vector<long> _mask;
  std::vector<double> _solution;
};

#endif
