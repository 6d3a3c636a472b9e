#ifndef KORSpecSurfaceTOV_h
#define KORSpecSurfaceTOV_h

#include "KORSurfaceTOV.h"

class KORCloneManager;
class KORCrvParam;
class KORListPtrKORITOVObject;
class KORListValKORString;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORRawCollint;
class KORTOVOutput;

// Base of the construction surfaces: surfaces kept as the record of how they were built (their
// inputs and settings), whose shape is carried by an ordinary surface computed from those inputs,
// the represented surface. The base forwards the surface queries to the represented surface, so a
// construction surface evaluates, bounds and parameterises exactly like it; a parameter created on
// the construction surface carries the construction surface's own reference.
//
// A derived class sets the represented surface in its Set (and UnStream, Clone, moves) and never
// leaves it null once complete: the forwarded queries rely on it. The represented surface is linked
// by a counted use (LinkRepresented with KORUseCountOnly), which the base's Clear gives back; a class
// that subscribes to it instead (KORFullSubscription) gives it back in its own Clear.
//
// The KORSurface adapter calls operations by name on the concrete class: a derived class that
// overrides some overloads of a name brings the others in with a using-declaration.
class KORSpecSurfaceTOV : public KORSurfaceTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORSpecSurfaceTOV() override;

  // --- Given by each derived class --------------------------------------------------------------
  long GetSize() const override = 0;
  int IsATypeOf(unsigned int iTypeCode) const override = 0;
  int GetType() const override = 0;
  void Stream(KORTOVStream& ioStream) const override = 0;
  void UnStream(KORTOVStream& ioStream) override = 0;
  const KORSurParamReference* GetParamReference() const override = 0;

  // --- Answered here ------------------------------------------------------------------------------
  // The represented surface.
  const KORSurface* GetGeometricRep() const override;
  KORSurface* GetRepresentedSurface() const { return _represented; }
  // Both forms fill the parameter with this object's own parameter reference.
  void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                   KORSurParam& oParam) const override;
  void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const override;
  // The value forms answer through the output forms above (no warning).
  KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                          const long& iPatchV) const override;
  KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const override;
  // Five zeros: the base keeps no patch equations; they are asked of the represented surface.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  // Nothing to delete.
  void DeleteEquations() override;
  // The represented surface, then this object (the same order to unlock).
  void Lock() override;
  void Unlock() override;
  // Asks iOther for its representation, then whether the represented surface is confused with it.
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;
  // Records in the manager the represented surface's image as well as this surface's map.
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  // Links of the subscriber ring.
  void NextSubscriber(KORGeometryTOV* iNext) override;
  KORGeometryTOV* NextSubscriber() const override;
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override;
  KORGeometryTOV* PreviousSubscriber() const override;
  // Gives back the use held on the represented surface (once), then the surface base's caches.
  void Clear() override;

  // --- Forwarded to the represented surface ---------------------------------------------------------
  // Limits (the value forms through the output forms).
  void GetLimits(KORSurLimits& oLimits) const override;
  KORSurLimits GetLimits() const override;
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const override;
  virtual void SetLimits(const KORSurLimits& iLimits);
  // Parameterisation.
  const KORKnotVector* GetKnotVectorU() const override;
  const KORKnotVector* GetKnotVectorV() const override;
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  KORMathSetOfLongs* GetNumberOfComponent() const;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint& iPoint, const KORIsoParameter& iIso,
                                                     const KORSurParam& iStart, const KORSurParam& iEnd,
                                                     double& oParam) const override;
  void GetMappingU(KORMathTransformation1D& oMapping) const override;
  void GetMappingV(KORMathTransformation1D& oMapping) const override;
  // Evaluation.
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  void EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV, const KORSurEvalCommand& iCommand,
                    KORSurEvalResult& oResult) const override;
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                 KORSurEvalLocal& oResult) const override;
  void Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;
  // Boxes.
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  void GetBoundingBox(KORMathBox& oBox) const override;
  KORMathBox GetBoundingBox() const override;
  void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const override;
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const override;
  void GetDirBox(KORMathDirBox& oBox) const override;
  void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const override;
  // Shape queries.
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;
  KORIsoParameter IsLinear() const override;
  KORIsoParameter IsCircular() const override;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasImplicitEquation() const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation2D* oMapping) const override;
  // Equations.
  void GetEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                   const KORMathFunctionXY*& oZ) const;
  void GetGlobalEquation(const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                         const KORMathFunctionXY*& oZ) const override;
  KORMathFunctionRN* GetImplicitEquation() const;
  // Construction: made by the represented surface in iFactory.
  virtual KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                              KORGeoFactory* iFactory) const;
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

protected:
  // Represented surface and subscriber links null.
  KORSpecSurfaceTOV();

  // Replaces the represented surface by iSurface, linked with iKind (the previous one, if still held,
  // is given back in the same call).
  void LinkRepresented(KORSurface* iSurface, KORSubscription iKind);
  // Takes iSurface, already linked by the caller (a record reader), as the represented surface.
  void AdoptRepresented(KORSurface* iSurface);
  // Gives back the link held on the represented surface, once; the pointer stays.
  void UnlinkRepresented(KORSubscription iKind);
  // The represented surface, or internal error 0x20008 naming iOperation when there is none.
  const KORSurface& Represented(const char* iOperation) const;

  // --- Copies, moves, links and dumps of the derived classes --------------------------------------
  // The image of an object under a clone manager, null for null.
  static KORGeometry* ImageOf(KORCloneManager& iManager, KORGeometry* iObject);
  // The sign of an input's parameter map under a move: the sign of its similitude ratio, +1 without a
  // map, 0 for a map that is no similitude.
  static long MapSign(const KORMathTransformation2D* iMap);
  // A linked object of a record read as T (null for a null link); any other object is a corrupted
  // container (internal error 0x20012).
  template <class T>
  static T* LinkAs(KORBaseUnknown* iObject)
  {
    if (!iObject)
      return nullptr;
    auto* typed = dynamic_cast<T*>(iObject);
    if (!typed)
      RefuseLink();
    return typed;
  }
  [[noreturn]] static void RefuseLink();
  // The image of the represented surface under a transformation manager (the represented surface
  // itself when the manager gives none), its parameter map recorded for this surface.
  KORSurface* MovedRepresented(KORTransfoManager& iManager) const;
  // The lists of GetLinksTOV emptied, then the represented surface as the link of kind 2 iName.
  void StartLinks(const char* iName, KORListPtrKORITOVObject& oLinks, KORRawCollint* oTypes,
                  KORListValKORString* oNames) const;
  // iLabel, then the class name and the persistent tag of iObject when there is one; the second form
  // ends the line.
  static void DumpLink(KORTOVOutput& oOutput, const char* iLabel, const KORGeometry* iObject);
  static void DumpLinkLine(KORTOVOutput& oOutput, const char* iLabel, const KORGeometry* iObject);

  // --- Borders of the surfaces between two contacts ------------------------------------------------
  // U runs along the contacts, V across. Borders 1 and 2 (bits 1 and 2 of iWhich) run along U at the
  // start and end V, borders 3 and 4 (bits 4 and 8) along V at the start and end U, each a p-line on
  // this surface between parameters of the represented surface's limits.
  // A plane or cone representation: each of the curve parameters iParams (start 1, end 1, start 2,
  // end 2) is turned into a U through the contact curve iContact (evaluated there, its point inverted
  // on the represented surface); start 2 and end 2 replace the start and end U, start 1 and end 1
  // give the U range of borders 1 and 2. That happens when any parameter is given, or with
  // iOnlyWithSecond only when start 2 or end 2 is; U values within the resolution of an end of the
  // maximum limits are put on it. iSwapped: V runs from the second contact to the first. With
  // iPointsAlong, a border 1 or 2 whose ends are confused is a point on this surface.
  void CreateCanonicalBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry* oBorders[4],
                              const KORCrvParam* const iParams[4], const KORGeometry* iContact,
                              bool iOnlyWithSecond, bool iSwapped, const char* iMethod,
                              bool iPointsAlong = false) const;
  // A generic ruled representation: the curve parameters are U values; U of borders 1 and 2 from
  // start 1 and end 1, U of border 3 from start 2 (else start 1), of border 4 from end 2 (else end 1).
  // A border 1 or 2 whose ends are confused is a point on this surface.
  void CreateRuledBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry* oBorders[4],
                          const KORCrvParam* const iParams[4], const char* iMethod) const;

private:
  KORSurface* _represented;
  // A link on the represented surface is held (given back by UnlinkRepresented).
  bool _representedHeld;
  KORGeometryTOV* _next;
  KORGeometryTOV* _previous;
};

#endif
