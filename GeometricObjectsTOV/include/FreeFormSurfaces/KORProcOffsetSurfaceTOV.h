#ifndef KORProcOffsetSurfaceTOV_h
#define KORProcOffsetSurfaceTOV_h

#include "KORSurParamRefKnotVector.h"
#include "KORSurfaceTOV.h"

class KORMathGridOfPoints;
class KORMathGridOfVectors;

inline constexpr KORTOVClassConstants KORProcOffsetSurfaceTOVConstants{"KORProcOffsetSurfaceTOV", 215, 0x060E0004u, 30};

// The general offset surface (persistent type 215): P(u, v) = S(u, v) + d N(u, v), S the basis, N its
// unit normal and d the signed offset. Its parameters, patches and knot vectors are the basis's; its
// normal is the basis's normal whatever the sign of d; its patch equations are offset coordinate
// functions built on the basis's patch equations. The basis is subscribed to (it tells this surface
// of its changes) and is never itself a procedural offset: Set flattens such chains by adding the
// offsets. Point inversion is not available (the searches work on the basis).
class KORProcOffsetSurfaceTOV : public KORSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORProcOffsetSurfaceTOV();
  ~KORProcOffsetSurfaceTOV() override;
  KORProcOffsetSurfaceTOV(const KORProcOffsetSurfaceTOV&) = delete;
  KORProcOffsetSurfaceTOV& operator=(const KORProcOffsetSurfaceTOV&) = delete;

  // Offsets iBasis by iOffset over iLimits (global values). A procedural offset, or an offset surface
  // represented by one, is replaced by its basis and the offsets add up; an offset surface represented
  // otherwise is offset as the surface it stands for. iModification 0 is the factory's creation;
  // otherwise the change ends with IsModified. Input error 0x20001 "Surface pointer" without basis.
  void Set(double iOffset, KORSurface* iBasis, const KORSurLimits& iLimits, short iModification = 1);
  double GetOffset() const { return _offset; }
  KORSurface* GetReference() const { return _basis; }
  // Re-lays the equation and box tables after the basis gained iShiftU / iShiftV patches in front.
  void Extrapol(long iOldNbU, long iOldNbV, long iShiftU, long iShiftV);

  // --- Limits -----------------------------------------------------------------------------------
  // Stores the global extremities and signals a trim.
  void SetLimits(const KORSurLimits& iLimits);
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  const KORKnotVector* GetKnotVectorU() const override;
  const KORKnotVector* GetKnotVectorV() const override;
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // Deprecated: prints its notice at every call and answers null.
  KORMathSetOfLongs* GetNumberOfComponent() const;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Parameters: on the basis's parameter reference --------------------------------------------
  void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                   KORSurParam& oParam) const override;
  void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const override;
  KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                          const long& iPatchV) const override;
  KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const override;

  // --- Equations --------------------------------------------------------------------------------
  // This surface, then the basis (the reverse order to unlock).
  void Lock() override;
  void Unlock() override;
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  // Three offset coordinate functions on the basis's patch functions, centred on the patch.
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;

  // --- Evaluation -------------------------------------------------------------------------------
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  // Deprecated: warns once, then the form above.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  // Central differences of the second derivatives, step 0.002 in global parameters.
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // The basis's normal.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                 KORSurEvalLocal& oResult) const override;
  // A p-line of this surface across its limits at the u (iso 1) or v (iso 2) of iParam.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  // --- Boxes ------------------------------------------------------------------------------------
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  // Warns at every call; a box of every direction.
  void GetDirBox(KORMathDirBox& oBox) const override;
  void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const override;
  void ComputeBoxes() const override;

  // --- Object operations ------------------------------------------------------------------------
  void Clear() override;
  void NextSubscriber(KORGeometryTOV* iNext) override;
  KORGeometryTOV* NextSubscriber() const override;
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override;
  KORGeometryTOV* PreviousSubscriber() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The basis, kind 0, "Reference".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without basis or with a value that is not
  // finite; reads the patch numbers of older records.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  const KORSurface& Basis(const char* iOperation) const;
  // Links iBasis in place of the current basis.
  void LinkBasis(KORSurface* iBasis);
  // The local-parameter box of patch (iu, iv) over the given local domain, widened by the margins.
  void PatchImageBox(long iPatchU, long iPatchV, double iULow, double iUHigh, double iVLow, double iVHigh,
                     KORMathBox& oBox) const;
  // A new surface in iTarget on iBasis with this surface's offset and limits.
  KORProcOffsetSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iBasis) const;

  double _offset;
  double _uLow;
  double _vLow;
  double _uHigh;
  double _vHigh;
  KORSurface* _basis;
  // A subscription to the basis is held (given back by Clear).
  bool _basisHeld;
  KORSurParamRefKnotVector _paramReference;
  KORGeometryTOV* _next;
  KORGeometryTOV* _previous;
};

#endif
