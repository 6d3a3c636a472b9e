#ifndef KORSystemSupport_h
#define KORSystemSupport_h

#include "KORMathGridNode.h"
#include "KORMathInterval.h"

#include <vector>

class KORMathInterval2D;
class KORMathIntervalND;
class KORMathSetOfPointsND;

// Raises KORMathInputError "InvalidSystemDimension" naming the operation when the condition fails.
void KORRequireSystemDimension(bool iCondition, const char* iOperation);
// The axes of the box into oBox; false when an axis is empty (no root), KORMathInputError when an
// axis is unbounded.
bool KORCopyBox(const KORMathIntervalND& iBox, std::vector<KORMathInterval>& oBox);
bool KORCopyBox(const KORMathInterval2D& iBox, std::vector<KORMathInterval>& oBox);
double KORSquareNorm(long iDimension, const double* iValues);

// Points a model at the set that receives the roots for the time of one search.
template <class Model>
class KORSolveTarget
{
public:
  KORSolveTarget(Model& ioModel, KORMathSetOfPointsND& ioTarget)
    : _model(ioModel)
  {
    _model.SetTarget(&ioTarget);
  }
  KORSolveTarget(const KORSolveTarget&) = delete;
  KORSolveTarget& operator=(const KORSolveTarget&) = delete;
  ~KORSolveTarget() { _model.SetTarget(nullptr); }

private:
  Model& _model;
};

#endif
