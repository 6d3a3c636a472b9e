#ifndef KORHLRDiscretizer_h
#define KORHLRDiscretizer_h

#include <vector>

class KORCrvParam;
class KORHLRCurve;

// Polylines of hidden-line curves between two parameters: the end points exact, every chord within
// the sag of the curve and turning at most the angle from the previous one.
class KORHLRDiscretizer
{
public:
  KORHLRDiscretizer(double iSag, double iMaxAngle) : _sag(iSag), _maxAngle(iMaxAngle) {}
  KORHLRDiscretizer(const KORHLRDiscretizer&) = delete;
  KORHLRDiscretizer& operator=(const KORHLRDiscretizer&) = delete;

  // The points from iStart to iEnd (either way along the curve), at evenly spaced parameters; answers
  // their count. Nothing (0) for a null curve, a parameter that is not the curve's (KORHLRCurve's
  // CreateParam), is not finite or lies off the curve's range, a sag or angle that is not positive and
  // finite, or more than a million points.
  long Discretize(const KORHLRCurve* iCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd);

  long GetNumberOfPoints() const { return static_cast<long>(_points.size() / 3); }
  // x, y, z of each point, kept by the discretiser until the next Discretize; null without points.
  const float* GetFloatPoints() const { return _floats.empty() ? nullptr : _floats.data(); }
  const double* GetPoints() const { return _points.empty() ? nullptr : _points.data(); }

private:
  // The number of chords of the arc from iStart to iEnd, -1 when too many.
  long ArcPieces(const KORHLRCurve& iCurve, double iStart, double iEnd) const;

  double _sag;
  double _maxAngle;
  std::vector<double> _points;
  std::vector<float> _floats;
};

#endif
