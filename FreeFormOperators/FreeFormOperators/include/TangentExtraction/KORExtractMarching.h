#ifndef KORExtractMarching_h
#define KORExtractMarching_h

#include "KORMathVectorialFunctionX.h"

#include <memory>

class KORFrFExtractTangentMultiForm;
class KORMathFunctionX;

// The six-dimensional function that a tangent extraction samples: at x (the curve parameter times the
// extraction's ratio), the curve point and the curve point moved by the target vector. The curve's
// equations are held for the life of the function.
class KORExtractMarching : public KORMathVectorialFunctionX
{
public:
  explicit KORExtractMarching(const KORFrFExtractTangentMultiForm* iExtractor);
  ~KORExtractMarching() override;

  // Values only: 0 and 1.
  int IsOption(long iMask) const override;
  using KORMathVectorialFunctionX::Eval;
  void Eval(const double& iX, double* oValues) const override;

private:
  const KORFrFExtractTangentMultiForm* _extractor;
  // Borrowed from the locked p-curve, or owned when made from the input multiform.
  const KORMathFunctionX* _coordinates[3] = {nullptr, nullptr, nullptr};
  std::unique_ptr<KORMathFunctionX> _owned[3];
};

#endif
