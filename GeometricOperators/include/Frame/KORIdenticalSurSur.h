#ifndef KORIdenticalSurSur_h
#define KORIdenticalSurSur_h

#include "KORTOVOperator.h"

class KORMathTransformation2D;
class KORSurLimits;

// Whether two surfaces are one geometry up to a change of parameters, and that change.
// Made by its creation function, which runs it unless ADVANCED; freed with Remove.
class KORIdenticalSurSur : public KORTOVOperator
{
public:
  ~KORIdenticalSurSur() override = default;

  // Either may be null; both are kept by pointer and must outlive Run.
  virtual void SetLimits(const KORSurLimits* iLimits1, const KORSurLimits* iLimits2) = 0;
  virtual bool IsIdentical() const = 0;
  // +1 or -1 when identical (the handedness of the change of parameters), else 0.
  virtual long GetOrientation() const = 0;
  // The map from the first surface's parameters to the second's, owned by the operator.
  virtual void GetTransformation(const KORMathTransformation2D*& oTransformation) const = 0;
  // Its inverse, made on the first call and owned by the operator.
  virtual void GetInverseTransformation(const KORMathTransformation2D*& oTransformation) = 0;

protected:
  explicit KORIdenticalSurSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORIdenticalSurSur*& ioOperator);

#endif
