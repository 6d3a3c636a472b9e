#ifndef KORLissBandSystem_h
#define KORLissBandSystem_h

#include "KORMathNxNBandSymMatrix.h"

#include <vector>

class KORFrFNurbsMultiForm;
class KORKnotVector;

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
  // The normal matrix and right-hand sides from the basis; false when a column is weak.
  bool Accumulate(const KORFrFNurbsMultiForm& iForm, const double* iPoints, const double* iParams, long iCount);
  // The arc of every parameter (-1 for none) and the first pole of every arc.
  void AssignArcs(const KORKnotVector& iKnots, const double* iParams, long iCount);
  // Unsets the rows that fell behind the rows already given when their first arc came.
  void DropRowsBehind(long iArcs, long iCount);
  // Adds the rows iFirst to iLast - 1, all on the arc of basis block iBlock, first knot iKnot and first
  // pole iFirstPole.
  void AddArcRows(const double* iBlock, double iKnot, long iFirstPole, const double* iPoints, const double* iParams,
                  long iFirst, long iLast);
  // Adds the point iPoint with the basis values iValues of the band's poles from iFirstPole.
  void AddRow(const double* iValues, long iFirstPole, const double* iPoint);
  bool IsSingular() const;

  long _poles = 0;
  long _width = 0;
  KORMathNxNBandSymMatrix _normal;
  std::vector<double> _band;
  std::vector<double> _right;
  std::vector<double> _rowValues;
  std::vector<long> _rowArcs;
  std::vector<long> _arcPoles;
  // For parameters that step back, per arc: the rows it holds first, the count of rows given before it,
  // and its rows that lie behind that count (three blocks).
  std::vector<long> _arcRows;
  std::vector<long> _hits;
  std::vector<long> _mask;
  std::vector<double> _solution;
  // Buffers of the determinant.
  mutable std::vector<double> _dense;
  mutable std::vector<double> _rowScale;
};

#endif
