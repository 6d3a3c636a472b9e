#ifndef KORHelix_h
#define KORHelix_h

#include "KORCurve.h"

class KORMathLine;
class KORMathPoint;

extern const IID IID_KORHelix;

// A helix about an axis.
class KORHelix : public KORCurve
{
  KORDeclareInterface(KORHelix)

public:
  virtual void GetAxis(KORMathLine& oAxis) const = 0;
  virtual void GetStartingPoint(KORMathPoint& oStartingPoint) const = 0;
  virtual double GetPitch() const = 0;
  virtual double GetRadiusEvolution() const = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
  virtual long GetTrigonometricOrientation() const = 0;
  virtual void Set(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint, double iStartAngle,
                   double iEndAngle, double iPitch, long iOrientation, double iRadiusEvolution) = 0;
};

KORDeclareHandler(KORHelix, KORCurve);

#endif
