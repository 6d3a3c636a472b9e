#ifndef KORSmoothOffsetSurfaceMk2_h
#define KORSmoothOffsetSurfaceMk2_h

#include "KORSmoothOffsetSurface.h"

#include "KORSurface.h"

#include "KORKnotVector.h"
#include "KORMathNormal.h"
#include "KORMathPoint.h"
#include "KORSmoothOffsetGrid.h"
#include "KORSurLimits.h"
#include "KORSurfaceOffsetsLock.h"
#include "KORSurParam.h"

#include <memory>
#include <vector>

class KORFrFNurbsMultiForm;
class KORMathFunctionXY;
class KORMathSetOfPointsND;

// The smooth offset of one surface over its given limits.
class KORSmoothOffsetSurfaceMk2 : public KORSmoothOffsetSurface
{
public:
  KORSmoothOffsetSurfaceMk2(KORGeoFactory* iFactory, const KORSurface* iSurface, double iOffset, double iTolerance,
                            const KORSurLimits& iLimits);
  ~KORSmoothOffsetSurfaceMk2() override;
  KORSmoothOffsetSurfaceMk2(const KORSmoothOffsetSurfaceMk2&) = delete;
  KORSmoothOffsetSurfaceMk2& operator=(const KORSmoothOffsetSurfaceMk2&) = delete;

  void Run() override;
  long GetNumberOfOffsetSurfaces() override;
  KORNurbsSurface* GetOffsetSurface(long iIndex) override;
  double GetMaxDeviation() override;
  double GetLocalDeviation(const KORSurParam& iParam) override;
  double GetOffsetLength() override;
  KORPCurve* OffsetACurve(const KORPCurve* iCurve, long iIndex, short& oStatus) override;
  void SetImposedPoints(const KORMathPoint* iPoints, const KORSurParam* iParams, long iCount) override;
  void SetImposedCurves(const KORPCurve** iCurves, const KORSurLimits* iLimits, long iCount) override;
  void SetOffsetLength(double iOffset) override;
  void SetTolerance(double iTolerance) override;

private:
  // Fitted forms of one direction of one piece.
  struct Fit
  {
    std::unique_ptr<KORFrFNurbsMultiForm> form;
    double deviation = 0.0;
    std::vector<double> pointParams;
  };

  void ComputeParameter();
  long SampleCount(int iDir, double iLow, double iHigh) const;
  void GetPoints();
  // The offset point and base normal at (u, v); false where the normal is undefined (the point is then
  // the base point).
  bool OffsetAt(double iU, double iV, KORMathPoint& oPoint, KORMathVector& oNormal) const;
  // A ruled input whose offset is not straight across within the tolerance is sampled in full.
  bool RuledOffsetIsStraight() const;
  void DetectTwists();
  void FittTheSurface();
  Fit FittTheCurves(std::vector<KORMathSetOfPointsND>& ioForms, const double* iParams, double iTolerance);
  void MapLineParams(int iDir, long iFirst, const Fit& iFit);
  void CreatePieces(const std::vector<std::vector<KORMathPoint>>& iPoles, const std::vector<long>& iRowStart,
                    const std::vector<KORKnotVector>& iKnotsV, const std::vector<long>& iPolesV);
  // A parameter of the base surface in direction iDir on piece iPiece's parameter.
  double PieceParam(int iDir, long iPiece, double iParam) const;
  long Breaks(int iDir) const { return static_cast<long>(_grid.Pieces(iDir).size()) - 1; }

  KORGeoFactory* _factory;
  const KORSurface* _surface;
  KORSurfaceOffsetsLock<KORSurface> _lock;
  std::vector<KORNurbsSurface*> _results;
  double _offset;
  double _tolerance;
  double _maxDeviation = 0.0;
  long _ruled = 0;
  double _uRange[2] = {0.0, 0.0};
  double _vRange[2] = {0.0, 0.0};
  std::vector<KORMathPoint> _imposedPoints;
  std::vector<KORSurParam> _imposedParams;
  std::vector<const KORPCurve*> _imposedCurves;
  std::vector<KORSurLimits> _imposedLimits;
  KORSmoothOffsetGrid _grid;
  // Per direction: the knot vector of each piece, and each grid line's parameter on its fitted piece.
  std::vector<KORKnotVector> _knotsU;
  std::vector<KORKnotVector> _knotsV;
  std::vector<double> _fitParamsU;
  std::vector<double> _fitParamsV;
  const KORMathFunctionXY* _equations[3] = {nullptr, nullptr, nullptr};
  KORMathNormal _normal;
};

#endif
