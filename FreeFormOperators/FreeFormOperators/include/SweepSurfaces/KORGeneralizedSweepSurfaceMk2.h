#ifndef KORGeneralizedSweepSurfaceMk2_h
#define KORGeneralizedSweepSurfaceMk2_h

#include "KORGeneralizedSweepSurface.h"

class KORExtrudedSweepSurfaceResult;
class KORSweepSurfaceResult;

// The generalized sweep. The sweep operators hold one, give it their shapes and, for a multi-domain
// shape, the extruded pieces (CanonicShapeConstruction) and their canonic flags.
class KORGeneralizedSweepSurfaceMk2 : public KORGeneralizedSweepSurface
{
public:
  KORGeneralizedSweepSurfaceMk2(KORGeoFactory* iFactory, KORFrFSweepShape* iShape);
  KORGeneralizedSweepSurfaceMk2(const KORGeneralizedSweepSurfaceMk2&) = delete;
  KORGeneralizedSweepSurfaceMk2& operator=(const KORGeneralizedSweepSurfaceMk2&) = delete;
  ~KORGeneralizedSweepSurfaceMk2() override;

  const char* IsA() const override;
  // True for the text "KORGeneralizedSweepSurface".
  int IsAKindOf(const char* iClassName) const override;
  void Run() override;
  long GetNumberOfAllProfiles() override;
  KORCurve** GetAllProfiles(double iW, KORGeoFactory* iFactory) override;
  KORCurve** GetAllProfiles(const KORFrFCCvParam& iParam, KORGeoFactory* iFactory) override;
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation) override;
  unsigned char GetTransformation(double iW, KORMathTransformation& oTransformation,
                                  KORMathPoint* oGuidePoints) override;
  void GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override;
  // Always the sweep shape's frame.
  void GetLocalFrame(double iW, KORMathAxis& oAxis);
  void SetProfilePosition(KORMathAxis*) override {}
  const KORMathDirection* GetViewingDirection() override { return nullptr; }
  void SetViewingDirection(const KORMathDirection&) override {}
  KORFrFCompositeCurve* GetMasterGuide() override { return nullptr; }
  void SetMasterGuide(KORFrFCompositeCurve*) override {}
  KORFrFProfile* GetGeneralizedProfile() override;
  KORFrFProfile* GetMasterProfile() override;
  void SetMasterProfile(KORFrFCompositeCurve*) override {}
  void SetMovingFrame(KORFrFMovingFrame*) override {}
  KORFrFMovingFrame* GetMovingFrame() override { return nullptr; }
  void SetCanonicMode(long) override {}

  long GetNumberOfSweeps() override;
  void BeginningSweep() override;
  int NextSweep() override;
  long GetNumberOfSurfaces() override;
  KORSweepSurface** GetSurfaces() override;
  KORSweepSurface** ExtractSurfaces() override;
  long GetNumberOfExtrudedSweeps() override;
  void BeginningExtrudedSweep() override;
  int NextExtrudedSweep() override;
  long GetNumberOfExtrudedSurfaces() override;
  KORExtrudedSweepSurface** GetExtrudedSurfaces() override;
  KORFrFSweepChecker* GetSweepChecker() override { return _checker; }

  void SetSweepShape(KORFrFSweepShape* iShape) { _shape = iShape; }
  KORFrFSweepShape* GetSweepShape() const { return _shape; }
  void SetMultiShape(KORFrFSweepShape* iShape) { _multiShape = iShape; }
  KORFrFSweepShape* GetMultiShape() const { return _multiShape; }
  // The extruded-sweep list (head), owned from now on; the pieces of a previous list are deleted.
  void SetCanonicShape(KORExtrudedSweepSurfaceResult* iHead);
  KORExtrudedSweepSurfaceResult* GetCanonicShape() const { return _extruded; }
  // Takes the flags (new[], one per extruded sweep); null frees the current ones.
  void SetCanonicType(long* iFlags);
  const long* GetCanonicType() const { return _canonicFlags; }
  // One extruded sweep per master-guide curve with one piece per profile curve (null spine accepted).
  void CanonicShapeConstruction(KORFrFCompositeCurve* iMasterGuide, KORFrFCompositeCurve* iProfile,
                                KORFrFCompositeCurve* iSpine);
  void CanonicShapeDestruction();
  // Hands the checker the extruded pieces' surfaces: one row per extruded sweep, one column per piece.
  void SetSweepChecker(KORFrFSweepChecker* iChecker);
  // 1, or -1 when the coupling runs against the master guide; 0 before the canonic construction.
  long GetGuideOrientation() const { return _guideOrientation; }

  static int _NurbsDegree;
  static int _DebugVerifPrecis;

private:
  struct RunContext;

  KORFrFSweepShape* AnsweringShape() const;
  KORFrFSweepShape* ShapeOfParameter(double iW) const;
  void RunCanonicOnly();
  void RunMarched(long iShapeCount, KORFrFSweepShape** iShapes);
  void ClearSweepResults();
  // Deletes the pieces of the extruded sweeps, their arrays and the list.
  void DestroyExtruded();
  void InterpolateExtruded(RunContext& ioContext);
  void InterpolatePlain(RunContext& ioContext, long iShapeCount, KORFrFSweepShape** iShapes);
  int AllCanonic() const;

  KORGeoFactory* _factory = nullptr;
  KORFrFSweepShape* _shape = nullptr;
  KORFrFSweepShape* _multiShape = nullptr;
  long* _canonicFlags = nullptr;
  long _canonicCount = 0;
  KORSweepSurfaceResult* _results = nullptr;
  KORSweepSurfaceResult* _resultIterator = nullptr;
  int _resultIteratorStarted = 0;
  KORExtrudedSweepSurfaceResult* _extruded = nullptr;
  KORExtrudedSweepSurfaceResult* _extrudedIterator = nullptr;
  int _extrudedIteratorStarted = 0;
  KORFrFSweepChecker* _checker = nullptr;
  long _guideOrientation = 0;
};

#endif
