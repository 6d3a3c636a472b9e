#include "KORSegmentationDeviation.h"

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORDistanceMinPtCrv.h"
#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <memory>

namespace
{
struct SegDistanceDeleter
{
  void operator()(KORDistanceMinPtCrv* iOperator) const { Remove(iOperator); }
};
} // namespace

double SegmentationDeviation(KORGeoFactory* iFactory, const KORMathNurbsMultiForm& iFrom, KORMathNurbsMultiForm& iTo)
{
  const KORKnotVector& knots = *iFrom.GetKnotVector();
  const double* k = nullptr;
  knots.GetKnots(k);
  const long arcs = knots.GetNumberOfArcs();
  const long form = 1;
  double xyz[3] = {0.0, 0.0, 0.0};
  iFrom.Eval(0.0, 1, form, KORCrvEvalCommand::EvalPoint, xyz, nullptr, nullptr);
  std::unique_ptr<KORDistanceMinPtCrv, SegDistanceDeleter> distance(
    CreateDistanceMin(iFactory, KORMathPoint(xyz[0], xyz[1], xyz[2]), &iTo, BASIC));
  double largest = distance->GetDistance();
  for (long arc = 1; arc <= arcs; ++arc)
  {
    const double width = k[arc] - k[arc - 1];
    // The last arc also gives its end.
    const long samples = arc == arcs ? 4 : 3;
    for (long s = (arc == 1 ? 1 : 0); s < samples; ++s)
    {
      iFrom.Eval(width * static_cast<double>(s) / 3.0, arc, form, KORCrvEvalCommand::EvalPoint, xyz, nullptr, nullptr);
      distance->SetPoint(KORMathPoint(xyz[0], xyz[1], xyz[2]));
      distance->Run();
      largest = std::max(largest, distance->GetDistance());
    }
  }
  return largest;
}
