#ifndef KORExtractSameTangent_h
#define KORExtractSameTangent_h

#include "KORCrvParam.h"
#include "KORTOVOperator.h"

class KORCartesianPoint;
class KORCrvLimits;
class KORPointOnCurve;

// Points of a planar curve whose tangent is parallel to a direction: where a line along the
// direction touches the curve. Made by its creation function, which runs it in BASIC mode; freed
// with Remove.
class KORExtractSameTangent : public KORTOVOperator
{
public:
  ~KORExtractSameTangent() override = default;

  virtual long GetNumberOfPoints() const = 0;
  // Results: Beginning goes back before the first, Next advances, true while one is current.
  virtual void BeginningPoint() = 0;
  virtual unsigned char NextPoint() = 0;
  virtual KORCrvParam GetCrvParam() const = 0;
  // New points of the factory at the current result.
  virtual KORPointOnCurve* GetPointOnCurve() = 0;
  virtual KORCartesianPoint* GetCartesianPoint() = 0;
  // The searched arc of the curve; the results found go.
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;

protected:
  explicit KORExtractSameTangent(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator; null does nothing.
void Remove(KORExtractSameTangent* iOperator);

#endif
