#ifndef KORRollingEdgeComputer_h
#define KORRollingEdgeComputer_h

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORMathDiagnostic.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <memory>
#include <vector>

class KORConstantFilletTool;
class KORMathAttrList;
class KORMathAttribute;
class KORRollingEdgeEquation;

// The constant fillet between a curve and a surface: a ball of the tool's radius rolling on the
// surface while it touches the curve (a sharp edge, typically). Tracks (t, u, v) are marched from
// start points on the surface's borders, its middle lines and the curve's ends, extended across the
// supports' maximal limits when the supports allow it, and cut where the contact on the curve turns
// back. A track pivots (configuration 2) when its contact on the curve stays at one point, else it
// rolls (1). Each end has a status: 1 ordinary, 2 and 3 where the ball leaves the edge at the
// boundary of face 1 and face 2, 4 a cut.
class KORRollingEdgeComputer : public KORConnectComputer
{
public:
  explicit KORRollingEdgeComputer(const KORCrvSurComputerArgs& iArgs);
  ~KORRollingEdgeComputer() override;

  // The faces of the edge the curve is, with their integers; handed to the system by Run.
  void SetEdgePCurves(KORPCurve* iPCurve1, long iA1, long iB1, KORPCurve* iPCurve2, long iA2, long iB2);

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override { return ++_index < GetNumberOfResults() ? 1 : 0; }
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override { return 0; }
  long GetConfiguration() const override;
  // The current track's end statuses.
  void GetStartEndStatus(long& oStart, long& oEnd) const;
  KORMathImplicitSystem* GetSystem() const override;
  KORMathIntervalND* GetDomain() override { return &_box; }
  KORBoolean ReconvergeOnPCurve(KORPCurve*, const KORCrvLimits&, KORCrvParam&) override { return 0; }
  // ioPoint (t, u, v) moved onto the solution: iSupport must be 0; *oOut 1 when it stayed within the
  // resolution.
  KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam, KORBoolean* oOut) override;
  // A track whose ball touches the curve away from the surface and moves.
  KORBoolean IsValidResult(KORMathSetOfPointsND* iTrack) const override;

  // Moves (t, u, v) onto the solution through the section plane at the point; false when no
  // intersection curve of that plane reconverges (the point is then unchanged).
  bool ProjectOnSolution(double* ioX) const;
  double GetRadius() const;

private:
  // The start points into oStarts (dimension 3); true when they are the caller's.
  bool FindStartPoints(KORMathSetOfPointsND& oStarts) const;
  void SearchStarts(KORMathSetOfPointsND& oStarts) const;
  void March(const KORMathSetOfPointsND& iStarts, bool iGiven, const KORMathAttrList& iOptions);
  void ClassifyEnds();
  long ComputeConfiguration(KORMathSetOfPointsNDWithVectors& ioTrack) const;
  void ExtendTracks(KORMathAttrList& ioOptions, const KORMathAttribute& iDomain, KORMathIntervalND& ioExtended);
  void ExtendEnd(std::size_t iTrack, bool iAtStart, KORMathAttrList& ioOptions, const KORMathAttribute& iDomain,
                 KORMathIntervalND& ioExtended);
  void SplitAtTurningPoints();
  void ExtendDomainToMaxLimits(long iWhich, KORMathIntervalND& ioBox) const;

  KORCurve* _curve = nullptr;
  KORCrvLimits _curveLimits;
  KORSurface* _surface = nullptr;
  KORSurLimits _surfaceLimits;
  long _orientation = 1;
  unsigned char _curveExtension = 0;
  unsigned char _surfaceExtension = 0;
  const KORConstantFilletTool* _tool = nullptr;
  KORMathSetOfPointsND* _givenStarts = nullptr;
  unsigned char _flag = 0;
  std::unique_ptr<KORRollingEdgeEquation> _equation;
  KORMathIntervalND _box;
  KORPCurve* _pcurves[2] = {};
  long _edgeValues[4] = {};
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  std::vector<long> _configurations;
  std::vector<long> _startStatus;
  std::vector<long> _endStatus;
  std::vector<KORMathDiagnostic> _startCodes;
  std::vector<KORMathDiagnostic> _endCodes;
  long _index = -1;
};

#endif
