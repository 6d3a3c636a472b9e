#ifndef KORHLROutput_h
#define KORHLROutput_h

#include <vector>

class KORHLRPlaneView;

// Receives the visible lines of a hidden-line view, representation by representation. This one
// records them for whoever reads the scene: the number of representations it was given, each
// polyline with its representation index, each representation whose lines could not be computed.
class KORHLROutput
{
public:
  struct Polyline
  {
    int representation = -1;
    // x, y, z of each point in turn.
    std::vector<float> points;
  };

  KORHLROutput() = default;
  KORHLROutput(const KORHLROutput&) = delete;
  KORHLROutput& operator=(const KORHLROutput&) = delete;
  virtual ~KORHLROutput();

  // The representations of the view, given before their lines.
  virtual void SetRepresentations(const KORHLRPlaneView& iView);
  // iCount points of 3 floats; a count below 1 or no points records nothing.
  virtual void AddPolyline(int iRepresentation, int iCount, const float* iPoints);
  virtual void AddFailure(int iRepresentation);

  int GetRepresentationCount() const { return _representationCount; }
  const std::vector<Polyline>& GetPolylines() const { return _polylines; }
  const std::vector<int>& GetFailures() const { return _failures; }
  void Clear();

private:
  int _representationCount = 0;
  std::vector<Polyline> _polylines;
  std::vector<int> _failures;
};

#endif
