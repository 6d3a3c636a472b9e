#ifndef KORForeignSurfaceTOV_h
#define KORForeignSurfaceTOV_h

#include "KORSurfaceTOV.h"

class KORForeignSurfaceData;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathVector2D;
class KORTOVAttrId;

inline constexpr KORTOVClassConstants KORForeignSurfaceTOVConstants{"KORForeignSurfaceTOV", 250, 0x06140004u, 30};

// A surface whose geometry is computed by data supplied from outside the modeler (persistent type
// 250). The data is an attribute of the surface, written and read by the container's attribute
// sections; the surface's record names only the data's attribute identifier, so that the data is
// found again, on first use, after reading. Every geometric question goes to the data (input error
// "GeoObInInvalidPointer" "KORForeignSurfaceData" when there is none); the equation cache, boxes and
// normals are the surface base's, built on the data's patch equations.
class KORForeignSurfaceTOV : public KORSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORForeignSurfaceTOV();
  // Releases the data; nothing is raised.
  ~KORForeignSurfaceTOV() override;
  KORForeignSurfaceTOV(const KORForeignSurfaceTOV&) = delete;
  KORForeignSurfaceTOV& operator=(const KORForeignSurfaceTOV&) = delete;

  // Gives up the previous data; null keeps the identifier known.
  void Set(KORForeignSurfaceData* iData);
  // The data, looked up by its identifier after reading.
  KORForeignSurfaceData* GetData() const;
  const KORTOVAttrId* GetAttrId() const { return _attrId; }

  // --- Forwarded to the data --------------------------------------------------------------------
  // The data's limits change; subscribers see a trim.
  void SetLimits(const KORSurLimits& iLimits);
  // A trim when the data's limits changed.
  unsigned char Extrapolate(const KORMathVector2D& iExtension, KORMathVector2D* ioReached);
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  // From the data's knot vectors (one patch, offset 0, in a direction without one).
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  KORMathFunctionRN* CreateImplicitEquation() const override;
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  void EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV, const KORSurEvalCommand& iCommand,
                    KORSurEvalResult& oResult) const override;
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand, KORSurEvalLocal& oResult) const override;
  // Leaves the grids untouched.
  void Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;
  KORIsoParameter IsLinear() const override;
  KORIsoParameter IsCircular() const override;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                     const KORSurParam& iStart, const KORSurParam& iEnd,
                                                     double& oParam) const override;
  unsigned char HasImplicitEquation() const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation2D* oMapping) const override;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;
  // The data's offset, else the surface base's procedural offset.
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  const KORSurParamReference* GetParamReference() const override;
  // The number of arcs of the data's knot vectors (1 without one).
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // Null.
  KORMathSetOfLongs* GetNumberOfComponent() const;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;

  // --- Copies and moves are the data's ----------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The objects the data links, each a "Support" of kind 2.
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  // Count 0, then a byte 1 and the two names of the data's attribute identifier (0 without data).
  void Stream(KORTOVStream& ioStream) const override;
  // An identifier that no library registered raises the internal error "GeoObIntBindingFailed".
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The data when it can be found, else null (nothing raised).
  KORForeignSurfaceData* FindData() const;

  mutable KORForeignSurfaceData* _data;
  const KORTOVAttrId* _attrId;
};

#endif
