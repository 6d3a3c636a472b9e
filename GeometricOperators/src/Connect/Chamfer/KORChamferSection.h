#ifndef KORChamferSection_h
#define KORChamferSection_h

#include "KORChamferSupports.h"

// The condition that makes (P1, P2) the two ends of one section of a chamfer, F(P1, N1, P2, N2) = 0
// in three equations, shared by the marched systems and the start systems of one kind of chamfer.
class KORChamferSection
{
public:
  virtual ~KORChamferSection() = default;

  // F from the supports' points and normals; false where the section is degenerate (F untouched).
  virtual bool Value(const KORChamferJet& iJet, double* oF) const = 0;
  // F and its derivatives with respect to (u1, v1, u2, v2), row i of oJacobian for equation i; false
  // where they are not computed (both untouched). The jet holds the normals' derivatives.
  virtual bool ValueAndJacobian(const KORChamferJet& iJet, double* oF, double oJacobian[3][4]) const = 0;
  // A bound of the distance between the two ends of a section.
  virtual double WidthBound() const = 0;
};

// The derivatives of P1, P2, N1 and N2 with respect to unknown k of (u1, v1, u2, v2).
struct KORChamferPartials
{
  KORMathVector p1;
  KORMathVector p2;
  KORMathVector n1;
  KORMathVector n2;
};

inline KORChamferPartials KORChamferPartialsOf(const KORChamferJet& iJet, int iUnknown)
{
  KORChamferPartials partials;
  const bool alongU = iUnknown % 2 == 0;
  if (iUnknown < 2)
  {
    partials.p1 = alongU ? iJet.pu[0] : iJet.pv[0];
    partials.n1 = alongU ? iJet.nu[0] : iJet.nv[0];
  }
  else
  {
    partials.p2 = alongU ? iJet.pu[1] : iJet.pv[1];
    partials.n2 = alongU ? iJet.nu[1] : iJet.nv[1];
  }
  return partials;
}

#endif
