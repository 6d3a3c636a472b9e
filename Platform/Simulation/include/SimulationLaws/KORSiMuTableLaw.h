#ifndef KORSiMuTableLaw_h
#define KORSiMuTableLaw_h

#include "KORClassMacros.h"

#include <array>
#include <limits>
#include <vector>

class KORSiMuStateValue;

// A law given as a table of 24-double states (two frames of 12 coefficients) at increasing
// parameters, served as KORIASiSiLaw. Between two rows each frame is interpolated by
// KORSiMuInterpol; outside the table the nearest row holds. The start and end are the first and last
// parameters, unless an end is set: a law may run on past its last row, holding it. The next
// parameter after m is the first row above m (m itself after the last). The reference value is what a
// player compares the start with; it is the lowest double unless set.
class KORSiMuTableLaw : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORSiMuTableLaw() = default;

  // Adds a row; a row at an equal parameter is replaced. False, with nothing added, for a null
  // state or a parameter that is not finite.
  bool AddState(double iParameter, const double iState[24]);
  void SetReferenceValue(double iValue) { _reference = iValue; }
  void SetEndParameter(double iEnd) { _end = iEnd; _endSet = true; }
  int GetRowCount() const { return static_cast<int>(_rows.size()); }
  // How many times Evaluate ran.
  int GetEvaluationCount() const { return _evaluations; }

  // KORIASiSiLaw; with no row every operation but the reference and parameter ones fails.
  HRESULT GetStateValue(KORSiMuStateValue& oValue);
  HRESULT GetReferenceValue(double& oValue);
  HRESULT GetStartParameter(double& oStart);
  HRESULT GetEndParameter(double& oEnd);
  HRESULT SetParameter(double iParameter);
  HRESULT GetParameter(double& oParameter);
  HRESULT Evaluate();
  HRESULT GetNextParameter(double iParameter, double& oNext);

private:
  struct Row
  {
    double parameter;
    std::array<double, 24> state;
  };
  std::vector<Row> _rows;
  double _reference = std::numeric_limits<double>::lowest();
  double _parameter = 0.0;
  std::array<double, 24> _current{};
  double _end = 0.0;
  bool _endSet = false;
  bool _evaluated = false;
  int _evaluations = 0;
};

#endif
