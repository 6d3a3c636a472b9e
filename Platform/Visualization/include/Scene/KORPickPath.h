#ifndef KORPickPath_h
#define KORPickPath_h

#include <array>
#include <utility>
#include <vector>

class KORRep;
class KORGraphicPrimitive;

// What a pick found: the representations from the one shown down to the one holding the picked
// primitive, the primitive, its sub-element number in that representation (-1 when it numbers none),
// the point hit and its distance along the ray. An empty path is a miss. As the manipulators read it, a
// pick also has a dimension (0 a point, 1 a curve, 2 a surface; a scripted pick may give any value), a
// global normal (a surface's normal, a curve's direction) and its global intersection point, in single
// precision. The walk up from the leaf
// starts with InitToLeafRep; NextFatherRep answers the leaf, then each representation above it, then
// null.
class KORPickPath
{
public:
  KORPickPath() = default;
  KORPickPath(std::vector<const KORRep*> iReps, const KORGraphicPrimitive* iPrimitive, int iSubElement,
              const std::array<double, 3>& iPoint, double iDepth)
    : _reps(std::move(iReps)), _primitive(iPrimitive), _subElement(iSubElement), _point(iPoint), _depth(iDepth)
  {
    InitToLeafRep();
  }

  bool IsEmpty() const { return _reps.empty(); }
  const std::vector<const KORRep*>& GetReps() const { return _reps; }
  const KORGraphicPrimitive* GetPrimitive() const { return _primitive; }
  int GetCurrentSubElement() const { return _subElement; }
  const std::array<double, 3>& GetPoint() const { return _point; }
  double GetDepth() const { return _depth; }

  float GetDimension() const { return _dimension; }
  void SetDimension(float iDimension) { _dimension = iDimension; }
  void GetGlobalNormal(float oNormal[3]) const
  {
    for (int i = 0; i < 3; ++i)
      oNormal[i] = static_cast<float>(_normal[i]);
  }
  void SetGlobalNormal(const std::array<double, 3>& iNormal) { _normal = iNormal; }
  void GetGlobalIntersection(float oPoint[3]) const
  {
    for (int i = 0; i < 3; ++i)
      oPoint[i] = static_cast<float>(_point[i]);
  }

  void InitToLeafRep() { _cursor = static_cast<int>(_reps.size()); }
  const KORRep* NextFatherRep() { return _cursor > 0 ? _reps[--_cursor] : nullptr; }

private:
  std::vector<const KORRep*> _reps;
  const KORGraphicPrimitive* _primitive = nullptr;
  int _subElement = -1;
  std::array<double, 3> _point{};
  double _depth = 0.0;
  float _dimension = 0.f;
  std::array<double, 3> _normal{};
  int _cursor = 0;
};

#endif
