#ifndef KORSweepSegmentGeometry_h
#define KORSweepSegmentGeometry_h

#include "KORMathVector.h"

class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathNormal;

// The equations a sweep segment reads: the support surface S(u, v), the guide G(t), the spine P(s).
struct KORSweepSegmentEquations
{
  const KORMathFunctionXY* s[3] = {};
  const KORMathFunctionX* g[3] = {};
  const KORMathFunctionX* p[3] = {};
};

// The supports at x = (u, v, t, s).
struct KORSweepSegmentJet
{
  KORMathVector S, Su, Sv, Suu, Suv, Svv, N, Nu, Nv;
  KORMathVector G, G1, G2;
  KORMathVector P, P1, P2;
};

// With iSecond the second derivatives and the normal's derivatives too. False where the normal is
// undefined (the jet is complete all the same, its normal then meaningless).
bool KORSweepSegmentEval(const KORSweepSegmentEquations& iEquations, const KORMathNormal& iNormal, const double* iX,
                         bool iSecond, KORSweepSegmentJet& oJet);
// The surface part of a jet at (u, v), first and second derivatives.
void KORSweepSegmentSurfaceJet(const KORSweepSegmentEquations& iEquations, double iU, double iV,
                               KORSweepSegmentJet& oJet);

// The three equations: the segment S -> G tangent to the surface, S and G in the spine's normal plane.
void KORSweepSegmentValues(const KORSweepSegmentJet& iJet, double* oF);
// Their 3 x 4 Jacobian in (u, v, t, s), row by row.
void KORSweepSegmentJacobian(const KORSweepSegmentJet& iJet, double* oJacobian);

// The line written where the normal is undefined, after the label of the evaluating class.
void KORSweepSegmentWarnNormal(const char* iLabel);

#endif
