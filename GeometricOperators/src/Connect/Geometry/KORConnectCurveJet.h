#ifndef KORConnectCurveJet_h
#define KORConnectCurveJet_h

class KORMathFunctionX;
class KORMathVector;

// A curve's point and first two derivatives at t from its three coordinate functions.
void KORConnectCurveJet(const KORMathFunctionX* const* iCurve, double iT, KORMathVector& oC, KORMathVector& oD1,
                        KORMathVector& oD2);

#endif
