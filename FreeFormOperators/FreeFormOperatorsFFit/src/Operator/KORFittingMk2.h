#ifndef KORFittingMk2_h
#define KORFittingMk2_h

#include "KORFitting.h"

#include <vector>

// The fitting operator: what the caller gives, kept for the kernel, and the last run's result.
class KORFittingMk2 : public KORFitting
{
public:
  KORFittingMk2(double iTolerance, long iDegree, KORFrFNurbsMultiForm* iTarget);
  ~KORFittingMk2() override;

  void Run() override;
  void SetNumberOfFormsAndPoints(long iNbForms, long iNbPoints, long iListSize) override;
  void SetFormPoints(long iForm, KORMathSetOfPointsND* iPoints, long iMode) override;
  void SetDimension(long iDimension) override;
  void SetFormTangents(long iForm, double* iStartTangent, double* iEndTangent) override;
  void SetImposedKnots(long iNbKnots, long* iPointIndices, long* iContinuities) override;
  void SetSinglePass() override;
  void SetDegree(long iDegree) override;
  void SetParameters(double* iParameters) override;
  void NoOperation() override;
  KORFrFNurbsMultiForm* GetResult() override;
  long GetReservedCount() override;
  double* GetParameters() override;
  double GetMaxDeviation() override;
  void KeepWorstPointIndex() override;

  long GetWorstPointIndex() const { return _keptWorstPoint; }

private:
  // Point storage for the forms, the dimension and the count; what it held is cleared when its
  // layout changes.
  void Layout(long iForms, long iDimension, long iPoints);

  double _tolerance;
  long _degree;
  long _continuity = 2;
  double _scale = 1.;
  long _dimension = 3;
  bool _singlePass = false;
  long _nbForms = 0;
  long _storedForms = 0;
  long _nbPoints = 0;
  std::vector<double> _points;
  std::vector<unsigned char> _endFlags;
  std::vector<double> _endData;
  std::vector<long> _selection;
  long _selectionCount = 0;
  std::vector<long> _imposedKnots;
  long _nbImposedKnots = 0;
  std::vector<double> _parameters;
  bool _parametersImposed = false;

  std::vector<double> _perPoint;
  double _worstDeviation = 0.;
  long _worstPoint = 0;
  long _keptWorstPoint = 0;
  long _arcs = 0;
  long _poles = 0;
  std::vector<double> _knots;
  std::vector<double> _controls;
  long _resultDimension = 3;
  long _resultForms = 0;
  long _resultDegree = 5;

  KORFrFNurbsMultiForm* _target;
  KORFrFNurbsMultiForm* _lastResult = nullptr;
};

#endif
