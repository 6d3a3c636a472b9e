#ifndef KORProjectionInDirectionPtSur_h
#define KORProjectionInDirectionPtSur_h

#include "KORTOVOperator.h"

class KORMathSetOfPoints;
class KORMathVector;

// Projection of a set of points onto a surface along a vector.
// Made by its creation function, which runs it in BASIC mode; freed with Remove.
class KORProjectionInDirectionPtSur : public KORTOVOperator
{
public:
  ~KORProjectionInDirectionPtSur() override = default;

  // A new direction or a new set of points; the results are dropped until the next Run. The inputs are
  // borrowed.
  virtual void SetDirection(const KORMathVector* iDirection) = 0;
  virtual void SetSetOfPoints(const KORMathSetOfPoints* iPoints) = 0;
  // The number of solutions of input point iPoint (from 0); 0x20003 for an index out of the set.
  virtual long GetNumberOfPoints(long iPoint) const = 0;
  // (u, v, w) of solution iSolution of input point iPoint: the surface parameters and the signed length
  // from the point along the unit direction. The nearest along the line comes first; 0x20003 for
  // indices out of range.
  virtual void GetPointOnLocalAxis(double* oUVW, long iPoint, long iSolution) const = 0;

protected:
  explicit KORProjectionInDirectionPtSur(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
};

// Deletes the operator (null does nothing) and nulls the caller's pointer.
void Remove(KORProjectionInDirectionPtSur*& ioOperator);

#endif
