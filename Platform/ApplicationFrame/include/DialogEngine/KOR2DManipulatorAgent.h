#ifndef KOR2DManipulatorAgent_h
#define KOR2DManipulatorAgent_h

#include "KORBaseUnknown_var.h"
#include "KORDialogAgent.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class KOR2DManipulatorAgent;
class KORRep;

// A handle of a 2D manipulator: a name, the style values kept as given and the representation it grips
// (none for a handle of its own). It keeps alive the object that owns that representation.
class KOR2DVisuHandle
{
public:
  KOR2DVisuHandle(KOR2DManipulatorAgent* iAgent, const char* iName, int iStyle1, int iStyle2, const KORRep* iRep,
                  int iStyle3, void* iUnused);
  const std::string& GetName() const { return _name; }
  const KORRep* GetRep() const { return _rep; }
  void KeepRepOwner(KORBaseUnknown* iOwner) { _owner = iOwner; }

private:
  std::string _name;
  const KORRep* _rep;
  KORBaseUnknown_var _owner;
};

// The 2D manipulator of an object: an axis (origin and two directions) and bounds (two corners) in the
// view, a handle that translates and handles that scale. It records what it is given; the moves come
// from a test or a command, through the object's KORIEditMove2D.
class KOR2DManipulatorAgent : public KORDialogAgent
{
public:
  using Point = std::array<double, 2>;
  explicit KOR2DManipulatorAgent(KORBaseUnknown* iObject);
  ~KOR2DManipulatorAgent() override;

  KORBaseUnknown* GetObject() const { return _object; }
  void Set2DAxis(const Point& iOrigin, const Point& iFirst, const Point& iSecond);
  void Set2DBounds(const Point& iCorner1, const Point& iCorner2);
  void AddTranslationHandle(std::unique_ptr<KOR2DVisuHandle> iHandle);
  void Add2DScaleHandle(std::unique_ptr<KOR2DVisuHandle> iHandle);
  void UpdateManipulators() { ++_updates; }

  const std::array<Point, 3>& GetAxis() const { return _axis; }
  const std::array<Point, 2>& GetBounds() const { return _bounds; }
  const std::vector<std::unique_ptr<KOR2DVisuHandle>>& GetTranslationHandles() const { return _translations; }
  const std::vector<std::unique_ptr<KOR2DVisuHandle>>& GetScaleHandles() const { return _scales; }
  int GetUpdateCount() const { return _updates; }

private:
  KORBaseUnknown_var _object;
  std::array<Point, 3> _axis{};
  std::array<Point, 2> _bounds{};
  std::vector<std::unique_ptr<KOR2DVisuHandle>> _translations;
  std::vector<std::unique_ptr<KOR2DVisuHandle>> _scales;
  int _updates = 0;
};

#endif
