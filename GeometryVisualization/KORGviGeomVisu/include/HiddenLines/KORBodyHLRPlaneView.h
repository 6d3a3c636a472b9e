#ifndef KORBodyHLRPlaneView_h
#define KORBodyHLRPlaneView_h

#include "KORHLRPlaneView.h"

#include <memory>
#include <vector>

class KORHLRComputer;

// The hidden-line view of placed B-rep bodies: each computation hands every represented model object
// to a hidden-line computer (made once, reset on later computations) and passes the visible lines of
// each representation to the output; a representation the computer cannot take is reported to the
// output's failure operation and the others are still output. The computer gives either segments of
// the edges' polylines or, in the curve form, the edges' exact curves, whose visible parts are
// discretised into polylines.
class KORBodyHLRPlaneView : public KORHLRPlaneView
{
public:
  KORBodyHLRPlaneView();
  ~KORBodyHLRPlaneView() override;

  void ComputeHiddenLines() override;

  // 1: the computer is asked for curves; 0 (the default): for segments. Read at each computation.
  void SetCurveForm(int iCurves) { _curveForm = iCurves ? 1 : 0; }

  // The computer of the last computation (null before the first).
  const KORHLRComputer* GetComputer() const { return _computer.get(); }
  // Per representation, the identifier the computer gave its object (0: none).
  const std::vector<long>& GetBodyIdentifiers() const { return _bodyIdentifiers; }

private:
  std::unique_ptr<KORHLRComputer> _computer;
  std::vector<long> _bodyIdentifiers;
  int _curveForm = 0;
};

#endif
