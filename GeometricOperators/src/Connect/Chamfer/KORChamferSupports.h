#ifndef KORChamferSupports_h
#define KORChamferSupports_h

#include "KORMathNormal.h"
#include "KORMathVector.h"

class KORMathFunctionXY;

// What the chamfer equations read of their two supports at (u1, v1, u2, v2): the points, their first
// derivatives, the unit normals and, on demand, the normals' derivatives. Index 0 is support 1.
struct KORChamferJet
{
  KORMathVector p[2];
  KORMathVector pu[2];
  KORMathVector pv[2];
  KORMathVector n[2];
  KORMathVector nu[2];
  KORMathVector nv[2];
};

// The coordinate functions of the two supports (borrowed: whoever opened the equations keeps them
// alive) with one normal evaluator each. A support of linear functions (a plane) has the same
// derivatives everywhere, so its normal evaluator's answers are read once and kept.
class KORChamferSupports
{
public:
  KORChamferSupports(const KORMathFunctionXY* const iFirst[3], const KORMathFunctionXY* const iSecond[3]);

  // The normals of a start system take their limits from the side of the supports' domain centres.
  void SetDomainCenters(const double* iCentre1, const double* iCentre2);

  // Points, first derivatives and unit normals at iX; with iDerivatives also the normals'
  // derivatives. False when a normal is undefined there.
  bool Eval(const double* iX, bool iDerivatives, KORChamferJet& oJet) const;
  // The point of support iSupport (0 or 1) at (u, v).
  KORMathVector PointAt(int iSupport, double iU, double iV) const;

  const KORMathFunctionXY* const* Functions(int iSupport) const { return _functions[iSupport]; }
  // Both supports are planes whose normals are kept: the points move linearly, the normals not at all.
  bool AreFlat() const { return _flat[0].kept && _flat[1].kept; }

private:
  // The answers of a plane's normal evaluator, alike at every (u, v).
  struct FlatNormal
  {
    bool kept = false;
    bool defined = false;
    bool definedWithDerivatives = false;
    KORMathVector normal;
    KORMathVector normalWithDerivatives;
    KORMathVector nu;
    KORMathVector nv;
  };
  void KeepFlatNormal(int iSupport);

  const KORMathFunctionXY* _functions[2][3];
  KORMathNormal _normals[2];
  FlatNormal _flat[2];
};

#endif
