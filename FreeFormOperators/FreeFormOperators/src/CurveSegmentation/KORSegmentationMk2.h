#ifndef KORSegmentationMk2_h
#define KORSegmentationMk2_h

#include "KORSegmentation.h"
#include "KORSegmentationDeviation.h"

#include "KORMathPoint.h"

#include <memory>
#include <vector>

class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORSegmentationKnots;

// Segmentation into a given number of arcs. The forms are re-approximated on a knot vector of
// multiplicity d + 1 at the ends and d - 2 inside (curvature-continuous whatever the degree d, raised
// to 3 when lower).
class KORSegmentationMk2 : public KORSegmentation
{
public:
  KORSegmentationMk2(KORGeoFactory* iFactory, KORCurve* iCurve, long iNbArcs, long iNbImposed,
                     const KORCrvParam* iImposed);
  KORSegmentationMk2(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, long iNbArcs);
  ~KORSegmentationMk2() override;
  KORSegmentationMk2(const KORSegmentationMk2&) = delete;
  KORSegmentationMk2& operator=(const KORSegmentationMk2&) = delete;

  // Another count for the next Run, the forms and lengths of the input kept.
  void SetNbArcs(long iNbArcs);
  void Run() override;
  KORNurbsCurve** GetResult() override;
  // Measured from the result's points, sampled densely, to the input (before re-approximation).
  double GetMaxDistance(long& iIndex) override;
  long GetNbSeg() override { return _nbArcs; }
  void ComputeInterpolation() override { _interpolation = 1; }

  // The knot values of the new knot vector as the last form left them (parameters from 0).
  const std::vector<double>& GetNewKnotValues() const { return _knotValues; }
  // The re-approximated forms, one per input curve.
  const KORFrFNurbsMultiForm* GetForm(long iIndex) const;
  // How GetMaxDistance searches its nearest points (the reference for the side-by-side tests).
  void SetFootSearch(SegFootSearch iSearch) { _footSearch = iSearch; }

private:
  KORNurbsCurve* WorkingCurve(KORCurve* iCurve);
  void AddForm(KORNurbsCurve* iCurve);
  void StoreImposed(KORCurve* iCurve, long iNbImposed, const KORCrvParam* iImposed);
  void RaiseDegree();
  void SetNewKVValues();
  void Regularise(KORFrFNurbsMultiForm& ioForm, const KORFrFNurbsMultiForm& iInput,
                  const std::vector<double>& iInputArcs);
  std::vector<double> KnotLengths(const KORFrFNurbsMultiForm& iForm) const;
  void LengthsToParams(const KORFrFNurbsMultiForm& iForm, const std::vector<double>& iKnotLengths,
                       std::vector<double>& ioValues) const;
  void RegulariseLengths(std::vector<double>& ioValues) const;
  KORNurbsCurve* Interpolate(const KORFrFNurbsMultiForm& iForm) const;
  // The exact NURBS curve of an input that is not a polynomial NURBS curve, made for a measure and
  // removed by the caller; null when it cannot be made.
  KORNurbsCurve* ExactCurve(KORCurve* iCurve) const;

  KORGeoFactory* _factory;
  KORCurve* _curve = nullptr;
  // The curves as given, against which the results are measured.
  std::vector<KORCurve*> _originals;
  long _nbArcs;
  std::vector<double> _imposedParams;
  std::vector<double> _imposedLengths;
  std::vector<KORMathPoint> _imposedPoints;
  std::vector<KORNurbsCurve*> _results;
  long _interpolation = 0;
  // The forms as built from the input, and as re-approximated.
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> _inputs;
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> _forms;
  // The arc polynomials of each input form, which every projection of it reads (empty for a form the
  // projection sums itself).
  std::vector<std::vector<double>> _inputArcs;
  std::unique_ptr<KORKnotVector> _newKnots;
  // The iso-chord measure of the input's forms, built at the first run into more than one arc: every
  // run starts again from those forms, so it serves every count.
  std::unique_ptr<KORSegmentationKnots> _measure;
  double _referenceLength = 0.0;
  std::vector<double> _knotValues;
  // The parameter range of the input, given back to the results.
  double _inputFirst = 0.0;
  double _inputLast = 0.0;
  double _span = 0.0;
  double _maxDistance = 0.0;
  SegFootSearch _footSearch = SegFootSearch::Bounded;
};

#endif
