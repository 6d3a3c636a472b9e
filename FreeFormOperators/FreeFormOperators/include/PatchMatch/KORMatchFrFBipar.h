#ifndef KORMatchFrFBipar_h
#define KORMatchFrFBipar_h

class KORFrFCombMF;
class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathNurbsBipar;

// Brings each border of a surface form onto a comb given for that side (0 v-start, 1 u-start, 2 v-end,
// 3 u-end) with a continuity per side: -1 none, 0 G0, 1 G1, 2 G2. One comb: the basic match of that
// side. Otherwise every side without a comb gets a target comb from the patch matched to its
// neighbours, the four combs are made compatible at the corners, and the constrained rows of their
// Coons patch replace the patch's; the displacement can then be diffused into the interior and the
// rows next to the G1 and G2 borders optimised so that the normals (and normal curvatures) follow the
// combs. The optimiser's outcome is reported on the modeler's output.
//
// The patch and the combs are the caller's; the combs are copied at construction. The degree
// modification flag is 0 (the result keeps the patch's degrees) until set to 1 (the Coons patch's).
class KORMatchFrFBipar
{
public:
  KORMatchFrFBipar(KORGeoFactory* iFactory, KORFrFNurbsBipar* iPatch, KORFrFCombMF* const iCombs[4]);
  KORMatchFrFBipar(const KORMatchFrFBipar& iOther);
  KORMatchFrFBipar& operator=(const KORMatchFrFBipar& iOther);
  virtual ~KORMatchFrFBipar();

  virtual void Run();

  // Ignored unless the side is 0 .. 3.
  void SetTransitionContinuity(long iSide, long iContinuity);
  void SetDiffusion(long iDiffusion) { _diffusion = iDiffusion; }
  void SetOptimization(long iOptimization) { _optimization = iOptimization; }
  // Ignored unless 0 or 1.
  void SetDegreeModification(long iDegreeModification);

protected:
  void ComputeTargetCombMF();
  void G1Compatibility();
  void G2Compatibility() {}
  void ComputeCoonsSurface();
  void ComputeMatchedSurface();
  void ComputeBasicMatchedSurface(KORFrFNurbsBipar* ioForm, long iSide);
  void RunDiffusion();
  void RunOptimization(long iOrder);

private:
  void CopyFrom(const KORMatchFrFBipar& iOther);
  void Clean();
  void CleanRunData();

  KORGeoFactory* _factory = nullptr;
  KORFrFNurbsBipar* _patch = nullptr;
  KORFrFCombMF* _givenCombs[4] = {nullptr, nullptr, nullptr, nullptr};
  long _continuities[4] = {-1, -1, -1, -1};
  long _oppositeMinimum[4] = {-1, -1, -1, -1};
  long _diffusion = 0;
  long _optimization = 1;
  long _degreeModification = 0;
  long _combCount = 0;
  long _hasComb[4] = {0, 0, 0, 0};
  KORFrFCombMF* _sideCombs[4] = {nullptr, nullptr, nullptr, nullptr};
  KORFrFNurbsMultiForm* _compatibleBorders[4] = {nullptr, nullptr, nullptr, nullptr};
  KORMathNurbsBipar* _workingPatch = nullptr;
  KORMathNurbsBipar* _referencePatch = nullptr;
  KORFrFNurbsBipar* _coonsPatch = nullptr;
};

#endif
