#ifndef KORFrFCombMF_h
#define KORFrFCombMF_h

#include "KORFrFNurbsBipar.h"

class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORMathPoint;

// A patch seen from one of its borders (the transition side): 0 the low end of v, 1 the low end of u,
// 2 the high end of v, 3 the high end of u. Along sides 0 and 2 the border runs in u, along 1 and 3 in v.
// Everything handed out is in the border's terms: position i along the border (1-based, reversed when
// the orientation is -1) and row j from the border (1 is the border row). The transverse parameter
// always starts at the border.
class KORFrFCombMF : public KORFrFNurbsBipar
{
public:
  KORFrFCombMF(KORFrFNurbsBipar* iPatch, long iTransitionSide);
  KORFrFCombMF(const KORFrFCombMF& iOther);
  virtual KORFrFCombMF& operator=(const KORFrFCombMF& iOther);
  ~KORFrFCombMF() override;

  void SetTransitionSide(long iSide);
  long GetTransitionSide() const { return _transitionSide; }
  void SetTransitionSideOrientation(long iOrientation);
  long GetTransitionSideOrientation() const { return _orientation; }
  void ReverseTransitionSideOrientation() { _orientation = -_orientation; }

  // The iRowCount + 1 rows nearest the border, the border row first (caller owns); iRowCount in 0..2.
  KORFrFNurbsMultiForm* GetMultiForm(long iRowCount) const;
  // Knot vectors across and along the border (caller owns).
  KORKnotVector* GetTransverseKnotVector() const;
  KORKnotVector* GetLongitudinalKnotVector() const;

  const KORMathPoint* GetOneControlPointMF(long i, long j) const;
  void SetOneControlPointMF(long i, long j, const KORMathPoint* iPoint);
  double GetOneWeightMF(long i, long j) const;
  void SetOneWeightMF(long i, long j, double iWeight);

  // The comb on the other side of the same border: the one-interval extension strip of the patch beyond
  // the border (caller owns).
  KORFrFCombMF* ComputeOppositeCombMF() const;

private:
  bool BorderAlongU() const { return _transitionSide == 0 || _transitionSide == 2; }
  void MapIndices(long i, long j, long& oU, long& oV) const;

  long _transitionSide = 0;
  long _orientation = 1;
};

// The same knot vector with its intervals and multiplicities in reverse order, from the same first knot.
KORKnotVector KORFrFMirrorKnotVector(const KORKnotVector& iKnots);

#endif
