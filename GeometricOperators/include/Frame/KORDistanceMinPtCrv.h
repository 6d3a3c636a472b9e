#ifndef KORDistanceMinPtCrv_h
#define KORDistanceMinPtCrv_h

#include "KORTOVOperator.h"

class KORCrvLimits;
class KORCrvParam;
class KORMathPoint;
class KORPointOnCurve;

// Minimum distance from a point to a curve arc, or to a NURBS multi-form of the mathematics layer.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORDistanceMinPtCrv : public KORTOVOperator
{
public:
  ~KORDistanceMinPtCrv() override = default;

  virtual double GetDistance() const = 0;
  // The parameter of the nearest point on the curve (meaningless for a multi-form).
  virtual const KORCrvParam& GetCrvParam() const = 0;
  // A new point of the factory at the nearest point of the curve; null for a multi-form.
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  // The global parameter of the nearest point of a multi-form.
  virtual double GetPointOnMultiForm() const = 0;
  // The searched arc of the curve; a multi-form is always searched whole.
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  virtual void SetPoint(const KORMathPoint& iPoint) = 0;

protected:
  explicit KORDistanceMinPtCrv(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORDistanceMinPtCrv* iOperator);

#endif
