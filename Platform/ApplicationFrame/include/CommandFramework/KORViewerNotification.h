#ifndef KORViewerNotification_h
#define KORViewerNotification_h

#include "KORMathPoint.h"
#include "KORNotification.h"

#include <optional>
#include <utility>

// What the 3D viewer sends while the mouse moves and when it is clicked (KORMove, KORActivate): the
// point where the element under the mouse was hit (its graphic intersection) and the indication
// segment of the mouse's ray (start and end), each when the viewer has one.
class KORViewerNotification : public KORNotification
{
public:
  const std::optional<KORMathPoint>& GetIntersection() const { return _intersection; }
  void SetIntersection(const KORMathPoint& iPoint) { _intersection = iPoint; }
  const std::optional<std::pair<KORMathPoint, KORMathPoint>>& GetIndicationSegment() const { return _segment; }
  void SetIndicationSegment(const KORMathPoint& iStart, const KORMathPoint& iEnd) { _segment.emplace(iStart, iEnd); }

private:
  std::optional<KORMathPoint> _intersection;
  std::optional<std::pair<KORMathPoint, KORMathPoint>> _segment;
};

#endif
