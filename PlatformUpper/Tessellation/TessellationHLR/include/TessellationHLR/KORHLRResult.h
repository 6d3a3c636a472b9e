#ifndef KORHLRResult_h
#define KORHLRResult_h

#include "KORHLRCurve.h"

#include <array>
#include <vector>

class KORCell;
class KORCrvParam;

// The visible lines of the bodies of a hidden-line computation, browsed body by body, in one of two
// forms. Segments: grouped by edge (one group per edge of the body, in the body's order; a hidden
// edge has a group without segments). Curves: one curve per edge, in the body's order, cut into
// parts that are either visible or hidden.
class KORHLRResult
{
public:
  struct Part
  {
    double start = 0.;
    double end = 0.;
    int hidden = 0;
  };
  struct Curve
  {
    KORHLRCurve curve;
    std::vector<Part> parts;
  };
  struct Group
  {
    KORCell* edge = nullptr;
    std::vector<std::array<double, 6>> segments;
  };
  struct Body
  {
    int status = 0; // 0 computed, 1 not a body, 2 not tessellated
    std::vector<Group> groups;
    std::vector<Curve> curves;
  };

  // Positions the browser on a body's identifier (as AddBody gave it). Raises KORHLRInputError for
  // an object that is not a body or an unknown identifier, KORHLRInternalError for a body that
  // could not be tessellated; the browser is then on no body.
  void Position(long iBody);
  // 1 when the result holds curves, 0 segments.
  int HoldsCurves() const { return _curves; }
  long GetNumberOfGroups() const;
  KORCell* GetGroupEdge(long iGroup) const;
  long GetNumberOfSegments(long iGroup) const;
  // The two end points of a segment, 3 reals each.
  void GetSegment(long iGroup, long iSegment, double oPoints[6]) const;

  long GetNumberOfCurves() const;
  // Null off the positioned body's curves.
  const KORHLRCurve* GetCurve(long iCurve) const;
  long GetNumberOfParts(long iCurve) const;
  // 1 for a part hidden from the eye, not to be drawn.
  int IsPartHidden(long iCurve, long iPart) const;
  // The parameters of a part on its curve, start below end. Raises KORHLRInputError for a part that
  // does not exist.
  void GetPartParameters(long iCurve, long iPart, KORCrvParam& oStart, KORCrvParam& oEnd) const;

  // The computer's: sets the form, fills the bodies, or drops them.
  void SetHoldsCurves(int iCurves) { _curves = iCurves ? 1 : 0; }
  std::vector<Body>& Bodies() { return _bodies; }
  void Clear()
  {
    _bodies.clear();
    _current = nullptr;
  }

private:
  std::vector<Body> _bodies;
  const Body* _current = nullptr;
  int _curves = 0;
};

#endif
