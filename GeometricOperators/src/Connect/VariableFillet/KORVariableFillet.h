#ifndef KORVariableFillet_h
#define KORVariableFillet_h

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORMathDiagnostic.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORCrvParam;
struct KORConnectSeam;
class KORMathAttrList;
class KORMathSetOfPointsNDWithVectors;
class KORSurface;
class KORVariableFilletEquation;
class KORVariableFilletTool;

// The variable-radius fillet between two surfaces: finds start points (the caller's, the homotopy from
// an init edge, a sweep over the supports' borders, the spine's ends), marches the fillet system in
// (u1, v1, u2, v2, t), continues the tracks onto supports that may be extrapolated, splits them at
// the stretches where one contact stands still, mends the spine parameter at tangent ends and
// orients them by the wanted direction.
class KORVariableFillet : public KORConnectComputer
{
public:
  explicit KORVariableFillet(const KORSurSurComputerArgs& iArgs);
  ~KORVariableFillet() override;

  // iWhich 1: the spine start limit, else the end limit; the parameter stays the caller's.
  void SetSpineLimit(const KORCrvParam* iParam, long iWhich);

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override { return ++_index < GetNumberOfResults() ? 1 : 0; }
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override;
  long GetConfiguration() const override;
  KORMathImplicitSystem* GetSystem() const override;
  KORMathIntervalND* GetDomain() override { return &_domain; }
  KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) override;

  KORVariableFilletEquation* GetImplicitSystem() const { return _equation.get(); }
  // Moves ioParam on a p-curve of one support to where the fillet touches that support.
  bool FindStartOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam);
  const KORVariableFilletTool* GetTool() const { return _tool; }

  // The track post-processing, open to tests: splits the stretches where a contact stands still
  // (configurations 2 and 4), then mends the spine parameter at ends where the supports are tangent.
  void SplitDegenerateZones(const KORMathIntervalND& iExtended);
  void ResetSpineAtTangentEnds();
  // Whether the support that does not stand still (iWhich 2: support 2, 4: support 1) bends with the
  // fillet's radius along the track at a constant radius.
  bool IsContactCurvatureRadius(const double* iSample, const double* iTangent, long iWhich) const;
  // Replaces the tracks (tests of the post-processing).
  void SetTracks(std::vector<KORMathSetOfPointsNDWithVectors>&& iTracks);

private:
  struct Track
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> points;
    long configuration = 1;
    // The solver's end codes: 8 and 32 leave that end as it is.
    KORMathDiagnostic startCode = 0;
    KORMathDiagnostic endCode = 0;
    // Joined across a seam: its parameters run on past the period.
    bool joined = false;
  };

  void BuildEquation();
  void BuildDomain();
  KORMathIntervalND BuildExtendedBox() const;
  void March(const KORMathSetOfPointsNDWithVectors& iStarts, const KORMathAttrList& iOptions);
  // Continues one end of a track onto an extrapolated support.
  void ExtendTrack(Track& ioTrack, bool iAtStart, KORMathAttrList& ioOptions, KORMathIntervalND& ioExtended);
  void OrientTracks();
  // The seams of the closed supports and of a closed spine over the domain.
  std::vector<KORConnectSeam> Seams() const;
  // Marches on from each track end that leaves the domain by a seam, from the other side of it, until
  // the track comes back to its start or ends elsewhere; then joins the tracks across the seams.
  void ContinueAcrossSeams(const KORMathAttrList& iOptions);
  bool CrossSeam(Track& ioTrack, bool iAtStart, const std::vector<KORConnectSeam>& iSeams,
                 const KORMathAttrList& iOptions);
  // Solves the point of the track at spine parameter t* between samples iBefore and iBefore + 1.
  bool SolveBoundary(const KORMathSetOfPointsNDWithVectors& iTrack, long iBefore, double iT, long iTurnBy,
                     const KORMathIntervalND& iBox, double* oPoint, double* oTangent);
  bool ResetSpineAtEnd(KORMathSetOfPointsNDWithVectors& ioTrack, long iAt);

  // The start points.
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> FindStartPoints();
  bool StartsFromHomotopy(KORMathSetOfPointsND& oCandidates);
  void SweepBorders(KORMathSetOfPointsND& ioCandidates);
  void StartsAtSpineEnds(KORMathSetOfPointsND& ioCandidates);
  void AddCandidate(const double* iPoint, KORMathSetOfPointsND& ioCandidates) const;
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> ChooseStart(const KORMathSetOfPointsND& iCandidates) const;
  // A start on a seam at a side of the domain that the march would leave at once in both senses is
  // moved to the other side of that seam, when the march can go in from there.
  void OpenStartAcrossSeams(double* ioX, const double* iTangent) const;
  bool HasSingleStart() const;

  KORSurface* _surfaces[2] = {};
  KORSurLimits _limits[2];
  long _orientations[2] = {1, 1};
  unsigned char _extrapolation[2] = {};
  const KORVariableFilletTool* _tool = nullptr;
  const KORCrvParam* _spineStart = nullptr;
  const KORCrvParam* _spineEnd = nullptr;
  KORMathSetOfPointsND* _givenStarts = nullptr;
  long _wantedDirection = 0;
  short _sides[2] = {};
  double _resolution = 0.0;
  long _initIndex = 0;
  std::unique_ptr<KORVariableFilletEquation> _equation;
  KORMathIntervalND _domain;
  std::vector<Track> _tracks;
  long _index = -1;
};

#endif
