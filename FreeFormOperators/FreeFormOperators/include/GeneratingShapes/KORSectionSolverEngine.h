#ifndef KORSectionSolverEngine_h
#define KORSectionSolverEngine_h

class KORBreakInfo;
class KORFrFMovingFrame;
class KORFrFNurbsMultiForm;
class KORMathPlane;
class KORMathVector;

// An engine a sweep shape calls to correct every section it evaluates. It first receives the sweep's
// profiles (their parameters and pieces), then, at each w, the section's pieces in the section plane.
class KORSectionSolverEngine
{
public:
  virtual ~KORSectionSolverEngine() = default;

  // iPieces[i][k]: piece k of profile i, at the sweep parameter iParams[i]; borrowed during the call.
  virtual void InitializeSections(int iProfileCount, double* iParams, int iPieceCount,
                                  KORFrFNurbsMultiForm*** iPieces, unsigned char iClosed) = 0;
  virtual void SetOrientations(long* iOrientations);
  virtual void SetTangents(int iCount, const KORMathVector* iTangents) = 0;
  virtual void SetMovingFrame(KORFrFMovingFrame* iFrame) = 0;
  virtual void SetBreakInfo(KORBreakInfo* iBreaks);
  // Corrects the section at w; iIn and oOut may be the same pieces.
  virtual void EvalSection(double iW, const KORMathPlane& iPlane, KORFrFNurbsMultiForm** iIn,
                           KORFrFNurbsMultiForm** oOut) = 0;

protected:
  KORSectionSolverEngine() = default;
  KORSectionSolverEngine(const KORSectionSolverEngine&) = delete;
  KORSectionSolverEngine& operator=(const KORSectionSolverEngine&) = delete;
};

#endif
