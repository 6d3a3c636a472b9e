#ifndef KORFrFCouplingRunScope_h
#define KORFrFCouplingRunScope_h

#include <vector>

class KORFrFIntersectionCoupling;
class KORFrFSweepShape;

// Opens the branch reuse of the shapes' intersection couplings for its own life, one sweep run: the
// run only evaluates its guides, curves and frames, so a working domain set again with the same inputs
// has the branches already traced for it. Closed on leaving, also by an error.
class KORFrFCouplingRunScope
{
public:
  KORFrFCouplingRunScope(long iCount, KORFrFSweepShape* const* iShapes);
  ~KORFrFCouplingRunScope();
  KORFrFCouplingRunScope(const KORFrFCouplingRunScope&) = delete;
  KORFrFCouplingRunScope& operator=(const KORFrFCouplingRunScope&) = delete;

private:
  std::vector<KORFrFIntersectionCoupling*> _couplings;
};

#endif
