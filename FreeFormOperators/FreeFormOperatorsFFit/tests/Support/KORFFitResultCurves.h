#ifndef KORFFitResultCurves_h
#define KORFFitResultCurves_h

#include "Support/KORFFitCurveDistance.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

// The curve of one form of a fitting result, read through the multi-form's own knot vector and poles.
inline std::unique_ptr<KORFFitFittedCurve> KORFFitFormCurve(const KORFrFNurbsMultiForm& iResult, long iForm,
                                                            long iDimension = 3)
{
  const KORKnotVector* knotVector = iResult.GetKnotVector();
  const double* knots = nullptr;
  knotVector->GetKnots(knots);
  std::vector<double> repeated;
  for (long k = 1; k <= knotVector->GetNumberOfKnots(); ++k)
    for (long m = 0; m < knotVector->GetKnotMultiplicity(k); ++m)
      repeated.push_back(knots[k - 1]);
  const long poles = iResult.GetNumberOfCPsByForm();
  std::vector<double> controls(static_cast<std::size_t>(3 * poles));
  for (long j = 1; j <= poles; ++j)
  {
    const KORMathPoint pole = iResult.GetOneControlPoint(j, iForm);
    controls[static_cast<std::size_t>(j - 1)] = pole.GetX();
    controls[static_cast<std::size_t>(poles + j - 1)] = pole.GetY();
    controls[static_cast<std::size_t>(2 * poles + j - 1)] = pole.GetZ();
  }
  return std::make_unique<KORFFitFittedCurve>(knotVector->GetDegree(), repeated.data(),
                                              static_cast<long>(repeated.size()), controls.data(), poles, iDimension);
}

#endif
