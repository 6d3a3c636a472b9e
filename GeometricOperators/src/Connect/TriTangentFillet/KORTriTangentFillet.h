#ifndef KORTriTangentFillet_h
#define KORTriTangentFillet_h

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <memory>
#include <vector>

class KORMathAttrList;
class KORTriTangentFilletEquation;

// The fillet that rests on two walls (supports 1 and 3) and replaces the middle surface (support 2)
// it touches: marches (u1, v1, u2, v2, u3, v3, r) from the caller's starts, from sections found near
// the edges bounding the middle surface, or from iso-lines of the supports; continues the tracks
// across the borders of supports that may be extrapolated; orients them by the start value's mode.
// Configuration 1 for a marched track, the degenerate handler's code for one it built.
class KORTriTangentFillet : public KORConnectComputer
{
public:
  explicit KORTriTangentFillet(const KORTriSurComputerArgs& iArgs);
  ~KORTriTangentFillet() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override { return ++_index < GetNumberOfResults() ? 1 : 0; }
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetConfiguration() const override;
  KORMathImplicitSystem* GetSystem() const override;
  KORMathIntervalND* GetDomain() override { return &_domain; }
  // Moves ioParam on a p-curve of one of the supports to where a section touches it.
  KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) override;

  // The start points of Run, each with the system's tangent: the caller's, else those found near
  // the pairs of edges bounding the middle support, else those found on six iso-lines.
  KORMathSetOfPointsNDWithVectors FindStartPoints();
  const KORTriTangentFilletEquation& GetEquation() const { return *_equation; }

private:
  struct Track
  {
    std::unique_ptr<KORMathSetOfPointsNDWithVectors> points;
    long configuration = 1;
  };

  void BuildEquation();
  void ClearResults();
  KORMathIntervalND SecondDomain() const;
  bool StartsFromEdges(KORMathSetOfPointsNDWithVectors& oStarts);
  void StartsFromIsoLines(KORMathSetOfPointsNDWithVectors& oStarts);
  void AddWithTangent(const double* iPoint, KORMathSetOfPointsNDWithVectors& ioStarts) const;
  void HandleDegenerateStarts(KORMathSetOfPointsNDWithVectors& ioStarts);
  void March(const KORMathSetOfPointsNDWithVectors& iStarts, const KORMathAttrList& iOptions);
  // Continues a track at one end across supports that leave their limits; true when continued on one
  // support only (the end may be continued once more).
  bool Extend(Track& ioTrack, bool iAtStart, const KORMathAttrList& iOptions, KORMathIntervalND& ioSecond);

  KORSurface* _surfaces[3] = {};
  KORSurLimits _limits[3];
  long _orientations[3] = {1, 1, 1};
  unsigned char _extrapolation[3] = {};
  KORMathSetOfPointsND* _givenStarts = nullptr;
  long _orientationMode = 0;
  KORCurve** _curves1 = nullptr;
  KORCurve** _curves2 = nullptr;
  KORCrvParam* _params1 = nullptr;
  double _resolution = 0.0;
  std::unique_ptr<KORTriTangentFilletEquation> _equation;
  KORMathIntervalND _domain;
  std::vector<Track> _tracks;
  long _index = -1;
};

#endif
