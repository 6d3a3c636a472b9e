#ifndef KORLissMain_h
#define KORLissMain_h

#include "KORLiss.h"

#include <memory>
#include <vector>

class KORLissForArcRepartition;
class KORMathPoint;

// The smoothing's public operations and its iteration: per form, the arc count grows from one until
// the least squares on the arc repartition's multiform bring every point within the tolerance. The
// numerical steps are left to a subclass.
class KORLissMain : public KORLiss
{
public:
  // Captures the first point set (dimension 2 or 3, finite coordinates).
  KORLissMain(KORGeoFactory* iFactory, KORMathSetOfPointsND* iPoints, double iTolerance);
  ~KORLissMain() override;
  KORLissMain(const KORLissMain&) = delete;
  KORLissMain& operator=(const KORLissMain&) = delete;

  void Run() override;
  void SetTwinOption() override;
  void SetSoftContinuity(long& iCount, long* iRanks, long* iContinuities) override;
  void SetDegree(long& iDegree) override;
  void SetImposedParametrization(double* iParams) override;
  // Refused (0x20008) before any change: another dimension or point count, a mode outside 0 to 2,
  // mode 1 or 2 without the twin option, tangents on an operator made without them.
  void AddForm(KORMathSetOfPointsND* iPoints, long& iMode) override;
  // Refused (0x20008) before any change: another dimension, another point count with several forms,
  // tangents on an operator made without them. A new count drops imposed parameters.
  void UpdateForm(KORMathSetOfPointsND* iPoints) override;
  void KeepTangentsNorms() override;
  void SetMaxNumberOfArcs(long iMax) override;
  KORNurbsCurve* GetResult() override;
  KORPNurbs* GetPResult() override;
  KORFrFNurbsMultiForm* GetMultiForm() override;
  KORFrFNurbsMultiForm* GetInterpolForm() override;
  double GetMaxDeviation() override { return _maxDeviation; }
  double* GetParameters() override { return _outputParams.data(); }

protected:
  virtual void CheckDensity() = 0;
  virtual void GetFreeEcart(KORFrFNurbsMultiForm& iForm, double& oDeviation, long& oWorst, long& iFormIndex) = 0;
  virtual void GetEcartWithParameters(KORFrFNurbsMultiForm& iForm, double& oDeviation, long& oWorst,
                                      long& iFormIndex) = 0;
  virtual void CalculPdCTangentes(KORFrFNurbsMultiForm& iForm, double* iLengths, KORMathPoint* oPoles,
                                  long& iFormIndex) = 0;
  virtual void LeastSquare(KORFrFNurbsMultiForm& iForm, long* iFixed, long& oSolved, long& iFormIndex) = 0;
  virtual void LocalTry(KORFrFNurbsMultiForm& iForm, long iWorst) = 0;
  // True when a point slid by the last deviation measure lies farther than iBound from the form at its
  // parameter, measured as GetEcartWithParameters does; false when that cannot be told.
  virtual bool SlidPointBeyond(KORFrFNurbsMultiForm& /*iForm*/, double /*iBound*/, long /*iFormIndex*/)
  {
    return false;
  }

  // The smoothed form iFormIndex (from 0) and its deviation; null when the tolerance cannot be met
  // before the arc count reaches n - 1.
  KORFrFNurbsMultiForm* RunForOneForm(long& iFormIndex, double* ioLengths, KORLissForArcRepartition* iRepartition,
                                      double& oDeviation);

  // The inner poles of a form taken from the repartition with its end poles only: the repartition's
  // moved form replaces it (tangent poles set again). Nothing when the form is complete.
  void CompleteForm(KORFrFNurbsMultiForm& ioForm);
  // The current form's inner poles are no longer needed (a solve replaced them).
  void DropPendingForm() { _pendingForm = nullptr; }

  // Points of form iFormIndex: three doubles each.
  const double* FormCoordinates(long iFormIndex) const;
  bool HasFirstTangent(long iFormIndex) const;
  bool HasLastTangent(long iFormIndex) const;
  const double* UnitTangents(long iFormIndex) const;

  KORGeoFactory* _factory = nullptr;
  long _arcCount = 1;
  long _pointCount = 0;
  double _tolerance = 0.0;
  std::vector<double> _params;
  std::vector<double> _savedParams;
  long _paramsImposed = 0;
  long _paramsSlid = 0;
  // Two per form (first, last); used only when the first set carried tangents.
  std::vector<long> _tangentFlags;
  long _withTangents = 0;
  long _irregularDensity = 0;
  long _twin = 0;
  long _dimension = 3;
  long _formCount = 1;
  long _skipMark = 0;
  long _softCount = 0;
  // Ranks, then continuities.
  std::vector<long> _soft;
  std::unique_ptr<KORFrFNurbsMultiForm> _result;
  std::unique_ptr<KORFrFNurbsMultiForm> _interpolation;
  // The imposed range the interpolation is still to be mapped onto: only GetInterpolForm reads it after
  // a run, so the mapping of its many knots waits for it.
  bool _interpolationRangePending = false;
  double _interpolationRange[2] = {0.0, 1.0};
  std::vector<double> _coords;
  long _degree = 5;
  // Per form: unit first and last tangents (six doubles), then the two input lengths.
  std::vector<double> _tangents;
  double _rangeStart = 0.0;
  double _rangeEnd = 1.0;
  long _leastSquareState = 0;
  long _paramsFrozen = 0;
  long _paramsDropped = 0;
  long _keepTangentLengths = 0;
  long _maxArcs = 0;
  double _maxDeviation = 0.0;

private:
  // Reads a point set into form iFormIndex (after the checks).
  void Capture(const KORMathSetOfPointsND& iPoints, long iFormIndex);
  // Checks a set against the operator before anything changes.
  void CheckSet(const KORMathSetOfPointsND& iPoints, bool iSameCount) const;
  void RunLowDegree();
  // The tangent poles of a form with imposed tangents and the fixed-pole counts they give.
  void SetTangentPoles(KORFrFNurbsMultiForm& ioForm, double* iLengths, long iFormIndex, long* oFixed);
  void RunHighDegree();
  // Inner parameters: those of the nearest points of the form.
  void NearestParameters(const KORFrFNurbsMultiForm& iForm, long iFormIndex);
  void CheckSoftContinuity() const;
  // Every point of the form within the resolution of its first one.
  bool IsOnePoint(long iFormIndex) const;
  std::unique_ptr<KORFrFNurbsMultiForm> TwinForm() const;
  // The interpolation on the imposed range of the last run.
  const KORFrFNurbsMultiForm& MappedInterpolation();
  void PublishParameters();
  void DumpInput(const char* iTitle) const;
  void DumpResult() const;

  std::vector<double> _imposedParams;
  std::vector<double> _outputParams;
  std::unique_ptr<KORFrFNurbsMultiForm> _twinForm;
  // The repartition whose moved form the current form still waits for (see CompleteForm).
  KORLissForArcRepartition* _pendingForm = nullptr;
  double* _pendingLengths = nullptr;
  long _pendingFormIndex = 0;
};

#endif
