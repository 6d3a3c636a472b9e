#ifndef KORSectionDeformEngine_h
#define KORSectionDeformEngine_h

#include "KORSectionSolverEngine.h"

class KORBreakInfo;
class KORFrFMovingFrame;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORLaw;
class KORMathPlane;
class KORMathVector;
class KORSectionDeformation;

// The engine a curve/curve sweep uses on a profile of several pieces (or with an external constraint
// at an end). From the key sections it learns, break by break, whether tangency holds there (a law
// along the sweep, 1 tangent, 0 corner); at every evaluated section it sets the break ratios from
// those laws and deforms the section so that the tangency and the external planes hold.
class KORSectionDeformEngine : public KORSectionSolverEngine
{
public:
  // Both borrowed; the break records are the array of the sweep's first profile, one per vertex.
  KORSectionDeformEngine(KORGeoFactory* iFactory, KORBreakInfo* iBreaks);
  ~KORSectionDeformEngine() override;

  // iSections[i][k]: piece k of key section i at iParams[i] (borrowed during the call). Every section
  // must have the piece and pole counts of the first one, and the parameters must run one way. A later
  // call replaces what an earlier one learned, once the new sections have been accepted.
  void InitializeSections(int iSectionCount, double* iParams, int iPieceCount,
                          KORFrFNurbsMultiForm*** iSections, unsigned char iClosed) override;
  void SetTangents(int iCount, const KORMathVector* iTangents) override;
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  void SetBreakInfo(KORBreakInfo* iBreaks) override;
  // The plane is not used; iIn and oOut may be the same pieces, with the key sections' pole counts.
  void EvalSection(double iW, const KORMathPlane& iPlane, KORFrFNurbsMultiForm** iIn,
                   KORFrFNurbsMultiForm** oOut) override;

  // The law of break i (between pieces i and i+1), or null; owned by the engine.
  const KORLaw* GetLaw(int iBreak) const;
  int GetNumberOfLaws() const { return _lawCount; }

private:
  void RemoveLaws();
  void CheckSection(KORFrFNurbsMultiForm** iPieces) const;

  KORGeoFactory* _factory = nullptr;
  int _pieceCount = 0;
  int _poleCount = 0;
  unsigned char _closed = 0;
  KORBreakInfo* _breaks = nullptr;
  KORSectionDeformation* _deformation = nullptr;
  int _lawCount = 0;
  KORLaw** _laws = nullptr;
  int* _lastPoles = nullptr;
};

#endif
