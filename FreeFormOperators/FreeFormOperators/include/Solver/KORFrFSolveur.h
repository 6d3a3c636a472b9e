#ifndef KORFrFSolveur_h
#define KORFrFSolveur_h

#include "KORSkillValue.h"

#include <memory>
#include <vector>

class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORMathNxNFullSymMatrix;
class KORMathPoint;

// Moves the control points of a patch or of a multi-form to the minimum of an energy: the L2 distance
// to the shape given at construction, a caller's quadratic term (least squares to points) and a
// tension and curvature term, with border rows of control points held. The geometry is not owned;
// every run overwrites its control points.
//
// Control point (u, v) (from 0) has the index v x nu + u in the matrices; a right-hand side of one form
// is three blocks of n values (x, y, z). Fixed counts are given per side: 0 v low, 1 u low, 2 v high,
// 3 u high (a multi-form has sides 1 and 3 only).
class KORFrFSolveur
{
public:
  // BASIC solves at once with the L2 term and tension and curvature 1; ADVANCED waits for Run. Domain
  // lengths above 1e13 or fixed counts leaving no free control point raise KORFrFOpeInputError 0x20008.
  KORFrFSolveur(KORFrFNurbsBipar& ioPatch, const long* iFixed, const KORSkillValue& iSkill);
  KORFrFSolveur(KORFrFNurbsMultiForm& ioForm, const long* iFixed, const KORSkillValue& iSkill);
  virtual ~KORFrFSolveur();
  KORFrFSolveur(const KORFrFSolveur&) = delete;
  KORFrFSolveur& operator=(const KORFrFSolveur&) = delete;

  // Drops the pull towards the shape given at construction.
  void UnSetL2Term();
  // The caller's quadratic term (upper triangle of an n x n matrix) and its right-hand side (x, y and
  // z blocks of n values) for the first form; a second call replaces the first.
  void SetOtherMatrix(KORMathNxNFullSymMatrix& iMatrix, double* iRightHandSide);
  // Holds one border (side 0 to 3) at the control points of a multi-form and fixes that side.
  void SetTargetBoundary(long iSide, KORFrFNurbsMultiForm& iBoundary, long iUnused);
  // The smoothing term from a tension and a curvature weight; runs unless deferred.
  void ComputeEnergy(double iTension, double iCurvature);
  // Solves and writes the control points back. A singular system raises KORMathInputError 0x20001.
  void Run();
  // 1 when the whole system matrix is singular.
  long CheckDeterminant() const;

  // The least-squares term of a multi-form for points (3 doubles each) at parameters: B^T B into
  // oMatrix, B^T P into oRightHandSide (x, y, z blocks); oWeakArcs is set to 1 when some control point
  // has too few points (ioArcs: their count, then the arcs); oSingular to 1 for a degenerate system.
  void EcartMatrixForLiss(double* iPoints, double* iParameters, long& iCount, double* oRightHandSide,
                          KORMathNxNFullSymMatrix* oMatrix, long& oWeakArcs, long& oSingular, long* ioArcs);
  // The first arc of the (last) control point whose diagonal coefficient is below a tenth of the largest.
  void LocalEcart(KORMathNxNFullSymMatrix& iMatrix, long& oFound, long& oArc);
  // Fixes the border rows and columns that no sample (first and last excepted) acts on.
  void LocalEcart(double* iParametersU, double* iParametersV, long& iCount);

private:
  void Initialise(const long* iFixed, long iCountOfFixed, const KORSkillValue& iSkill);
  void SetReference(long iForm, long iU, long iV, const KORMathPoint& iPoint);
  const KORMathPoint& Reference(long iForm, long iU, long iV) const;
  void WriteBack(long iForm, const std::vector<double>& iSolution);
  const KORKnotVector* KnotsU() const;
  const KORKnotVector* KnotsV() const;

  long _deferred = 0;
  long _kind = 0;
  KORFrFNurbsBipar* _patch = nullptr;
  KORFrFNurbsMultiForm* _form = nullptr;
  long _nu = 0, _nv = 1, _forms = 1;
  double _lu = 1.0, _lv = 1.0;
  long _l2Active = 1;
  long _otherCount = 0;
  std::unique_ptr<KORMathNxNFullSymMatrix> _g0, _other, _g1, _g2, _energy;
  std::vector<double> _l2RightHandSide, _otherRightHandSide;
  long _fixed[4] = {0, 0, 0, 0};
  std::vector<KORMathPoint> _reference;
};

#endif
