#ifndef KORFrFCoupling_h
#define KORFrFCoupling_h

class KORFrFCCvLimits;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;
class KORGeoFactory;

// A coupling of several composite curves: one parameter w runs them side by side.
class KORFrFCoupling
{
public:
  virtual ~KORFrFCoupling() = default;
  // The interval [w0, w1] of the coupling parameter.
  virtual void GetCouplingDomain(double& oW0, double& oW1) const = 0;
  virtual void SetCurveOrientation(long iIndex, long iOrientation) = 0;
  // One composite-curve parameter per curve at w.
  virtual void EvalCouplingParameters(double iW, KORFrFCCvParam* oParams) = 0;
};

// Reaches the coupling through the free-form operator seam; raises 0x20002 until the sweep model
// provides it.
KORFrFCoupling* CreateImposedPointsCoupling(KORGeoFactory* iFactory, long iNbCurves, KORFrFCompositeCurve** iCurves,
                                           KORFrFCCvLimits* iLimits, KORFrFCompositeCurveMapping** iMappings);
void Remove(KORFrFCoupling*& ioCoupling);

#endif
