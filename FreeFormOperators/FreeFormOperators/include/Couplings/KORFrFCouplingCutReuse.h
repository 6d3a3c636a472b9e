#ifndef KORFrFCouplingCutReuse_h
#define KORFrFCouplingCutReuse_h

#include <vector>

class KORFrFCoupling;
class KORFrFIntersectionCoupling;

// Opens the cut reuse of the intersection couplings a sweep operator's definition makes while the
// operator runs, and closes it when the run ends (also by an error): the definition and the run that
// follows read one state of the guides, and both cut them with the plane at the start of the domain.
class KORFrFCouplingCutReuse
{
public:
  KORFrFCouplingCutReuse() = default;
  ~KORFrFCouplingCutReuse();
  KORFrFCouplingCutReuse(const KORFrFCouplingCutReuse&) = delete;
  KORFrFCouplingCutReuse& operator=(const KORFrFCouplingCutReuse&) = delete;

  // Opens the reuse of an intersection coupling; any other coupling is left alone.
  void Add(KORFrFCoupling* iCoupling);
  // The couplings are gone (a failed definition removed them): nothing is closed.
  void Forget() { _couplings.clear(); }

private:
  std::vector<KORFrFIntersectionCoupling*> _couplings;
};

#endif
