#ifndef KORMathAttrRepartition_h
#define KORMathAttrRepartition_h

#include "KORMathAttribute.h"

// Step control of samplings and marchings: the largest deviation allowed between the chord and the
// curve, the smallest and the largest step. Two optional values follow: an absolute length tolerance
// (0 when not given) and a flag that makes the smallest step binding (0 when not given).
class KORMathAttrRepartition : public KORMathAttribute
{
public:
  KORMathAttrRepartition(double iDeflection, double iMinStep, double iMaxStep);
  KORMathAttrRepartition(double iDeflection, double iMinStep, double iMaxStep, double iLengthTolerance);
  KORMathAttrRepartition(double iDeflection, double iMinStep, double iMaxStep, double iLengthTolerance,
                         long iEnforceMinStep);

  const char* IsA() const override;

  // 3, 4 or 5: the values given to the constructor.
  long GetNumberOfValues() const { return _count; }
  double GetDeflection() const { return _deflection; }
  double GetMinStep() const { return _minStep; }
  double GetMaxStep() const { return _maxStep; }
  double GetLengthTolerance() const { return _lengthTolerance; }
  long IsMinStepEnforced() const { return _enforceMinStep; }

private:
  long _count;
  double _deflection;
  double _minStep;
  double _maxStep;
  double _lengthTolerance = 0.0;
  long _enforceMinStep = 0;
};

#endif
