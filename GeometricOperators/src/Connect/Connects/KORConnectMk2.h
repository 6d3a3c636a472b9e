#ifndef KORConnectMk2_h
#define KORConnectMk2_h

#include "KORConnect.h"
#include "Connect/Connects/KORConnectSupport.h"

#include <memory>
#include <vector>

class KORConnectComputer;
class KORConnectPieceMk2;
class KORConnectTool;
class KORGeometry;
class KORMathSetOfPointsNDWithVectors;
struct KORConnectToolKit;

// What every connect shares: up to three supports, the start points and the imposed point handed to
// the computer, the support index table, the computer of the last Run and the pieces it gave. Each
// kind of supports builds its computer and its pieces (through the tool kit); Run is the same
// pipeline for all: a new computer, its Run, then one piece per accepted track.
class KORConnectMk2 : public KORConnect
{
public:
  ~KORConnectMk2() override;

  int Run() override;

  long GetNumberOfPieces() const override { return static_cast<long>(_pieces.size()); }
  void BeginningPiece() override { _position = -1; }
  KORBoolean NextPiece() override;
  // Outside the iteration raises 0x20005 ("Beginning and Next", "GetPiece").
  KORConnectPiece* GetPiece() override;

  void SetSurfaceLimits(const KORSurLimits* iFirst, const KORSurLimits* iSecond) override;
  void SetSupportLimits(long iSupport, const KORCrvLimits& iLimits) override;
  void SetSupportLimits(long iSupport, const KORSurLimits& iLimits) override;
  void SetSupportOrientation(long iSupport, long iOrientation) override;
  void SetSupportCrvOrientation(long iSupport, long iOrientation) override;
  void SetSpineLimits(const KORCrvParam& iParam, long iEnd) override;
  void SetSpineOrientation(long iOrientation) override;
  void SetSupportExtrapolation(long iSupport) override;
  void SetInitPoints(const KORMathSetOfPointsND& iPoints, long iValue, KORBoolean iFlag) override;
  void SetImposedPoint(const double* iValues) override;
  KORBoolean IsImposedPointReached() const override { return _imposedPointReached; }
  void SetCommonCurve(KORCurve* iCurve, const KORCrvParam* iParam, const short* iFlags) override;
  void SetCommonCurves(long iCount1, long iCount2, KORCurve** iCurves1, KORCurve** iCurves2,
                       const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2) override;
  void SetSupportIndexTable(const long* iTable) override;
  // Without a table, or outside it, raises 0x20005 ("SetSupportIndexTable", "GetSupportIndex").
  void GetSupportIndex(long i, long& oIndex) const override;
  KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                        KORBoolean* oOut) override;

  long GetDimension() const { return _dimension; }
  const KORConnectSupport& GetSupport(long iSupport) const { return _supports[KORConnectSupportIndex(iSupport)]; }
  const KORMathSetOfPointsND* GetInitPoints() const { return _startPoints.get(); }
  KORConnectComputer* GetComputer() const { return _computer.get(); }

protected:
  // Takes a use of each support geometry given to TakeUse, returned at destruction.
  KORConnectMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, long iDimension);

  // The kind's computer from its factory, not run (Run sets it up further with PrepareComputer).
  virtual KORConnectComputer* BuildComputer() = 0;
  virtual void PrepareComputer(KORConnectComputer& ioComputer);
  // False when the run ends with no piece before any computer is built.
  virtual bool CanRun();
  // The tool whose radius Run checks before it changes anything; none by default.
  virtual const KORConnectTool* GetConnectTool() const { return nullptr; }
  // Whether a marched track makes a piece: at least two points.
  virtual bool AcceptsTrack(KORMathSetOfPointsNDWithVectors& iTrack) const;
  // The piece of an accepted track, or null when the tool makes none for these supports.
  virtual KORConnectPieceMk2* BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack) = 0;

  // A computer built as Run builds it, not run, for the operations that ask one without marching:
  // the run's computer stays with the pieces that read it.
  std::unique_ptr<KORConnectComputer> NewComputer();
  void DeletePiecesAndComputer();
  // Replaces the support index table by the first iCount entries of iTable (none when iCount is 0).
  void KeepSupportIndexTable(const long* iTable, long iCount);
  void TakeUse(KORGeometry* iGeometry);
  // Replaces the start points (dimension kept by the set).
  void ReplaceInitPoints(std::unique_ptr<KORMathSetOfPointsND> iPoints);
  void AddPiece(std::unique_ptr<KORConnectPieceMk2> iPiece);

  const KORConnectToolKit& _kit;
  KORConnectSupport _supports[3];
  std::unique_ptr<KORMathSetOfPointsND> _startPoints;
  long _startValue = 0;
  KORBoolean _startFlag = 0;
  KORBoolean _imposedPointReached = 0;
  // Empty: no imposed point.
  std::vector<double> _imposedPoint;
  long _dimension;
  std::vector<long> _supportIndexTable;

private:
  std::vector<KORGeometry*> _heldGeometry;
  std::unique_ptr<KORConnectComputer> _computer;
  std::vector<std::unique_ptr<KORConnectPieceMk2>> _pieces;
  long _position = -1;
};

#endif
