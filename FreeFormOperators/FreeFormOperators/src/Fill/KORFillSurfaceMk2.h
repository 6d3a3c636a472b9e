#ifndef KORFillSurfaceMk2_h
#define KORFillSurfaceMk2_h

#include "KORCrvLimits.h"
#include "KORFillSurface.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <memory>
#include <vector>

class KORFillSurfaceResult;
class KORSurface;

// Data and algorithms of every fill variant: options, result handling, the boundary combs, the
// N-sided construction around a centre and the triangular mode. The variants choose the combs and the
// four-sided run. Combs are two-form multiforms (form 1 the boundary, form 2 the row behind it).
class KORFillSurfaceMk2 : public KORFillSurface
{
public:
  ~KORFillSurfaceMk2() override;
  KORFillSurfaceMk2(const KORFillSurfaceMk2&) = delete;
  KORFillSurfaceMk2& operator=(const KORFillSurfaceMk2&) = delete;

  void Run() override;
  void SetTolerance(long iIndex, double iValue) override;
  void GetTolerance(long iIndex, double& oValue) override;
  void SetTransitionContinuity(long iSide, long iOrder) override;
  void SetTangencyParameter(long iSide, double iValue) override;
  void SetTriangularPatchCreation(long iMode) override;
  long GetNumberOfFills() override { return _fillCount; }
  void BeginningFill() override { _current = nullptr; }
  bool NextFill() override;
  KORNurbsSurface** GetSubSurfaces() override;
  long GetNumberOfSubSurfaces() override { return _subSurfaceCount; }
  long GetAdjacentSide(KORNurbsSurface* iSurface, long iSide) override;
  void GetCenterPoint(KORMathPoint*& oPoint) override;
  void SetCenterPoint(KORMathPoint* iPoint) override;
  void ResetCenterPoint() override { _imposedCentre.reset(); }
  bool GetAffinePlane(double iTol, KORMathPlane*& oPlane, KORFrFNurbsBipar*& oPatch) override;

  // Read access for checks of the combs and of the configuration.
  const std::vector<KORFrFNurbsMultiForm>& Combs() const { return _combs; }
  long Orientation(long iSide) const { return _orientations[static_cast<size_t>(iSide)]; }
  long Continuity(long iSide) const { return _continuities[static_cast<size_t>(iSide)]; }

protected:
  using Comb = KORFrFNurbsMultiForm;
  using CombPtr = std::unique_ptr<KORFrFNurbsMultiForm>;

  // Curve input: iCurves and iLimits are the caller's, read during the operator's life.
  KORFillSurfaceMk2(KORGeoFactory* iFactory, long iNbSides, const KORCurve** iCurves, const KORCrvLimits* iLimits);
  // Combs input: copies of the caller's combs, each mapped onto [0, 1], and their orders.
  KORFillSurfaceMk2(KORGeoFactory* iFactory, long iNbSides, long iNbMultiForms,
                    const KORFrFNurbsMultiForm** iMultiForms, const long* iOrders);

  virtual void RunTriangularPatch();
  virtual void CalculPeignes();

  // Answer for a sub-surface found at iIndex of the current result.
  virtual long AdjacentSideOf(long iIndex, long iSide) const;
  // Per-patch pieces (nu, nv) of the last run, patch after patch.
  long AdjacentSideOfPieces(long iIndex, long iSide, bool iWithPrevious) const;

  // Fill boundary combs.
  static long CalculJonction(const KORMathPoint* iA, const KORMathPoint* iB);
  void CalculConfiguration();
  std::vector<CombPtr> CalculSupports();
  // The supports' combs by value.
  std::vector<Comb> SupportCombs();
  CombPtr ExtrapolPeigne(long iSide);
  CombPtr EstimerPeigne(long iSide, const KORMathVector* iNormal);
  static CombPtr PeigneParTransfoMultiform(const KORMathPoint* iP, const KORMathPoint* iQ, const Comb* iForm);
  bool IsSurfaceFlat(const KORSurface* iSurface, KORMathVector& oNormal) const;
  void OrienterPeigne(Comb* ioComb, long iSide) const;
  void CalculPointCoupure(const Comb* iComb, double* oCut) const;
  void ReglagePeignes(long iCount, Comb* ioCombs, const double* iCuts) const;
  void ReglageInternePeigneLibre(long iCount, Comb** ioCombs, const long* iOrders) const;
  static void ImposeTension(double iTension, Comb* ioComb);
  static long VerifPeigne(const Comb* iComb);
  static void ReglageBords(long, Comb*) {}

  // The combs of the N-sided and triangular constructions: cut data, sizing, free sides and halves.
  void CentredCombsFrom(std::vector<Comb>& ioCombs, const long* iOrders);
  // The four-sided combs: matched lengths, or made compatible at the corners, then kept.
  void FourSidedCombsFrom(std::vector<Comb>& ioCombs, const long* iOrders);
  void MatchFourSidedCombs(std::vector<Comb>& ioCombs, const long* iOrders);

  // The combs of the loop: from the curves (CalculSupports) or copies of the caller's.
  std::vector<Comb> LoopCombs();
  // The N-sided run (or the triangular one when chosen) on the halves of iCount sides; iAngleFactor
  // selects the inner tangent factor (0.6 + sin^2 a) x tangency, else 0.75 x tangency. iOneEach: every
  // sub-patch must be one C2 surface.
  void RunCentred(long iCount, const long* iOrders, bool iAngleFactor, bool iOneEach);
  // The four-sided run; iOneEach as above.
  void RunFourSided(const long* iOrders, bool iOneEach);
  // The centre model of 8K points from 2K point pairs, imposed or fitted then imposed.
  void CentreModel(long iCount, const KORMathPoint* iPairs, KORMathPoint* oModel);

  // Triangular patches.
  std::vector<std::unique_ptr<KORFrFNurbsBipar>> TriangularPatchCreation(long iCount, Comb* iCombs);
  std::vector<CombPtr> BordsC11(long iCount, const Comb* iCombs) const;
  std::vector<CombPtr> CalculBordsC11(long iCount, const Comb* iCombs, std::vector<double>* ioData) const;

  // Stores the patches as surfaces of the factory: refills the current ones when every patch gives the
  // same pieces, else replaces them. Nothing of the fill changes when it raises.
  void StorePatches(const std::vector<std::unique_ptr<KORFrFNurbsBipar>>& iPatches, bool iOneEach);

  // The loop's data for the curve variants; the barycentre of the comb middles for combs input.
  void ComputeCombsBarycentre(const std::vector<Comb>& iCombs);
  const long* Orders() const;
  bool IsCurveInput() const { return _curves != nullptr; }
  KORGeoFactory* Temporaries() const;

  KORGeoFactory* _factory = nullptr;
  long _sideCount = 0;
  long _multiFormCount = 0;
  std::vector<long> _multiFormOrders;
  std::vector<Comb> _multiForms;
  const KORCurve** _curves = nullptr;
  const KORCrvLimits* _limits = nullptr;
  std::unique_ptr<KORMathPoint> _computedCentre;
  std::unique_ptr<KORMathPoint> _imposedCentre;
  double _tolerances[3] = {0.0, 0.0, 0.0};
  long _subSurfaceCount = 0;
  long _fillCount = 0;
  KORFillSurfaceResult* _result = nullptr;
  KORFillSurfaceResult* _current = nullptr;
  std::vector<long> _orientations;
  std::vector<long> _continuities;
  std::vector<long> _supportSides;
  long _triangular = 0;
  std::vector<double> _tangency;
  std::vector<Comb> _combs;
  KORMathPoint _barycentre;
  std::vector<KORMathPoint> _midpoints;
  long _recompute = 0;
  long _cornerCompatibility = 0;
  // Pieces in u and v of every patch of the last run.
  std::vector<long> _piecesU;
  std::vector<long> _piecesV;
  // The last run was triangular.
  bool _lastRunTriangular = false;
};

#endif
