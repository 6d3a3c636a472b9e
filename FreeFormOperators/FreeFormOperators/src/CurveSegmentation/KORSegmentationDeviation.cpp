#include "KORSegmentationDeviation.h"

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORDistanceMinPtCrv.h"
#include "KORKnotVector.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct SegDistanceDeleter
{
  void operator()(KORDistanceMinPtCrv* iOperator) const { Remove(iOperator); }
};
using SegDistancePtr = std::unique_ptr<KORDistanceMinPtCrv, SegDistanceDeleter>;

// Share of the target's range searched on each side of the mapped parameter before the whole target.
constexpr double SegWindow = 0.02;

// Nearest distances to a form, searched first on the arcs about a parameter: the nearest point of that
// window counts when it lies inside it (a local minimum of the whole form), else the whole form is
// searched.
class SegNearest
{
public:
  SegNearest(KORGeoFactory* iFactory, KORMathNurbsMultiForm& ioTo) : _factory(iFactory), _to(ioTo)
  {
    const KORKnotVector& knots = *ioTo.GetKnotVector();
    const double* k = nullptr;
    knots.GetKnots(k);
    _knots.assign(k, k + knots.GetNumberOfKnots());
    // One arc is searched whole.
    if (_knots.size() < 3)
      return;
    KORMathNurbsMultiForm work(ioTo);
    KORMathNurbsMultiForm** pieces = work.Explode(_knots.data() + 1, static_cast<long>(_knots.size()) - 2);
    for (long i = 0; pieces && pieces[i]; ++i)
      _arcs.emplace_back(pieces[i]);
    delete[] pieces;
    _distances.resize(_arcs.size());
  }

  double Distance(const KORMathPoint& iPoint, double iRatio)
  {
    if (_arcs.size() + 1 != _knots.size())
      return Whole(iPoint);
    const double range = _knots.back() - _knots.front();
    const double t = _knots.front() + iRatio * range;
    const size_t first = Arc(t - SegWindow * range), last = Arc(t + SegWindow * range);
    double nearest = HUGE_VAL, foot = 0.0;
    for (size_t a = first; a <= last; ++a)
    {
      KORDistanceMinPtCrv& distance = Operator(a, iPoint);
      if (distance.GetDistance() < nearest)
      {
        nearest = distance.GetDistance();
        foot = distance.GetPointOnMultiForm();
      }
    }
    const double margin = 1e-9 * range;
    const bool atLow = first > 0 && foot <= _knots[first] + margin;
    const bool atHigh = last + 1 < _arcs.size() && foot >= _knots[last + 1] - margin;
    return atLow || atHigh ? std::min(nearest, Whole(iPoint)) : nearest;
  }

private:
  size_t Arc(double iT) const
  {
    const auto at = std::upper_bound(_knots.begin(), _knots.end(), iT) - _knots.begin() - 1;
    return static_cast<size_t>(std::clamp<long>(at, 0, static_cast<long>(_arcs.size()) - 1));
  }

  KORDistanceMinPtCrv& Operator(size_t iArc, const KORMathPoint& iPoint)
  {
    if (!_distances[iArc])
      _distances[iArc].reset(CreateDistanceMin(_factory, iPoint, _arcs[iArc].get(), BASIC));
    else
    {
      _distances[iArc]->SetPoint(iPoint);
      _distances[iArc]->Run();
    }
    return *_distances[iArc];
  }

  double Whole(const KORMathPoint& iPoint)
  {
    if (!_whole)
      _whole.reset(CreateDistanceMin(_factory, iPoint, &_to, BASIC));
    else
    {
      _whole->SetPoint(iPoint);
      _whole->Run();
    }
    return _whole->GetDistance();
  }

  KORGeoFactory* _factory;
  KORMathNurbsMultiForm& _to;
  std::vector<double> _knots;
  std::vector<std::unique_ptr<KORMathNurbsMultiForm>> _arcs;
  std::vector<SegDistancePtr> _distances;
  SegDistancePtr _whole;
};
} // namespace

double SegmentationDeviation(KORGeoFactory* iFactory, const KORMathNurbsMultiForm& iFrom, KORMathNurbsMultiForm& iTo)
{
  const KORKnotVector& knots = *iFrom.GetKnotVector();
  const double* k = nullptr;
  knots.GetKnots(k);
  const long arcs = knots.GetNumberOfArcs();
  const double range = k[arcs] - k[0];
  const long form = 1;
  SegNearest nearest(iFactory, iTo);
  double largest = 0.0;
  double xyz[3] = {0.0, 0.0, 0.0};
  for (long arc = 1; arc <= arcs; ++arc)
  {
    const double width = k[arc] - k[arc - 1];
    // The last arc also gives its end.
    const long samples = arc == arcs ? 4 : 3;
    for (long s = 0; s < samples; ++s)
    {
      const double local = width * static_cast<double>(s) / 3.0;
      iFrom.Eval(local, arc, form, KORCrvEvalCommand::EvalPoint, xyz, nullptr, nullptr);
      const double ratio = (k[arc - 1] + local - k[0]) / range;
      largest = std::max(largest, nearest.Distance(KORMathPoint(xyz[0], xyz[1], xyz[2]), ratio));
    }
  }
  return largest;
}
