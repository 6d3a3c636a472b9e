#ifndef KORConstantFilletComputer_h
#define KORConstantFilletComputer_h

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORMathDiagnostic.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <memory>
#include <vector>

class KORConstantFilletEquation;
class KORConstantFilletTool;
class KORMathAttrList;

// The constant fillet between two surfaces: finds start points (the caller's, the start homotopy
// from the common edge, a search along the supports' borders, or the closed form between planes),
// handles the degenerate ones, marches the fillet system from them, continues the tracks across the
// borders of supports that may be extrapolated, and hands out the tracks (u1, v1, u2, v2) oriented
// by the start value.
class KORConstantFilletComputer : public KORConnectComputer
{
public:
  explicit KORConstantFilletComputer(const KORSurSurComputerArgs& iArgs);
  ~KORConstantFilletComputer() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override { return ++_index < GetNumberOfResults() ? 1 : 0; }
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override;
  const double* GetInitPoint() const override;
  long GetConfiguration() const override;
  KORMathImplicitSystem* GetSystem() const override;
  KORMathIntervalND* GetDomain() override { return &_domain; }
  KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) override;

  // Whether both supports are planes.
  bool IsPlanes() const { return _planes; }

private:
  struct Track
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> points;
    long configuration = 1;
    KORMathDiagnostic startCode = 0;
    KORMathDiagnostic endCode = 0;
    // Joined across a seam: its parameters run on past the period and it is not rotated.
    bool joined = false;
  };

  void BuildSystem();
  void ClearResults();
  // The start points; iGiven: the caller's may be used, iHomotopy: the start homotopy may.
  KORMathSetOfPointsND FindStartPoints(bool iGiven, bool iHomotopy);
  // The plane/plane system's step: long strides that keep within the marching's bound on each support.
  void BoundPlaneStrides(double iMaxStep);
  bool StartFromHomotopy(KORMathSetOfPointsND& ioStarts);
  void SearchBorders(KORMathSetOfPointsND& ioStarts);
  // Offers the start points to the degenerate handler: false when no start is left to march.
  bool HandleDegenerateStarts(KORMathSetOfPointsND& ioStarts, double* oFirst, bool& oHasFirst);
  void March(const KORMathSetOfPointsND& iStarts, const KORMathAttrList& iOptions);
  void ContinueAcrossBorders(KORMathAttrList& ioOptions, const KORMathIntervalND& iExtended);
  bool ContinueTrack(Track& ioTrack, bool iAtStart, KORMathAttrList& ioOptions, KORMathIntervalND& ioExtended);
  void ExtendDomainAtTangentBorders(const KORMathSetOfPointsND& iStarts, KORMathIntervalND& ioExtended) const;
  void WidenDomainToSupport(int iSupport, KORMathIntervalND& ioDomain) const;
  void RotateClosedTrack(KORMathSetOfPointsNDWithVectors& ioTrack) const;
  bool IsTrackValid(const KORMathSetOfPointsNDWithVectors& iTrack) const;
  long GetTrackSense(const KORMathSetOfPointsNDWithVectors& iTrack) const;
  void ComputeStartIndex(const double* iFirst, bool iHasFirst);
  KORMathIntervalND ExtendedDomain() const;
  double SupportTravel(const KORMathSetOfPointsNDWithVectors& iTrack, int iSupport) const;

  KORSurface* _surfaces[2] = {};
  KORSurLimits _limits[2];
  long _orientations[2] = {1, 1};
  unsigned char _extrapolation[2] = {};
  const KORConstantFilletTool* _tool = nullptr;
  double _radius = 0.0;
  KORMathSetOfPointsND* _givenStarts = nullptr;
  long _startValue = 0;
  short _flags[2] = {};
  bool _planes = false;
  double _resolution = 0.0;
  std::unique_ptr<KORConstantFilletEquation> _system;
  KORMathIntervalND _domain;
  std::vector<Track> _tracks;
  long _index = -1;
  long _startIndex = 0;
  bool _homotopyStart = false;
  double _homotopyPoint[4] = {};
};

#endif
