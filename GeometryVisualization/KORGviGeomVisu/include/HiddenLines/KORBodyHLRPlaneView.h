#ifndef KORBodyHLRPlaneView_h
#define KORBodyHLRPlaneView_h

#include "KORHLRPlaneView.h"

#include <memory>
#include <vector>

class KORHLRComputer;

// The hidden-line view of placed B-rep bodies: each computation hands every represented model object
// to a hidden-line computer (made once, reset on later computations) and passes the visible lines of
// each representation to the output; a representation the computer cannot take is reported to the
// output's failure operation and the others are still output.
class KORBodyHLRPlaneView : public KORHLRPlaneView
{
public:
  KORBodyHLRPlaneView();
  ~KORBodyHLRPlaneView() override;

  void ComputeHiddenLines() override;

  // The computer of the last computation (null before the first).
  const KORHLRComputer* GetComputer() const { return _computer.get(); }
  // Per representation, the identifier the computer gave its object (0: none).
  const std::vector<long>& GetBodyIdentifiers() const { return _bodyIdentifiers; }

private:
  std::unique_ptr<KORHLRComputer> _computer;
  std::vector<long> _bodyIdentifiers;
};

#endif
