#ifndef KORSurfaceTOV_h
#define KORSurfaceTOV_h

#include "KORGeometryTOV.h"
#include "KORIsoParameter.h"
#include "KORSurface.h"

#include <cstdint>

class KORCurve;
class KORKnotVector;
class KORMathBox;
class KORMathCurve;
class KORMathDirBox;
class KORMathDirection;
class KORMathFunctionRN;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathPoint;
class KORMathSetOfLongs;
class KORMathTransformation;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORMathVector;
class KORSurEvalCommand;
class KORSurEvalLocal;
class KORSurEvalResult;
class KORSurLimits;
class KORSurParam;
class KORSurParamReference;
class KORSurfaceLimitWarnings;
class KORTOVMutex;

// Base of every surface implementation. A surface is a grid of nbU x nbV patches, numbered from 1 in
// each direction (an extrapolated knot vector adds patches numbered 0, -1, ... in front: patch
// (iu, iv) sits in cell (iu - 1 + offU, iv - 1 + offV)); GetEquationsSize of the concrete class gives
// offU, nbU, offV, nbV and the number of auxiliary one-variable functions it keeps with its patch
// equations.
//
// The base caches, and owns, what is costly to rebuild:
// - the patch equations (three KORMathFunctionXY per patch, built by CreateLocalEquation on their
//   first request), the global equations (piecewise wrappers over the patch equations), the implicit
//   equation and the auxiliary functions;
// - the boxes (entry 0 the surface within its current limits, entry 1 + cell the patch over its
//   maximum limits) and the direction boxes (cones of normals), built on their first query.
// A change of shape (IsModified) drops every cache, a change of limits (IsTrimmed) the boxes (and
// re-lays the equation table when the patch grid changed); Clear, called by the container on
// removal, drops both.
//
// Equations are read between Lock and Unlock (EquationLock); they stay valid until the next change
// of the surface. With the environment variable KORTOVEquationThrow set when the library is loaded
// (strict mode), asking for equations of an unlocked surface, or changing a locked one, raises
// "GeoObInOpenEquation", and each Lock holds one reference on the surface that its Unlock gives back.
//
// One process-wide re-entrant mutex (EquationMutex) guards the equation caches of every surface; it
// is taken only while KORTOVThreadManager::_mode is on.
//
// The KORSurface adapter calls operations by name on the concrete class: a class that overrides some
// overloads of a name brings the others in with a using-declaration. It also binds operations that
// each concrete class provides: SetLimits and ExtractIsoParametricCurve.
class KORSurfaceTOV : public KORGeometryTOV
{
  KORDeclareTOVMetaClass

public:
  // Frees every cache still held; a class that keeps its patch functions elsewhere (an empty
  // DeleteEquations) clears the equations in its own destructor. Raises nothing.
  ~KORSurfaceTOV() override;

  // --- Limits -----------------------------------------------------------------------------------
  // ComputeSurfaceBox over the limits.
  virtual void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  // Deprecated: warns once, then the form below.
  virtual KORSurLimits GetLimits() const;
  // From GetStartLimit and GetEndLimit.
  virtual void GetLimits(KORSurLimits& oLimits) const;
  // The value forms of the four getters below are deprecated: each warns once per class as
  // GetLimitWarnings says, then answers through the reference form.
  virtual KORSurLimits GetMaxLimits() const;
  virtual void GetMaxLimits(KORSurLimits& oLimits) const = 0;
  virtual KORSurParam GetStartLimit() const;
  virtual void GetStartLimit(KORSurParam& oParam) const = 0;
  virtual KORSurParam GetEndLimit() const;
  virtual void GetEndLimit(KORSurParam& oParam) const = 0;
  virtual KORSurLimits GetInternalMaxLimits(long iPatchU, long iPatchV) const;
  virtual void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const = 0;
  // Deprecated: warns once, then the form below.
  virtual KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const;
  // The patch's maximum limits intersected with the current limits.
  virtual void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const;
  // Null here.
  virtual const KORKnotVector* GetKnotVectorU() const;
  virtual const KORKnotVector* GetKnotVectorV() const;

  // --- Parameters -------------------------------------------------------------------------------
  // Deprecated: the pairs as they are, on GetParamReference.
  virtual KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                  const long& iPatchV) const;
  // Deprecated: global values through the knot vectors, without bringing closed directions into
  // the maximum limits.
  virtual KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const;
  // On a closed surface through the global values (so that they are brought into the maximum
  // limits), else the pairs as they are.
  virtual void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                           KORSurParam& oParam) const;
  // A closed direction is first brought into the maximum limits by whole periods.
  virtual void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const;

  // --- Equations --------------------------------------------------------------------------------
  virtual void Lock();
  // Deprecated: warns once, then Lock.
  virtual void OpenEquation();
  // Releases one use, and in strict mode only a reference that a Lock took; never frees equations.
  virtual void Unlock();
  // Deprecated: warns once, then Unlock.
  virtual void CloseEquation() const;
  // The global equations, built once (CreateGlobalEquation) and owned by the surface.
  virtual void GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                                 const KORMathFunctionXY*& oZ) const;
  virtual void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const = 0;
  // New coordinate functions of a patch in its local parameters; the cache takes them. Null here.
  virtual void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX,
                                   const KORMathFunctionXY*& oY, const KORMathFunctionXY*& oZ) const;
  // Piecewise functions over the patches of the maximum limits; when ioX is not null on entry, the
  // three existing piecewise functions are re-defined in place (after an extrapolation).
  virtual void CreateGlobalEquation(const KORMathFunctionXY*& ioX, const KORMathFunctionXY*& ioY,
                                    const KORMathFunctionXY*& ioZ) const;
  // Null here; a new function, owned by the cache, where a class has one.
  virtual KORMathFunctionRN* CreateImplicitEquation() const;
  // Destroys the cached patch, auxiliary and implicit functions (the table keeps its slots). A class
  // that keeps its functions elsewhere overrides it with nothing.
  virtual void DeleteEquations();
  // 1 when no Lock is pending (not the frozen state of KORTOVObject::IsModifiable).
  virtual unsigned char IsModifiable() const;

  // --- Boxes ------------------------------------------------------------------------------------
  virtual KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const;
  // The patch box cut by the whole box.
  virtual void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const;
  virtual KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const;
  // The cached box of a patch over its maximum limits; input error 0x20006 "Arc Number" for a patch
  // outside the grid.
  virtual void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const;

  // --- Evaluation -------------------------------------------------------------------------------
  virtual void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const = 0;
  virtual void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const = 0;
  virtual void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                               KORMathVector& oDvv) const = 0;
  virtual void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                              KORMathVector& oDuvv, KORMathVector& oDvvv) const = 0;
  // Deprecated: warns once, then the form below.
  virtual KORMathDirection EvalNormal(const KORSurParam& iParam) const;
  // The unit normal Su ^ Sv; where it degenerates, the limit from the centre of the current limits
  // (KORMathNormal on the global equations).
  virtual void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const;
  // nbU x nbV evaluations over the limits, the last row and column exactly on the high corner.
  virtual void EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV,
                            const KORSurEvalCommand& iCommand, KORSurEvalResult& oResult) const;
  virtual void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                         KORSurEvalLocal& oResult) const;
  // The grid evaluation: CheckEvalPointsCount checks the request and gives the node counts (nothing
  // is done for a count below 1), then EvalGrid.
  virtual void Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints,
                    KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const;
  // The cone of the normals over the current limits (cached).
  virtual void GetDirBox(KORMathDirBox& oBox) const;
  virtual void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const;

  // --- Shape queries ----------------------------------------------------------------------------
  // 0 here.
  virtual KORIsoParameter IsLinear() const;
  virtual KORIsoParameter IsCircular() const;
  // Not available here: internal error 0x20008 "KORSurfaceTOV::GetMappingU" (V).
  virtual void GetMappingU(KORMathTransformation1D& oMapping) const;
  virtual void GetMappingV(KORMathTransformation1D& oMapping) const;
  // Null and 0 here.
  virtual KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  virtual unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const;
  // Not available here: internal error 0x20008 "KORSurfaceTOV::GetParam".
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                                     const KORSurLimits& iLimits) const;
  // The form above over the current limits.
  virtual KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const;
  // Not available here: internal error 0x20008 "KORSurfaceTOV::GetParam".
  virtual KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                             const KORSurParam& iStart, const KORSurParam& iEnd,
                                                             double& oParam) const;
  // 1 when the two parameters are farther apart in space than the resolution (estimated with the
  // first derivatives at their middle).
  virtual unsigned char Compare(const KORSurParam& iFirst, const KORSurParam& iSecond) const;
  // The surface's own interface.
  virtual const KORSurface* GetGeometricRep() const;
  // 0 here.
  virtual unsigned char HasImplicitEquation() const;
  // 1 when the transformation maps the surface onto itself; oMapping, when given, receives the map of
  // the parameter plane (tested by sampling; only surfaces with an implicit equation qualify here).
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation2D* oMapping) const;
  // 1 here only for the surface itself under the identity.
  virtual unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                   KORMathTransformation2D* oMapping) const;
  // The procedural offset through the factory; "GeoObIntBadGeometry" "(CreateOffset)" for limits
  // outside the maximum limits.
  virtual KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                   KORMathTransformation2D*& oMapping) const;
  // Deprecated: warns once, then the form below.
  virtual KORMathBox GetBoundingBox() const;
  // The box over the current limits (cached).
  virtual void GetBoundingBox(KORMathBox& oBox) const;

  // --- Extrapolation ----------------------------------------------------------------------------
  // Re-sizes the auxiliary table after the patch grid changed: the first functions stay, those
  // beyond a smaller count are destroyed.
  virtual void UpdateFunctionsForExtrapol(long iOldOffsetU, long iOldOffsetV, long iOldNbU, long iOldNbV,
                                          long iOldNbAux);
  // Re-lays the equation table and the boxes after the patch grid changed: iOldNbU x iOldNbV patches
  // before, iDeltaOffsetU / V new patches in front. The patches that were there keep their functions
  // and boxes; then IsTrimmed, which keeps the boxes just re-laid.
  virtual void UpdateDataForExtrapol(long iOldNbU, long iOldNbV, long iDeltaOffsetU, long iDeltaOffsetV);
  // The box of one patch over its maximum limits.
  virtual void ComputeBoxForExtrapol(long iPatchU, long iPatchV, KORMathBox& oBox) const;
  // 0 and 0 here.
  virtual void GetIndexOffsets(long& oOffsetU, long& oOffsetV) const;
  // A shared mono-patch reference here.
  virtual const KORSurParamReference* GetParamReference() const;
  virtual void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const = 0;
  virtual unsigned char IsClosedU() const = 0;
  virtual unsigned char IsClosedV() const = 0;
  // Fill the box and direction-box caches (see the class comment).
  virtual void ComputeBoxes() const;
  virtual void ComputeDirBoxes() const;

  // --- Object operations ------------------------------------------------------------------------
  void Clear() override;
  void IsModified() override;
  void IsTrimmed() override;
  // A similitude clones and moves; any other affine map makes a linear-transformation surface;
  // without affine map, internal error 0x20008 "KORSurfaceTOV::CloneAndMove3D".
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // 0 unless iOther is a surface confused with this one under the manager's transformation; the
  // parameter map is then recorded in the manager.
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  // Checks that the normal agrees with Su ^ Sv in the middle of the maximum limits.
  void CheckUp(KORMK_CHECKUP* iRun) override;

  // --- Non-virtual operations -------------------------------------------------------------------
  // The functions of a patch (built once); input error 0x20006 "Arc Number" for a patch outside a
  // non-periodic grid, periodic directions wrapping. In strict mode, raises "GeoObInOpenEquation"
  // on an unlocked surface whose table was never allocated.
  void GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                   const KORMathFunctionXY*& oZ) const;
  unsigned char IsEquationComputed(long iPatchU, long iPatchV) const;
  // Built once (CreateImplicitEquation), owned by the surface; null when the surface has none.
  KORMathFunctionRN* GetImplicitEquation() const;
  void AllocateEquationPtrs() const;
  void ClearBoxes() const;
  // Frees every cached function; refused on a locked surface in strict mode.
  void ClearEquations();
  // Deprecated: print a notice at every call; 1, and nothing changes.
  short GetOrientation() const;
  void SetOrientation(short iOrientation);
  // Deprecated value forms.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  KORMathSetOfLongs* GetNumberOfComponent() const;

  // Number of Lock calls not yet matched by Unlock.
  int32_t GetUseCount() const;

  // The mutex of every surface's equation cache (re-entrant).
  static KORTOVMutex& EquationMutex();

  // Lock/Unlock pair for a scope; works on a constant surface (the use count and the caches are not
  // part of the surface's value).
  class EquationLock
  {
  public:
    explicit EquationLock(const KORSurfaceTOV& iSurface);
    ~EquationLock();
    EquationLock(const EquationLock&) = delete;
    EquationLock& operator=(const EquationLock&) = delete;

  private:
    KORSurfaceTOV& _surface;
  };

protected:
  // No cache, use count 0.
  KORSurfaceTOV();
  // The copy starts with empty caches and its own use count.
  KORSurfaceTOV(const KORSurfaceTOV& iOther);
  KORSurfaceTOV& operator=(const KORSurfaceTOV& iOther);

  // The surface's own interface as a KORSurface.
  const KORSurface* GetSurfaceInterface() const;

  // The frame of CloneAndMove3D: internal error 0x20008 iMethod when the manager holds no
  // transformation; under a map that is no similitude, null with oLinearImage the linear-
  // transformation surface of this one; otherwise the factory of the copy (the manager's, else this
  // surface's container).
  KORGeoFactory* CopyTarget(KORTransfoManager& iManager, const char* iMethod, KORGeometry*& oLinearImage) const;

  // The warnings of the deprecated value forms of the limit getters: one object per class, null (no
  // warning) here.
  virtual KORSurfaceLimitWarnings* GetLimitWarnings() const;

  // The iNbU x iNbV grid over the limits: node (i, j) is the parameter that CreateParam makes of the
  // global values KORSurfaceGridValue(i) in u and (j) in v; option bit 1 evaluates its point into
  // (i, j) of oPoints, bit 2 Su and Sv into entries 2k and 2k + 1 of oFirst, bit 4 Suu, Suv and Svv
  // into entries 3k to 3k + 2 of oSecond, with k = i + j iNbU. Null grids are skipped.
  void EvalGrid(const KORSurLimits& iLimits, long iOptions, long iNbU, long iNbV, KORMathGridOfPoints* oPoints,
                KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const;

  // The box of patch (iu, iv) over [iULow, iUHigh] x [iVLow, iVHigh] (local values) from the optimal
  // images of its equations, each coordinate widened by iMargin[c]; oMargin (may be null) receives
  // the margins 10 KOREpsg (max(|lo|, |hi|) + 1). The caller locks.
  void ComputePatchBox(long iPatchU, long iPatchV, double iULow, double iUHigh, double iVLow, double iVHigh,
                       const double* iMargin, double* oMargin, KORMathBox& oBox) const;

  // The caches, for the classes that build or carry them over. A box array or a direction-box array
  // handed to the base has 1 + nbU x nbV entries (GetNumberOfComponent, offsets of the knot vectors
  // at the time of the call); the base owns it from then on.
  KORMathBox* GetBoxesCache() const { return _boxes; }
  void SetBoxesCache(KORMathBox* iBoxes) const;
  KORMathDirBox* GetDirBoxesCache() const { return _dirBoxes; }
  void SetDirBoxesCache(KORMathDirBox* iBoxes) const;
  // The auxiliary functions (nbAux slots, null until the table is allocated).
  KORMathFunctionX** GetAuxiliaryFunctions() const { return _auxiliary; }
  long GetAuxiliaryCount() const { return _nbAux; }

private:
  // The grid of a box cache: its patch counts and the offsets of its cells.
  struct BoxGrid
  {
    long nbU = 0;
    long nbV = 0;
    long offU = 0;
    long offV = 0;
  };
  // The grid a box cache built now has.
  BoxGrid CurrentBoxGrid() const;
  // Entry of a patch in a box cache, -1 outside.
  static long BoxEntry(const BoxGrid& iGrid, long iPatchU, long iPatchV);
  // The cell of a patch in the equation table (periodic knot vectors wrap); input error 0x20006
  // outside.
  long EquationCell(long iPatchU, long iPatchV) const;
  // Re-lays the table when the sizes of the concrete class changed (extrapolated knot vectors).
  void FollowEquationsSize() const;
  void DeleteTableFunctions() const;
  void DeleteGlobalEquations() const;
  void RelayEquationTable();
  void RelayBoxes(long iOldNbU, long iOldNbV, long iDeltaOffsetU, long iDeltaOffsetV);
  // The normal at a degenerate point.
  void FallbackNormal(const KORSurParam& iParam, const KORMathVector& iSu, const KORMathVector& iSv,
                      KORMathDirection& oNormal) const;

  mutable KORMathBox* _boxes;
  mutable BoxGrid _boxGrid;
  mutable KORMathDirBox* _dirBoxes;
  mutable BoxGrid _dirBoxGrid;
  mutable int32_t _useCount;
  // References on the surface that Lock took in strict mode and Unlock has not given back yet.
  mutable int32_t _lockReferences;
  mutable int32_t _offsetU;
  mutable int32_t _offsetV;
  mutable int32_t _nbU;
  mutable int32_t _nbV;
  mutable KORMathFunctionXY** _equations;
  mutable const KORMathFunctionXY* _global[3];
  mutable KORMathFunctionRN* _implicit;
  mutable KORMathFunctionX** _auxiliary;
  mutable int32_t _nbAux;
};

#endif
