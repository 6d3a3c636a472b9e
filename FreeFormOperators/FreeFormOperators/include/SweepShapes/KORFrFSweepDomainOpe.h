#ifndef KORFrFSweepDomainOpe_h
#define KORFrFSweepDomainOpe_h

class KORFrFCoupling;
class KORFrFMovingFrame;
class KORGeoFactory;
class KORMathInterval;

// Cuts a sweep into one domain per curve of the moving frame's master guide (in the global parameter
// of the frame's mapping) and finds, for every domain, the curve of each coupled guide beside it. The
// index arrays hold n x (c + 1) entries for n domains and c coupling curves: entry j (j < n) for the
// master guide, then entry n + j x c + k for coupling curve k.
class KORFrFSweepDomainOpe
{
public:
  // The frame and the coupling (which may be null) are borrowed; a null frame raises the sweep's
  // invalid-input error.
  KORFrFSweepDomainOpe(KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling, long iMasterGuideIndex,
                       long iMasterProfileIndex);
  virtual ~KORFrFSweepDomainOpe();
  KORFrFSweepDomainOpe(const KORFrFSweepDomainOpe&) = delete;
  KORFrFSweepDomainOpe& operator=(const KORFrFSweepDomainOpe&) = delete;

  // The coupling's memorisation of previous points is switched on again on every exit.
  void Run();
  // The operator's own arrays: they die with it.
  void GetResult(KORMathInterval*& oDomains, long& oCount, long*& oStarts, long*& oEnds) const;
  // The domains are kept as they are.
  void Extrapol(KORGeoFactory* iFactory) const;

private:
  void Clean();
  void ComputeDomains();
  void ComputeCoupledIndices(const long* iOrientations, long iCurves);
  void ReverseMaster();

  KORFrFMovingFrame* _frame = nullptr;
  KORFrFCoupling* _coupling = nullptr;
  int _masterGuideIndex = 0;
  int _masterProfileIndex = 0;
  int _nbDomains = 0;
  KORMathInterval* _domains = nullptr;
  long* _startCurveIndices = nullptr;
  long* _endCurveIndices = nullptr;
};

#endif
