#ifndef KORSegmentationLoopMk2_h
#define KORSegmentationLoopMk2_h

#include "KORSegmentation.h"
#include "KORSegmentationDeviation.h"

#include <memory>
#include <vector>

class KORCurve;
class KORFrFNurbsMultiForm;

// Segmentation into the fewest arcs that keep every result within a tolerance of its input: trials of
// the segmentation into a number of arcs, the next count predicted from the square root of the
// deviation ratio and bracketed between a count known too small and one known sufficient. At most
// 1000 arcs and 50 trials; when the tolerance cannot be met the trial of smallest deviation is kept.
class KORSegmentationLoopMk2 : public KORSegmentation
{
public:
  struct Trial
  {
    long arcs;
    double deviation;
  };

  KORSegmentationLoopMk2(KORGeoFactory* iFactory, KORCurve* iCurve, double& iTolerance, long& iNbImposed,
                         KORCrvParam* iImposed);
  KORSegmentationLoopMk2(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, double& iTolerance,
                         long& iNbImposed, KORCrvParam* iImposed);
  ~KORSegmentationLoopMk2() override;
  KORSegmentationLoopMk2(const KORSegmentationLoopMk2&) = delete;
  KORSegmentationLoopMk2& operator=(const KORSegmentationLoopMk2&) = delete;

  void Run() override;
  // The curves of the kept trial, which stay with this operator (the same array at every call).
  KORNurbsCurve** GetResult() override;
  // The deviation of the kept trial, whatever the index.
  double GetMaxDistance(long& iIndex) override;
  long GetNbSeg() override { return _nbArcs; }
  // Recorded; the trials give the re-approximated curves.
  void ComputeInterpolation() override { _interpolation = 1; }

  // The trials of the last Run, in order.
  const std::vector<Trial>& GetTrials() const { return _trials; }
  // How the deviation's nearest points are searched (the reference for the side-by-side tests).
  void SetFootSearch(SegFootSearch iSearch) { _footSearch = iSearch; }

  static constexpr long MaxArcs = 1000;
  static constexpr long MaxTrials = 50;

private:
  void CheckTolerance() const;
  void AddCurve(KORCurve* iCurve);
  double Deviation(KORNurbsCurve** iResults);
  void Discard(std::vector<KORNurbsCurve*>& ioCurves) const;

  KORGeoFactory* _factory;
  KORCurve* _curve = nullptr;
  // The NURBS curve of every input (the input itself, or its conversion).
  std::vector<KORCurve*> _nurbs;
  double _tolerance;
  double _maxDistance = 0.0;
  long _nbArcs = 0;
  long _nbImposed = 0;
  KORCrvParam* _imposed = nullptr;
  KORListPtrKORCurve _curves;
  std::vector<KORNurbsCurve*> _result;
  long _interpolation = 0;
  std::vector<Trial> _trials;
  SegFootSearch _footSearch = SegFootSearch::Bounded;
  // The forms of the inputs and their deviations' knots and arc polynomials, taken at the first trial
  // of a Run (the segmentation has then reparameterised its input) for every trial.
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> _inputForms;
  std::vector<std::unique_ptr<KORSegmentationDeviation>> _inputDeviations;
};

#endif
