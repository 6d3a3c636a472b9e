#ifndef KORHLRResult_h
#define KORHLRResult_h

#include <array>
#include <vector>

class KORCell;

// The visible lines of the bodies of a hidden-line computation, browsed body by body. Lines come as
// segments grouped by edge (one group per edge of the body, in the body's order; a hidden edge has
// a group without segments).
class KORHLRResult
{
public:
  struct Group
  {
    KORCell* edge = nullptr;
    std::vector<std::array<double, 6>> segments;
  };
  struct Body
  {
    int status = 0; // 0 computed, 1 not a body, 2 not tessellated
    std::vector<Group> groups;
  };

  // Positions the browser on a body's identifier (as AddBody gave it). Raises KORHLRInputError for
  // an object that is not a body or an unknown identifier, KORHLRInternalError for a body that
  // could not be tessellated; the browser is then on no body.
  void Position(long iBody);
  // 0: this computer delivers segments, never curves.
  int HoldsCurves() const { return 0; }
  long GetNumberOfGroups() const;
  KORCell* GetGroupEdge(long iGroup) const;
  long GetNumberOfSegments(long iGroup) const;
  // The two end points of a segment, 3 reals each.
  void GetSegment(long iGroup, long iSegment, double oPoints[6]) const;

  // The computer's: fills the bodies, or drops them.
  std::vector<Body>& Bodies() { return _bodies; }
  void Clear()
  {
    _bodies.clear();
    _current = nullptr;
  }

private:
  std::vector<Body> _bodies;
  const Body* _current = nullptr;
};

#endif
