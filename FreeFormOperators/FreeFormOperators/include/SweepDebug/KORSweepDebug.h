#ifndef KORSweepDebug_h
#define KORSweepDebug_h

#include "KORSectionSolverEngine.h"

#include <vector>

class KORCartesianPoint;
class KORFrFMovingFrame;
class KORITOVObject;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathPlane;
class KORMathVector;
class KORPlane;

// A section engine that leaves every section as it is and shows it: at each evaluation it prints a
// line on the modeler's standard output and puts the section plane and the section's poles in the
// factory as coloured copies (red at the start of the sweep, blue at its end).
class KORSweepDebug : public KORSectionSolverEngine
{
public:
  // The factory is borrowed; the plane and points live in it and leave it with the engine.
  explicit KORSweepDebug(KORGeoFactory* iFactory);
  ~KORSweepDebug() override;

  void InitializeSections(int iProfileCount, double* iParams, int iPieceCount,
                          KORFrFNurbsMultiForm*** iPieces, unsigned char iClosed) override;
  void SetTangents(int iCount, const KORMathVector* iTangents) override;
  void SetMovingFrame(KORFrFMovingFrame* iFrame) override;
  void EvalSection(double iW, const KORMathPlane& iPlane, KORFrFNurbsMultiForm** iIn,
                   KORFrFNurbsMultiForm** oOut) override;

private:
  void CheckSection(KORFrFNurbsMultiForm** iIn) const;
  void RemovePoints();
  void UpdatePlane(const KORMathPlane& iPlane);
  void UpdatePoints(KORFrFNurbsMultiForm** iIn);
  void Duplicate(double iW);

  KORGeoFactory* _factory = nullptr;
  int _count = 0;
  double _previous = -1.0;
  int _pieceCount = 0;
  int _poleCount = 0;
  KORPlane* _plane = nullptr;
  std::vector<KORCartesianPoint*> _points;
};

#endif
