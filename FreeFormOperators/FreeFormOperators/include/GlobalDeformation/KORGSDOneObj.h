#ifndef KORGSDOneObj_h
#define KORGSDOneObj_h

#include "KORKnotVector.h"
#include "KORMath3x3Matrix.h"
#include "KORMathDirection.h"
#include "KORMathGridOfPoints.h"
#include "KORMathMxNMatrix.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <memory>
#include <vector>

class KORGeometry;
class KORGSDBase;
class KORNurbsCurve;
class KORNurbsSurface;

// Deforms one NURBS curve or surface in place with an analysis reference and its synthesis
// references: samples the object on a grid derived from its knot vectors, moves every grid point and
// its derivatives, and refits the poles by a linear map fixed by the knot vectors. The grid, the map
// and the analyses are made at the first Run; later Runs redo the syntheses only and always start
// from the object's shape at the first Run. The knot vectors are kept; the object comes back
// non-rational.
class KORGSDOneObj
{
public:
  // The analysis, the synthesis array and the object belong to the caller and must outlive this.
  KORGSDOneObj(KORGSDBase* iAnalysis, long iCount, KORGSDBase** iSynthesis, KORGeometry* iObject, long iIndex);
  virtual ~KORGSDOneObj();
  KORGSDOneObj(const KORGSDOneObj&) = delete;
  KORGSDOneObj& operator=(const KORGSDOneObj&) = delete;

  // Extra grid points between consecutive pole parameters; read at the first Run.
  void SetMoreDenseGrid(long iDu, long iDv);
  // Which synthesis reference of the array is used.
  void ChangeIndexOfSynOpe(long iIndex);
  // With the flag set a second grid point whose analysis fails makes Run give up.
  void PartiallyTransformed(long iFlag);
  // With the flag set Run measures and prints the largest distance of the rebuilt object to the
  // moved grid points.
  void AnalyzeResult(long iFlag);

  void Diagnosis(double& oError) const;
  // The error, then the grid points whose analysis and whose synthesis failed at the last Run.
  void Diagnosis(double& oError, long& oAnalysisFailures, long& oSynthesisFailures) const;

  // 1 when the object was rebuilt, 0 when it was left as it was (not a NURBS curve or surface, no
  // grid point analysed, too many failures with PartiallyTransformed, or a result that is not finite).
  long Run();

private:
  struct PointData;

  void Allocations();
  void InitializeAllForCurve();
  void InitializeAllForSurf();
  // The fitting and cross maps combined for the surface refit.
  void SplitSurfaceMaps();
  long TransformGridAndMakeNewCurve();
  long TransformGridAndMakeNewSurf();
  // Points the analysis's storage at entry k.
  void AimStorage(long iK);
  // Moves grid point k, or keeps it; 0 when the grid is to be discarded (PartiallyTransformed).
  bool MoveGridPoint(long iK, KORMathPoint& oPoint, const KORMathVector* iDerivs, KORMathVector* oDerivs,
                     long iDerivCount);
  void ReportError(double iError);

  KORNurbsSurface* _surface = nullptr;
  KORNurbsCurve* _curve = nullptr;
  KORGSDBase* _analysis = nullptr;
  KORGSDBase** _synthesis = nullptr;
  long _analysisFailures = 0;
  long _synthesisFailures = 0;
  long _gridU = 0;
  long _gridV = 0;
  long _polesU = 0;
  long _polesV = 0;
  long _denserU = 0;
  long _denserV = 0;
  long _initialised = 0;
  long _synthesisCount = 0;
  long _synthesisIndex = 0;
  long _partially = 0;
  long _analyseResult = 0;
  double _maxError = 0.;

  // Analysis storage, one entry per grid point.
  std::vector<double> _distances, _distancesU, _distancesV;
  std::vector<KORMathDirection> _w, _n;
  std::vector<KORMathVector> _wU, _wV, _nU, _nV;
  std::vector<KORMath3x3Matrix> _frames;
  std::vector<KORMathPoint> _local;

  std::vector<double> _paramsU, _paramsV;
  std::vector<KORMathPoint> _grid, _newGrid;
  std::vector<KORMathVector> _derivU, _derivV;
  std::vector<long> _analysisOk, _synthesisOk;
  KORMathMxNMatrix _fitU, _fitV, _crossU, _crossV;
  // The surface refit's maps: the u fitting map's value and derivative halves MuP, MuD, then
  // MuD Cu and MuP + MuD Cu; the v ones transposed, MvP^T, MvD^T and (MvD Cv)^T.
  KORMathMxNMatrix _mapUP, _mapUD, _mapUA, _mapUPA, _mapVPT, _mapVDT, _mapVAT;
  // Work of the refit, sized once: the grid and poles of a curve; three coordinate planes each for a
  // surface.
  std::vector<KORMathPoint> _g, _poles;
  // The knot vectors of the first run, which the maps are built on, and the pole grid handed to Set.
  std::unique_ptr<KORKnotVector> _knotsU, _knotsV;
  KORMathGridOfPoints _net;
  std::vector<double> _surfP, _surfU, _surfV, _surfL1, _surfL2, _surfL3, _surfL4, _surfPoles;
};

#endif
