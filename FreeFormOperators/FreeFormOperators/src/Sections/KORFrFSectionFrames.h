#ifndef KORFrFSectionFrames_h
#define KORFrFSectionFrames_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"

// The map x -> (a . (x - Q), b . (x - Q), c . (x - Q)): into a frame of rows a, b, c at Q.
inline KORMathTransformation FrFSectionFrameStyle(const KORMathPoint& iQ, const KORMathVector& iA,
                                                  const KORMathVector& iB, const KORMathVector& iC)
{
  const KORMathVector q = iQ - KORMathPoint(0., 0., 0.);
  return KORMathTransformation(iA.GetX(), iB.GetX(), iC.GetX(), iA.GetY(), iB.GetY(), iC.GetY(), iA.GetZ(),
                               iB.GetZ(), iC.GetZ(), -(iA * q), -(iB * q), -(iC * q));
}

// The map (xi, eta, zeta) -> R + xi a + eta b + zeta c: out of a frame of columns a, b, c at R.
inline KORMathTransformation FrFSectionPlacement(const KORMathPoint& iR, const KORMathVector& iA,
                                                 const KORMathVector& iB, const KORMathVector& iC)
{
  return KORMathTransformation(iA.GetX(), iA.GetY(), iA.GetZ(), iB.GetX(), iB.GetY(), iB.GetZ(), iC.GetX(),
                               iC.GetY(), iC.GetZ(), iR.GetX(), iR.GetY(), iR.GetZ());
}

// The vector scaled to length 1; a null vector stays null.
inline KORMathVector FrFSectionUnit(KORMathVector iVector)
{
  const double norm = iVector.Norm();
  return norm > 0. ? iVector * (1. / norm) : iVector;
}

inline KORMathPoint FrFSectionPoint(const KORCurve& iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

inline KORMathVector FrFSectionTangent(const KORCurve& iCurve, const KORCrvParam& iParam)
{
  KORMathVector tangent;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  return tangent;
}

#endif
