#ifndef KOR2DManipulatorAgent_h
#define KOR2DManipulatorAgent_h

#include "KOR2DVisuHandle.h"
#include "KORClassMacros.h"
#include "KORDialogAgent.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation2D.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// An agent that moves 2D elements by hand. It has an origin (the selected element's position) and the
// points of the elements it manipulates: MoveManipulators carries them by the current move, and every
// step of a move is logged by name. Made for an object, it also has that object's axis (origin and two
// directions) and bounds (two corners) in the view, a handle that translates and handles that scale.
// It records what it is given; the moves come from a test or a command. Publishes
// KOREndDirectManipulation.
class KOR2DManipulatorAgent : public KORBaseUnknown, public KORDialogAgent
{
  KORDeclareClass

public:
  using Point = std::array<double, 2>;

  explicit KOR2DManipulatorAgent(const KORMathPoint2D& iOrigin = KORMathPoint2D());
  explicit KOR2DManipulatorAgent(KORBaseUnknown* iObject);
  ~KOR2DManipulatorAgent() override;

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
  void UpdateManipulators();
  const std::vector<std::string>& GetLog() const { return _log; }
  int GetUpdateCount() const { return _updates; }

  // The object it was made for (null for one made at an origin).
  KORBaseUnknown* GetObject() const { return _object; }
  void Set2DAxis(const Point& iOrigin, const Point& iFirst, const Point& iSecond);
  void Set2DBounds(const Point& iCorner1, const Point& iCorner2);
  void AddTranslationHandle(std::unique_ptr<KOR2DVisuHandle> iHandle);
  void Add2DScaleHandle(std::unique_ptr<KOR2DVisuHandle> iHandle);
  const std::array<Point, 3>& GetAxis() const { return _axis; }
  const std::array<Point, 2>& GetBounds() const { return _bounds; }
  const std::vector<std::unique_ptr<KOR2DVisuHandle>>& GetTranslationHandles() const { return _translations; }
  const std::vector<std::unique_ptr<KOR2DVisuHandle>>& GetScaleHandles() const { return _scales; }

private:
  KORMathPoint2D _origin;
  std::vector<KORMathPoint2D> _points;
  KORMathTransformation2D _move;
  std::vector<std::string> _log;
  int _updates = 0;
  KORBaseUnknown_var _object;
  std::array<Point, 3> _axis{};
  std::array<Point, 2> _bounds{};
  std::vector<std::unique_ptr<KOR2DVisuHandle>> _translations;
  std::vector<std::unique_ptr<KOR2DVisuHandle>> _scales;
};

#endif
