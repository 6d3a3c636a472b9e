#ifndef KORBlendTestSupport_h
#define KORBlendTestSupport_h

#include "KORCartesianPoint.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"

#include <cmath>
#include <functional>
#include <string>

// The free-form input error a call raises: its id and its first two string parameters.
struct KORCrvOpRaised
{
  unsigned int id = 0;
  std::string first, second;
};

inline KORCrvOpRaised KORCrvOpRaise(const std::function<void()>& iCall)
{
  KORCrvOpRaised raised;
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& iError)
  {
    raised.id = iError.GetId();
    const char* first = iError.GetStringParameter(1);
    const char* second = iError.GetStringParameter(2);
    raised.first = first ? first : "";
    raised.second = second ? second : "";
  }
  return raised;
}

// Angle between two vectors, resolved near 0 and pi.
inline double KORCrvOpAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  return std::atan2((iA ^ iB).Norm(), iA * iB);
}

// Point and first two derivatives of a curve at a global parameter.
struct KORCrvOpJet
{
  KORMathPoint point;
  KORMathVector d1, d2;
  // The curvature vector (C' x C'') x C' / |C'|^4.
  KORMathVector Curvature() const
  {
    const double speed = d1.Norm();
    return (1.0 / (speed * speed * speed * speed)) * ((d1 ^ d2) ^ d1);
  }
};

inline KORCrvOpJet KORCrvOpJetAt(const KORCurve& iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve.CreateParam(iGlobal, param);
  KORCrvOpJet jet;
  iCurve.Eval(param, KORCrvEvalCommand::EvalUpToSecondDerivative, &jet.point, &jet.d1, &jet.d2, nullptr);
  return jet;
}

inline KORCrvOpJet KORCrvOpJetAt(const KORCurve& iCurve, const KORCrvParam& iParam)
{
  KORCrvOpJet jet;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &jet.point, &jet.d1, &jet.d2, nullptr);
  return jet;
}

// The tag the factory gives its next object (the probe point it makes is left in the container).
inline unsigned long KORCrvOpNextTag(KORGeoFactory* iFactory)
{
  return iFactory->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
}

#endif
