#ifndef KOR2DManipulatorAgent_h
#define KOR2DManipulatorAgent_h

#include "KORClassMacros.h"
#include "KOREventSubscriber.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation2D.h"

#include <string>
#include <vector>

// An agent that moves 2D elements by hand: its origin (the selected element's position) and the
// points of the elements it manipulates. MoveManipulators carries the origin and the points by the
// current move; every step of a move is logged by name. Publishes KOREndDirectManipulation.
class KOR2DManipulatorAgent : public KORBaseUnknown, public KOREventSubscriber
{
  KORDeclareClass

public:
  explicit KOR2DManipulatorAgent(const KORMathPoint2D& iOrigin = KORMathPoint2D());

  KORMathPoint2D GetOrigin() const { return _origin; }
  void SetModelPoints(const std::vector<KORMathPoint2D>& iPoints) { _points = iPoints; }
  const std::vector<KORMathPoint2D>& GetModelPoints() const { return _points; }

  void SetCurrentMove(const KORMathTransformation2D& iMove);
  const KORMathTransformation2D& GetCurrentMove() const { return _move; }
  void BeginMoveManipulators() { _log.emplace_back("BeginMoveManipulators"); }
  void BeginManipulateModel(int iMode);
  void MoveManipulators();
  void EndManipulateModel(int iMode);
  void EndMoveManipulators() { _log.emplace_back("EndMoveManipulators"); }
  void UpdateManipulators() { _log.emplace_back("UpdateManipulators"); }
  const std::vector<std::string>& GetLog() const { return _log; }

private:
  ~KOR2DManipulatorAgent() override = default;

  KORMathPoint2D _origin;
  std::vector<KORMathPoint2D> _points;
  KORMathTransformation2D _move;
  std::vector<std::string> _log;
};

#endif
